#!/usr/bin/env bash
# The portable build (scripts/portable.sh), where Qt is absent:
# - the tarball is under 30 MB and holds one folder with the program, Qt's libraries, the
#   platform, Wayland shell and decoration plugins, fonts, translations, qt.conf, licences, the
#   desktop's files and a README, and no library that the system keeps
#   (packaging/portable/system-libraries.txt); it prints the highest glibc symbol version the
#   folder needs, which the README states;
# - its install-desktop.sh puts the desktop entry (starting the folder's program, in a path
#   with blanks), icon, file types and AppStream metadata under the user's ~/.local/share,
#   where the desktop finds them (desktop-file-validate, appstreamcli validate, xdg-mime; gio
#   launch of the entry starts the folder's program with a save), and --remove takes them away
#   again;
# - in a minimal Debian system made by mmdebstrap from the archive apt uses, holding only the
#   packages of the system's libraries: `ldd` finds every library of every file of the folder
#   in the folder or among the system's, and the program, started from another folder, shows
#   on Xvfb and on a headless weston (as a Wayland client, where the session is Wayland), with
#   its own Qt, plugins and Liberation Sans, opens the character of its command line and saves
#   it after an edit (the driver loaded into it ticks "Hardcore": tests/support/drive.cpp),
#   and the saved bytes are the expected ones.
#
#     portable_test.sh TARBALL DRIVE MAKECHARACTER
#
# QUILLMARK_SHOTS=folder keeps the frame's pictures in the minimal system there.
# The minimal system needs root that may mount (mmdebstrap as root, chroot, mounts) and the
# package archive: without them that part is skipped, saying why, and the test exits 77 after
# the others.
set -uo pipefail

readonly Patience=60     # seconds for any one thing to happen
readonly MostBytes=30000000 # the tarball stays under 30 MB

usage="usage: portable_test.sh TARBALL DRIVE MAKECHARACTER"
tarball=$(realpath "${1:?$usage}")
drive=$(realpath "${2:?$usage}")
makecharacter=${3:?$usage}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
system_list=$source_dir/packaging/portable/system-libraries.txt

# require_tools, running, stop, step, fail_showing, wait_until, start_xvfb, start_weston, expect_hardcore
# shellcheck source=/dev/null
. "$source_dir/tests/support/processes.sh"
require_tools tar xz objdump desktop-file-validate appstreamcli xdg-mime update-mime-database \
    gio Xvfb weston timeout cmp

# The program finds its platform as a session gives it: by DISPLAY, or by WAYLAND_DISPLAY and
# XDG_SESSION_TYPE where the test sets them.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XDG_SESSION_TYPE
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-portable.XXXXXX") || exit 1
xvfb_pid=""
weston_pid=""

cleanup() {
    stop "$weston_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    fail_showing "$*" "$work"/*.log "$work"/root/saves/*.txt "$work"/root/saves/*.log
}
trap 'fail "interrupted"' INT TERM HUP

# The column of the system's libraries: 1 the library, 2 its Debian package.
system_column() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$system_list" | awk -v c="$1" '{ print $c }' | sort -u
}

step "the tarball"
name=$(basename "$tarball" .tar.xz)
bytes=$(stat -c %s "$tarball")
echo "$(basename "$tarball"): $bytes bytes"
[ "$bytes" -lt "$MostBytes" ] || fail "the tarball has $bytes bytes, not under $MostBytes"
[ "$(tar -tJf "$tarball" | cut -d/ -f1 | sort -u)" = "$name" ] ||
    fail "the tarball holds more than the one folder $name"

