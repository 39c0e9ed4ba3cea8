#!/usr/bin/env bash
# Makes the portable build for Linux: build-release/quillmark-VERSION-linux-x86_64.tar.xz, one
# folder holding the program with its own Qt (Debian 12's) and every library it needs that a
# desktop may lack, the X11 and Wayland platforms, fonts, translations, licences, the desktop
# entry, icon, file types and AppStream metadata, and a script that adds them to the user's
# desktop. It prints the highest glibc and libstdc++ symbol versions the folder needs.
#
#     bash scripts/portable.sh          the tarball
#     bash scripts/portable.sh --test   also its test in a minimal Debian system without Qt
#                                       (tests/packaging/portable_test.sh)
set -euo pipefail
cd "$(dirname "$0")/.."
source=$(pwd)

test=no
case "${1:-}" in
'') ;;
--test) test=yes ;;
*)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac

scripts/install-deps.sh --portable
jobs=${QUILLMARK_JOBS:-$(nproc)}

cmake --preset release >/dev/null
cmake --build --preset release -j"$jobs" --target quillmark quillmark_docs

build=$source/build-release
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
app_id=$(sed -n 's/.*QuillmarkAppId\[\] = "\(.*\)";/\1/p' "$build/generated/quillmarkversion.h")
name=quillmark-$version-linux-x86_64
work=$build/portable
folder=$work/$name
tarball=$build/$name.tar.xz
qt_plugins=$(qtpaths6 -query QT_INSTALL_PLUGINS)
qt_translations=$(qtpaths6 -query QT_INSTALL_TRANSLATIONS)

rm -rf "$work" "$tarball"
mkdir -p "$work"
cmake --install "$build" --prefix "$work/stage" --strip >/dev/null

mkdir -p "$folder"/{bin,lib,plugins,translations,fonts,licenses}
cp "$work/stage/bin/quillmark" "$folder/bin/"
# Qt finds its plugins and translations in the folder, wherever it lies: paths are relative to
# the Prefix, which is relative to the program.
cat >"$folder/bin/qt.conf" <<'EOF'
[Paths]
Prefix=..
Plugins=plugins
Translations=translations
EOF
# The desktop's files as an install puts them (the manual page and Debian's documents aside).
cp -r "$work/stage/share" "$folder/share"
rm -rf "$folder/share/man" "$folder/share/doc"

# The plugins: both platforms, the Wayland shells and window decorations without which a
# Wayland session shows no window, the GL integrations the X11 platform looks for, the input
# methods (compose keys, IBus) and the image formats of Debian's Qt.
plugins=(
    platforms/libqxcb.so platforms/libqwayland-generic.so platforms/libqwayland-egl.so
    xcbglintegrations/libqxcb-glx-integration.so xcbglintegrations/libqxcb-egl-integration.so
    wayland-shell-integration/libxdg-shell.so wayland-shell-integration/libwl-shell-plugin.so
    wayland-shell-integration/libivi-shell.so wayland-shell-integration/libqt-shell.so
    wayland-shell-integration/libfullscreen-shell-v1.so
    wayland-decoration-client/libbradient.so
    wayland-graphics-integration-client/libqt-plugin-wayland-egl.so
    platforminputcontexts/libcomposeplatforminputcontextplugin.so
    platforminputcontexts/libibusplatforminputcontextplugin.so
    imageformats/libqgif.so imageformats/libqico.so imageformats/libqjpeg.so
)
for plugin in "${plugins[@]}"; do
    mkdir -p "$folder/plugins/$(dirname "$plugin")"
    cp "$qt_plugins/$plugin" "$folder/plugins/$plugin"
done

# Every library the program and the plugins load, except those the system keeps and what they
# need themselves.
declare -A system=() # the sonames the system keeps
while read -r soname; do
    system[$soname]=1
done < <(sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packaging/portable/system-libraries.txt |
    awk '{ print $1 }')
declare -A keep=() # soname -> the system's file, for what the system keeps
declare -A take=() # soname -> the build machine's file, for what the folder carries
mapfile -t binaries < <(find "$folder/bin" "$folder/plugins" -type f -name '*.so' -o -type f -name quillmark)
while read -r soname path; do
    if [ -n "${system[$soname]:-}" ]; then
        keep[$soname]=$path
    else
        take[$soname]=$path
    fi
done < <(for binary in "${binaries[@]}"; do ldd "$binary"; done |
    awk '$2 == "=>" && $3 ~ /^\// { print $1, $3 }' | sort -u)
for path in "${keep[@]}"; do
    while read -r soname; do
        unset "take[$soname]"
    done < <(ldd "$path" | awk '$2 == "=>" { print $1 }')
done
for soname in "${!take[@]}"; do
    cp -L "${take[$soname]}" "$folder/lib/$soname"
    chmod 644 "$folder/lib/$soname"
done

