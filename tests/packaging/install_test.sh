#!/usr/bin/env bash
# Installs the built program into a folder of its own with `cmake --install` and checks that
# it lands where a Linux desktop finds it and that the desktop then opens saves with it:
# - the program in bin, the desktop entry in share/applications (named by the program's
#   reverse-DNS id, starting the program with the files it is given, for the save file type;
#   desktop-file-validate where installed), the AppStream metadata of the same id in
#   share/metainfo (appstreamcli validate --no-net without an error or a warning, the release
#   of the project's version dated as the changelog), the icon in the hicolor theme, the file types in share/mime/packages (valid against the
#   shared-mime-info DTD), the manual page and the package's copyright and changelog;
# - with the MIME and desktop caches of that folder made and XDG_DATA_DIRS pointing at it,
#   `xdg-mime query filetype` names the save and item types (by name and by the saves' first
#   bytes) and Quillmark is the default program for saves;
# - on a display of its own (Xvfb), `gio open` and `xdg-open` of a save start the installed
#   Quillmark with that file, which it opens (it lands at the top of its recent files), and
#   the platform's Quit key ends it; skipped where Xvfb, xdotool or gio is missing;
# - the Debian package CPack makes holds the metadata and recommends qt6-wayland, and lintian
#   finds no error and no warning in it; skipped where lintian is missing.
#
#     install_test.sh BUILD_DIR MAKECHARACTER
set -uo pipefail

build=${1:?usage: install_test.sh BUILD_DIR MAKECHARACTER}
build=$(cd "$build" && pwd) || exit 1
makecharacter=${2:?usage: install_test.sh BUILD_DIR MAKECHARACTER}
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-install.XXXXXX") || exit 1
prefix=$work/prefix
xvfb_pid=""
program_pid=""
opener_pid=""

# running PID, stop PID
# shellcheck source=/dev/null
. "$(dirname "$0")/../support/processes.sh"

cleanup() {
    stop "$program_pid"
    stop "$opener_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Polls the command for up to the given number of seconds.
wait_until() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

step "cmake --install"
timeout 60 cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

program=$prefix/bin/quillmark
id=io.github.quillmark.Quillmark
entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
icon=$prefix/share/icons/hicolor/scalable/apps/quillmark.svg
types=$prefix/share/mime/packages/quillmark.xml
manual=$prefix/share/man/man1/quillmark.1.gz
docs=$prefix/share/doc/quillmark
for file in "$program" "$entry" "$metainfo" "$icon" "$types" "$manual" "$docs/copyright" \
    "$docs/changelog.gz"; do
    [ -f "$file" ] || fail "nothing installed at $file"
done
[ -x "$program" ] || fail "$program is not executable"
grep -q '<svg' "$icon" || fail "$icon is no SVG picture"
version=$("$program" --version) || fail "quillmark --version failed"

step "the desktop entry"
key() {
    sed -n "s/^$1=//p" "$entry"
}
[ "$(key Type)" = Application ] || fail "Type is \"$(key Type)\""
[ "$(key Name)" = Quillmark ] || fail "Name is \"$(key Name)\""
[ "$(key Comment)" = "Edit Diablo II character save files" ] || fail "Comment is \"$(key Comment)\""
# Every file the desktop hands over, as local paths.
[ "$(key Exec)" = "quillmark %F" ] || fail "Exec is \"$(key Exec)\""
[ "$(key MimeType)" = "application/x-diablo2-save;" ] || fail "MimeType is \"$(key MimeType)\""
[ "$(key Icon)" = quillmark ] || fail "Icon is \"$(key Icon)\""
[ "$(key Terminal)" = false ] || fail "Terminal is \"$(key Terminal)\""
if command -v desktop-file-validate >/dev/null; then
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    [ -z "$report" ] || fail "desktop-file-validate: $report"
else
    echo "desktop-file-validate is not installed (package desktop-file-utils): not run"
fi

step "the AppStream metadata"
if command -v appstreamcli >/dev/null; then
    report=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
    ! grep -q '^[EW]: ' <<<"$report" || fail "appstreamcli validate: $report"
else
    echo "appstreamcli is not installed (package appstream): not run"
fi
for text in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
    '<mediatype>application/x-diablo2-save</mediatype>' '<content_rating type="oars-1.1"/>' \
    '<project_license>GPL-3.0-or-later</project_license>'; do
    grep -qF "$text" "$metainfo" || fail "the metadata has no $text"
done
release_date=$(zcat "$docs/changelog.gz" | sed -n '0,/^ -- /s/^ -- .*>  //p' | xargs -I{} date -u -d {} +%F)
grep -qF "<release version=\"${version#Quillmark }\" date=\"$release_date\"/>" "$metainfo" ||
    fail "the metadata's release is not ${version#Quillmark } of $release_date: $(grep '<release ' "$metainfo")"

step "the file types"
if command -v xmllint >/dev/null; then
    xmllint --noout "$types" || fail "$types is not well-formed XML"
    # shared-mime-info ships its DTD inside its own package file.
    shipped=/usr/share/mime/packages/freedesktop.org.xml
    if [ -f "$shipped" ]; then
        sed -n '/^<!DOCTYPE mime-info \[/,/^\]>/p' "$shipped" | sed '1d;$d' >"$work/mime-info.dtd"
        [ -s "$work/mime-info.dtd" ] || fail "no DTD found in $shipped"
        report=$(xmllint --noout --dtdvalid "$work/mime-info.dtd" "$types" 2>&1) ||
            fail "$types is not valid against the shared-mime-info DTD: $report"
    else
        echo "$shipped is missing (package shared-mime-info): the DTD check is not run"
    fi
else
    echo "xmllint is not installed (package libxml2-utils): not run"
fi
grep -q 'type="application/x-diablo2-save"' "$types" || fail "no save type in $types"
grep -q 'type="application/x-quillmark-item"' "$types" || fail "no item type in $types"

step "the manual page"
zcat "$manual" >"$work/quillmark.1" || fail "$manual is no gzip file"
for text in '^\.SH NAME' '^quillmark \\- ' '^\.SH SYNOPSIS' 'FILE' '\\-\\-help' '\\-\\-version' \
    '^\.SH FILES' 'Quillmark\.conf' '^\.SH SEE ALSO'; do
    grep -q -- "$text" "$work/quillmark.1" || fail "the manual page has no \"$text\""
done
grep -q "\"$version\"" "$work/quillmark.1" || fail "the manual page does not give \"$version\""
if command -v man >/dev/null; then
    report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>&1 >/dev/null)
    [ -z "$report" ] || fail "man --warnings: $report"