unpacked="$work/Unpacked here"
mkdir -p "$unpacked" && tar -xJf "$tarball" -C "$unpacked" || fail "the tarball does not unpack"
folder=$unpacked/$name
for file in README quillmark install-desktop.sh bin/quillmark bin/qt.conf \
    lib/libQt6Core.so.6 lib/libQt6Gui.so.6 lib/libQt6Widgets.so.6 lib/libQt6WaylandClient.so.6 \
    lib/libicudata.so.72 lib/libxkbcommon-x11.so.0 lib/libxcb-icccm.so.4 \
    plugins/platforms/libqxcb.so plugins/platforms/libqwayland-generic.so \
    plugins/wayland-shell-integration/libxdg-shell.so plugins/wayland-decoration-client/libbradient.so \
    plugins/imageformats/libqjpeg.so fonts/LiberationSans-Regular.ttf \
    licenses/LICENSE.txt licenses/NOTICES.txt licenses/LGPL-3.txt \
    licenses/fonts-liberation2-copyright.txt licenses/libqt6core6-copyright.txt \
    share/applications/io.github.quillmark.Quillmark.desktop \
    share/metainfo/io.github.quillmark.Quillmark.metainfo.xml \
    share/icons/hicolor/scalable/apps/quillmark.svg share/mime/packages/quillmark.xml; do
    [ -e "$folder/$file" ] || fail "the folder has no $file"
done
grep -q 'SIL OPEN FONT LICENSE Version 1.1' "$folder/licenses/fonts-liberation2-copyright.txt" ||
    fail "the fonts come without the SIL Open Font License"
for library in $(system_column 1); do
    [ ! -e "$folder/lib/$library" ] || fail "the folder carries $library, which the system keeps"