# The libraries find each other, the program its libraries and each plugin the libraries two
# folders up, wherever the folder lies.
patchelf --set-rpath '$ORIGIN/../lib' "$folder/bin/quillmark"
for library in "$folder"/lib/*; do
    patchelf --set-rpath '$ORIGIN' "$library"
done
find "$folder/plugins" -name '*.so' -exec patchelf --set-rpath '$ORIGIN/../../lib' {} \;

# Liberation Sans, of Arial's widths, which the program loads where the system has no face of
# them; under the SIL Open Font License (licenses/).
cp /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf "$folder/fonts/"

# Qt's translations of its own texts (the file dialog, the standard buttons), where Debian's
# qt6-translations-l10n is installed, and the program's own, wherever its install put them.
find "$qt_translations" -maxdepth 1 \( -name 'qt_*.qm' -o -name 'qtbase_*.qm' \) \
    -exec cp {} "$folder/translations/" \; 2>/dev/null || true
find "$folder/share" -name '*.qm' -exec cp {} "$folder/translations/" \;

# The licences: Quillmark's, the LGPL of Qt, and Debian's record of the copyrights and
# licences of each package the folder takes a file from; NOTICES.txt says which covers what.
cp LICENSE "$folder/licenses/LICENSE.txt"
cp /usr/share/common-licenses/LGPL-3 "$folder/licenses/LGPL-3.txt"
declare -A files_of=() # Debian package -> the folder's files it gave
# The package of a file, by its real path; dpkg knows /lib's files under /lib, not /usr/lib.
owner() {
    local real found
    real=$(realpath "$1")
    found=$(dpkg -S "$real" 2>/dev/null || dpkg -S "${real#/usr}" 2>/dev/null) ||
        { echo "no Debian package holds $real" >&2; exit 1; }
    echo "${found%%:*}"
}
for soname in "${!take[@]}"; do
    package=$(owner "${take[$soname]}")
    files_of[$package]+=" lib/$soname"
done
for plugin in "${plugins[@]}"; do
    package=$(owner "$qt_plugins/$plugin")
    files_of[$package]+=" plugins/$plugin"
done
files_of[fonts-liberation2]+=" fonts/"
qt_catalogue=$(find "$qt_translations" -maxdepth 1 -name 'qtbase_*.qm' -print -quit 2>/dev/null)
if [ -n "$qt_catalogue" ]; then
    package=$(owner "$qt_catalogue")
    files_of[$package]+=" translations/qt_*.qm translations/qtbase_*.qm"
fi
{
    cat <<EOF
Quillmark $version for Linux (x86-64): what this folder holds, and under which licences
=========================================================================================

bin/quillmark
    Quillmark itself. Copyright 2026 Quillmark developers. Free software under the GNU
    General Public License, version 3 or later: LICENSE.txt.

Every other file comes unchanged, as built, from a package of Debian 12 (only the paths in
which the libraries find each other are set). Qt is used under the GNU Lesser General Public
License, version 3 (LGPL-3.txt, which adds its permissions to the GNU General Public License,
version 3, LICENSE.txt); you may replace its libraries in lib/ with your own build of Qt of the
same version. Each package's copyrights and licences, as Debian records them, are in
PACKAGE-copyright.txt; the exact source of each is Debian's source package of the version
given:

    apt-get source SOURCE=VERSION          (on Debian 12)
    https://snapshot.debian.org/package/SOURCE/VERSION/

EOF
    for package in $(printf '%s\n' "${!files_of[@]}" | sort); do
        source_package=$(dpkg-query -W -f='${source:Package}' "$package")
        source_version=$(dpkg-query -W -f='${source:Version}' "$package")
        echo "$package (source $source_package $source_version): $package-copyright.txt"
        for file in ${files_of[$package]}; do
            echo "    $file"
        done
        echo
        cp "/usr/share/doc/$package/copyright" "$folder/licenses/$package-copyright.txt"
    done
    echo "fonts/ holds Liberation Sans under the SIL Open Font License, version 1.1, whose text"
    echo "is in fonts-liberation2-copyright.txt."
} >"$folder/licenses/NOTICES.txt"

# What the folder needs of the system: the highest symbol versions of glibc and libstdc++.
highest() {
    find "$folder" -type f \( -name quillmark -o -name '*.so*' \) -exec objdump -T {} + 2>/dev/null |
        grep -o "$1[0-9.]*" | sort -uV | tail -1
}
glibc=$(highest 'GLIBC_2\.')
glibcxx=$(highest 'GLIBCXX_3\.')

sed -e "s/@VERSION@/$version/g" -e "s/@GLIBC@/$glibc/g" -e "s/@GLIBCXX@/$glibcxx/g" \
    -e "s/@NAME@/$name/g" -e "s/@APP_ID@/$app_id/g" \
    packaging/portable/README.in >"$folder/README"
cp packaging/portable/install-desktop.sh "$folder/install-desktop.sh"
ln -s bin/quillmark "$folder/quillmark"

# The same bytes for the same folder: sorted names, one time, no owner.
release=$(sed -n 's/.*<release version="[^"]*" date="\([^"]*\)".*/\1/p' \
    "$folder/share/metainfo/$app_id.metainfo.xml")
tar --sort=name --mtime="$release 00:00:00Z" --owner=0 --group=0 --numeric-owner \
    -C "$work" -cf - "$name" | xz -T"$jobs" -9 >"$tarball"
rm -rf "$work/stage"

echo "$tarball: $(du -m "$tarball" | cut -f1) MB ($(du -sm "$folder" | cut -f1) MB unpacked)"
echo "It needs glibc symbols up to $glibc and libstdc++ symbols up to $glibcxx."

if [ "$test" = yes ]; then
    # The driver of the tests and the sample characters come from the normal build.
    cmake --preset default >/dev/null
    cmake --build --preset default -j"$jobs" --target quillmark_drive makecharacter
    bash tests/packaging/portable_test.sh "$tarball" build/tests/app/libquillmark_drive.so \
        build/tools/makecharacter || {
        status=$?
        [ "$status" -eq 77 ] || exit "$status"
    }
fi