fi

step "the package's documents"
grep -q '^License: GPL-3+$' "$docs/copyright" || fail "the copyright file names no GPL-3+"
grep -q '/usr/share/common-licenses/GPL-3' "$docs/copyright" ||
    fail "the copyright file does not point at the licence"
zcat "$docs/changelog.gz" | head -1 | grep -q "^quillmark (${version#Quillmark }) " ||
    fail "the changelog does not begin with version ${version#Quillmark }"

# The desktop's view of the installed folder alone: the user's own associations and caches are
# not consulted.
export XDG_DATA_DIRS="$prefix/share:/usr/share"
export XDG_DATA_HOME=$work/data-home
export XDG_CONFIG_HOME=$work/config
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

saves=$work/saves
mkdir -p "$saves"
timeout 30 "$makecharacter" "$saves/hero.d2s" || fail "makecharacter could not write a save"
cp "$saves/hero.d2s" "$saves/second hero.d2s"
printf 'JM' >"$saves/sword.item"
# A save under a name without the extension: known by its first bytes, 55 AA 55 AA.
{
    printf '\x55\xaa\x55\xaa'
    tail -c +5 "$saves/hero.d2s"
} >"$saves/hero-backup"

if command -v update-mime-database >/dev/null && command -v update-desktop-database >/dev/null &&
    command -v xdg-mime >/dev/null && command -v gio >/dev/null; then
    step "xdg-mime"
    update-mime-database "$prefix/share/mime" || fail "update-mime-database failed"
    update-desktop-database "$prefix/share/applications" || fail "update-desktop-database failed"
    # xdg-mime asks GIO, which reads the shared MIME database, on a GNOME desktop; elsewhere it
    # may ask file(1), which does not.
    query() {
        XDG_CURRENT_DESKTOP=GNOME xdg-mime query "$@" 2>&1
    }
    for pair in "hero.d2s application/x-diablo2-save" "hero-backup application/x-diablo2-save" \
        "sword.item application/x-quillmark-item"; do
        name=${pair%% *}
        expected=${pair#* }
        answer=$(query filetype "$saves/$name")
        [ "$answer" = "$expected" ] || fail "xdg-mime query filetype $name: \"$answer\", not $expected"
    done
    answer=$(query default application/x-diablo2-save)
    [ "$answer" = "$id.desktop" ] || fail "xdg-mime query default: \"$answer\""
else
    echo "update-mime-database, update-desktop-database, xdg-mime or gio is missing" \
        "(packages shared-mime-info, desktop-file-utils, xdg-utils, libglib2.0-bin): not run"
fi

if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v gio >/dev/null &&
    command -v xdg-open >/dev/null && [ -f "$prefix/share/mime/mime.cache" ]; then
    step "Xvfb"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display_known() {
        grep -q '^[0-9][0-9]*$' "$work/display"
    }
    wait_until 20 display_known || fail "no display from Xvfb: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(cat "$work/display")"
    settings=$XDG_CONFIG_HOME/Quillmark/Quillmark.conf

    # The one Quillmark window on the display, started by the opener.
    frame_up() {
        frame=$(timeout 10 xdotool search --onlyvisible --name '^Quillmark$' 2>/dev/null | head -1)
        [ -n "$frame" ]
    }
    # The opened file is at the top of the recent files, which the program writes once it has
    # read the file into a window.
    opened() {
        grep -q "^RecentFiles=\"\\?$1" "$settings" 2>/dev/null
    }
    # gio hands the file over and returns; xdg-open of a desktop it does not know runs the
    # Exec line of the desktop entry itself and waits for the program.
    open_with() {
        local what=$1 file=$2 status
        shift 2
        step "$what"
        PATH="$prefix/bin:$PATH" QT_QPA_PLATFORM=xcb "$@" "$file" >"$work/opener.log" 2>&1 &
        opener_pid=$!
        wait_until 20 frame_up || fail "$what: no Quillmark window ($(cat "$work/opener.log"))"
        program_pid=$(timeout 10 xdotool getwindowpid "$frame")
        [ "$(readlink "/proc/$program_pid/exe")" = "$program" ] ||
            fail "$what started $(readlink "/proc/$program_pid/exe"), not $program"
        tr '\0' '\n' <"/proc/$program_pid/cmdline" | grep -qxF "$file" ||
            fail "$what did not pass $file: $(tr '\0' ' ' <"/proc/$program_pid/cmdline")"
        wait_until 20 opened "$file" || fail "$what: $file was not opened ($(cat "$settings" 2>&1))"
        timeout 10 xdotool windowfocus --sync "$frame" key ctrl+q || fail "could not press Ctrl+Q"
        ended() {
            ! running "$program_pid" && ! running "$opener_pid"
        }
        wait_until 20 ended || fail "$what: Quillmark did not end on Ctrl+Q"
        program_pid=""
        status=0
        wait "$opener_pid" || status=$?
        opener_pid=""
        [ "$status" -eq 0 ] || fail "$what ended with status $status: $(cat "$work/opener.log")"
    }
    open_with "gio open" "$saves/hero.d2s" gio open
    open_with "xdg-open" "$saves/second hero.d2s" env XDG_CURRENT_DESKTOP=X-Generic xdg-open
else
    echo "Xvfb, xdotool, gio or xdg-open is missing (scripts/install-deps.sh --tests installs" \
        "them): gio open and xdg-open are not run"
fi

if command -v lintian >/dev/null && command -v cpack >/dev/null; then
    step "lintian"
    (cd "$work" && timeout 120 cpack --config "$build/CPackConfig.cmake" -B "$work/deb" \
        >"$work/cpack.log" 2>&1) || fail "cpack failed: $(cat "$work/cpack.log")"
    deb=$(ls "$work"/deb/quillmark_*.deb 2>/dev/null | head -1)
    [ -n "$deb" ] || fail "cpack made no package: $(cat "$work/cpack.log")"
    # One clean long description: every line of it a line of the text, none a list separator.
    description=$(dpkg-deb -f "$deb" Description)
    ! grep -q '^ *;' <<<"$description" || fail "the package's description holds \";\" lines: $description"
    [ "$(sed -n 2p <<<"$description")" = " Quillmark is a desktop editor for Diablo II character save files (.d2s) in" ] ||
        fail "the long description does not begin with its first line: $description"
    [ "$(tail -1 <<<"$description")" = " interpret is written back unchanged." ] ||
        fail "the long description does not end with its last line: $description"
    # Qt's Wayland platform, for a Wayland session.
    grep -qx ' *qt6-wayland *' <<<"$(dpkg-deb -f "$deb" Recommends | tr ',' '\n')" ||
        fail "the package recommends \"$(dpkg-deb -f "$deb" Recommends)\", without qt6-wayland"
    dpkg-deb -c "$deb" >"$work/contents.txt" || fail "dpkg-deb -c $(basename "$deb") failed"
    grep -q " ./usr/share/metainfo/$id.metainfo.xml$" "$work/contents.txt" ||
        fail "the package holds no /usr/share/metainfo/$id.metainfo.xml"
    report=$(timeout 240 lintian --fail-on error,warning "$deb" 2>&1) ||
        fail "lintian $(basename "$deb"): $report"
    ! grep -q '^[EW]: ' <<<"$report" || fail "lintian $(basename "$deb"): $report"
    [ -z "$report" ] || echo "$report"
else
    echo "lintian is not installed (scripts/install-deps.sh --tests installs it): not run"
fi
echo "PASS"