done
for file in "$folder"/lib/*; do
    grep -qF "lib/$(basename "$file")" "$folder/licenses/NOTICES.txt" ||
        fail "licenses/NOTICES.txt does not name lib/$(basename "$file")"
done
highest() {
    find "$folder" -type f \( -name quillmark -o -name '*.so*' \) -exec objdump -T {} + 2>/dev/null |
        grep -o "$1[0-9.]*" | sort -uV | tail -1
}
glibc=$(highest 'GLIBC_2\.')
glibcxx=$(highest 'GLIBCXX_3\.')
echo "The folder needs glibc symbols up to $glibc and libstdc++ symbols up to $glibcxx."
for readme in "$source_dir/README.md" "$folder/README"; do
    grep -q "glibc symbols up to \`\?$glibc\b" "$readme" ||
        fail "$readme does not say that the folder needs glibc symbols up to $glibc"
done

step "Xvfb"
start_xvfb xvfb.log

step "the desktop install of the folder"
export HOME=$work/home
export XDG_DATA_HOME=$HOME/.local/share XDG_CONFIG_HOME=$HOME/.config
export XDG_DATA_DIRS=/usr/share
data=$XDG_DATA_HOME
id=io.github.quillmark.Quillmark
installed=("$data/applications/$id.desktop" "$data/icons/hicolor/scalable/apps/quillmark.svg"
    "$data/mime/packages/$id.xml" "$data/metainfo/$id.metainfo.xml")
mkdir -p "$HOME"
(cd / && "$folder/install-desktop.sh") >"$work/install-desktop.log" 2>&1 ||
    fail "install-desktop.sh failed: $(cat "$work/install-desktop.log")"
for file in "${installed[@]}"; do
    [ -f "$file" ] || fail "install-desktop.sh put nothing at $file"
done
entry=${installed[0]}
[ "$(sed -n 's/^Exec=//p' "$entry")" = "\"$folder/bin/quillmark\" %F" ] ||
    fail "the installed entry starts $(sed -n 's/^Exec=//p' "$entry")"
report=$(desktop-file-validate "$entry" 2>&1) && [ -z "$report" ] ||
    fail "desktop-file-validate: $report"
report=$(appstreamcli validate --no-net "${installed[3]}" 2>&1) ||
    fail "appstreamcli validate: $report"
! grep -q '^[EW]: ' <<<"$report" || fail "appstreamcli validate: $report"
timeout 30 "$makecharacter" "$work/hero.d2s" || fail "makecharacter could not write a save"
answer=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query filetype "$work/hero.d2s" 2>&1)
[ "$answer" = application/x-diablo2-save ] || fail "xdg-mime query filetype: \"$answer\""
answer=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query default application/x-diablo2-save 2>&1)
[ "$answer" = "$id.desktop" ] || fail "xdg-mime query default: \"$answer\""
# The desktop's own reading of the entry starts the folder's program with the save (on Xvfb,
# the driver saving it and ending it).
cp "$work/hero.d2s" "$work/launched.d2s"
LD_PRELOAD=$drive QUILLMARK_DRIVE=$work/launched.txt \
    timeout "$Patience" gio launch "$entry" "$work/launched.d2s" >"$work/launch.log" 2>&1 ||
    fail "gio launch $entry failed: $(cat "$work/launch.log")"
launched_saved() {
    grep -qxF "saved $work/launched.d2s" "$work/launched.txt" 2>/dev/null
}
wait_until "$Patience" "save by the program that gio launched" launched_saved
grep -qxF "plugins $folder/plugins" "$work/launched.txt" ||
    fail "gio launch started another program: $(cat "$work/launched.txt")"
"$folder/install-desktop.sh" --remove >>"$work/install-desktop.log" 2>&1 ||
    fail "install-desktop.sh --remove failed: $(cat "$work/install-desktop.log")"
for file in "${installed[@]}"; do
    [ ! -e "$file" ] || fail "install-desktop.sh --remove left $file"
done
answer=$(XDG_CURRENT_DESKTOP=GNOME xdg-mime query default application/x-diablo2-save 2>&1)
[ "$answer" != "$id.desktop" ] || fail "saves still open with $id.desktop after --remove"

step "a minimal Debian system without Qt"
skip() {
    echo "SKIP: the minimal Debian system is not made: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || skip "it needs root (mmdebstrap, chroot and mounts)"
for tool in mmdebstrap unshare chroot; do
    command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps.sh --tests)"
done
unshare --mount --propagation private true 2>/dev/null ||
    skip "this root may not mount (no mount namespace: a container without CAP_SYS_ADMIN?)"
# The archive apt is set up for: its package lists' sources, as one-line entries.
mapfile -t mirrors < <(apt-get indextargets --format '$(CREATED_BY) deb $(REPO_URI) $(RELEASE) $(COMPONENT)' |
    awk '$1 == "Packages" { $1 = ""; sub(/^ /, ""); print }' | sort -u)
[ ${#mirrors[@]} -gt 0 ] || skip "apt knows no package archive"
read -r _ archive suite _ <<<"${mirrors[0]}"
timeout 30 /usr/lib/apt/apt-helper download-file "${archive%/}/dists/$suite/InRelease" \
    "$work/InRelease" >"$work/archive.log" 2>&1 || skip "the archive $archive cannot be reached"
root=$work/root
packages=$(system_column 2 | paste -sd, -)
timeout 600 mmdebstrap --quiet --variant=minbase --include="$packages" bookworm "$root" \
    "${mirrors[@]}" </dev/null >"$work/mmdebstrap.log" 2>&1 ||
    fail "mmdebstrap failed: $(tail -20 "$work/mmdebstrap.log")"
! find "$root/usr/lib" -name 'libQt6*' | grep -q . || fail "the minimal system holds Qt"

inside="/opt/Quill Mark"
mkdir -p "$root$inside" "$root/saves" "$root/drive" "$root/tmp/.X11-unix" "$root/run/quillmark" &&
    tar -xJf "$tarball" -C "$root$inside" && cp "$drive" "$root/drive/" ||
    fail "could not put the folder into the minimal system"
bundle=$inside/$name

# Runs the command in the minimal system, with /proc (through which the loader finds the
# program's folder), /dev, the X sockets and the Wayland session's runtime folder mounted
# there for this command alone.
in_root() {
    unshare --mount --propagation private -- sh -c '
        root=$1
        shift
        mount -t proc proc "$root/proc" && mount --rbind /dev "$root/dev" &&
            mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix" &&
            mount --bind "$QUILLMARK_RUNTIME" "$root/run/quillmark" &&
            exec chroot "$root" "$@"' sh "$root" "$@"
}

step "ldd of every file of the folder in the minimal system"
# "LIBRARY PATH" for each library of ldd's output that it found (the folder's path has blanks).
resolved() {
    sed -n 's/^[[:space:]]*\([^ ]*\) => \(\/.*\) (0x[0-9a-f]*)$/\1 \2/p'
}
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export QUILLMARK_RUNTIME=$work/runtime
mkdir -p /tmp/.X11-unix
: >"$work/outside"
while IFS= read -r -d '' file; do
    [ "$(head -c 4 "$file" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
    path=${file#"$root"}
    in_root ldd "$path" >"$work/ldd.txt" 2>&1 || fail "ldd $path: $(cat "$work/ldd.txt")"
    ! grep -q 'not found' "$work/ldd.txt" || fail "ldd $path: $(grep 'not found' "$work/ldd.txt")"
    resolved <"$work/ldd.txt" | while read -r library where; do
        [[ "$where" == "$bundle/"* ]] || echo "$library $where"
    done >>"$work/outside"
done < <(find "$root$bundle" -type f -print0)
# What the system keeps, and what those libraries need themselves.
allowed=$(system_column 1)
while read -r library path; do
    if grep -qxF "$library" <<<"$(system_column 1)"; then
        allowed+=$'\n'$(in_root ldd "$path" | resolved | cut -d' ' -f1)
    fi
done < <(sort -u "$work/outside")
while read -r library path; do
    grep -qxF "$library" <<<"$allowed" ||
        fail "$library is loaded from the system ($path), which does not keep it"
done < <(sort -u "$work/outside")
echo "libraries of the system: $(cut -d' ' -f1 "$work/outside" | sort -u | paste -sd' ' -)"

# Starts the folder's program in the minimal system from another folder, with a sample
# character on its command line, the driver in it reporting to saves/REPORT; it ends after its
# save. The environment is only what a session gives, and the names given.
run_in_root() {
    local report=$1 program=$2
    shift 2
    cp "$work/hero.d2s" "$root/saves/$report.d2s"
    in_root env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/quillmark \
        QUILLMARK_DRIVE="/saves/$report.txt" QUILLMARK_DRIVE_SHOT="/saves/$report.png" "$@" \
        timeout "$Patience" \
        sh -c 'cd /tmp && LD_PRELOAD=$2 exec "$0" "$1"' "$program" "/saves/$report.d2s" \
        "/drive/$(basename "$drive")" \
        >"$root/saves/$report.log" 2>&1 || fail "$program ended with status $? ($report)"
    local report_file=$root/saves/$report.txt
    grep -q '^frame [0-9]*x[0-9]*$' "$report_file" || fail "no frame shown ($report)"
    grep -qxF "character /saves/$report.d2s" "$report_file" || fail "no character window ($report)"
    grep -qxF "saved /saves/$report.d2s" "$report_file" || fail "the save left changes ($report)"
    grep -qxF "plugins $bundle/plugins" "$report_file" ||
        fail "Qt's plugins are not the folder's ($report): $(grep '^plugins' "$report_file")"
    ! grep '^library ' "$report_file" | grep -vqF "library $bundle/lib/" ||
        fail "Qt libraries from outside the folder ($report): $(grep '^library ' "$report_file")"
    grep -qxF 'font Liberation Sans' "$report_file" ||
        fail "the character window is not in Liberation Sans ($report): $(grep '^font' "$report_file")"
    expect_hardcore "$work/hero.d2s" "$root/saves/$report.d2s" "$work/expected.d2s"
    grep -v '^library ' "$report_file"
    if [ -n "${QUILLMARK_SHOTS:-}" ]; then
        mkdir -p "$QUILLMARK_SHOTS" && cp "$root/saves/$report.png" "$QUILLMARK_SHOTS/portable-$report.png"
    fi
}

step "on Xvfb"
run_in_root xcb "$bundle/quillmark" DISPLAY="$DISPLAY"
grep -qx 'platform xcb' "$root/saves/xcb.txt" || fail "not on the X11 platform: $(head -1 "$root/saves/xcb.txt")"

step "on a headless weston"
start_weston "$work/runtime" weston.log
run_in_root wayland "$bundle/bin/quillmark" WAYLAND_DISPLAY="$WAYLAND_DISPLAY" XDG_SESSION_TYPE=wayland
grep -qx 'platform wayland' "$root/saves/wayland.txt" ||
    fail "not a Wayland client in a Wayland session: $(head -1 "$root/saves/wayland.txt")"

echo "PASS"
