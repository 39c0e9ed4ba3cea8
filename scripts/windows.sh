#!/usr/bin/env bash
# Builds Quillmark for 64-bit Windows on Debian 12 and packs what a Windows user downloads.
#
#     bash scripts/windows.sh          the program, the zip and the installer (build-windows/)
#     bash scripts/windows.sh --test   also every Windows test under Wine, and the installer
#                                      check: silent install, open and save, uninstall
#
# Installs what is missing (MinGW-w64, Wine, NSIS, the source of Debian's Qt), cross-builds Qt
# once into a cache folder outside the tree and reuses it while its version and its flags stay
# the same: $QUILLMARK_WINDOWS_CACHE, by default ~/.cache/quillmark-windows. $QUILLMARK_JOBS
# limits the parallel jobs (all cores by default).
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

test=no
case "${1:-}" in
'') ;;
--test) test=yes ;;
*)
    echo "usage: $0 [--test]" >&2
    exit 2
    ;;
esac

jobs=${QUILLMARK_JOBS:-$(nproc)}
cache=${QUILLMARK_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/quillmark-windows}
build=$repo/build-windows
toolchain=$repo/cmake/mingw-w64-x86_64.cmake
mkdir -p "$cache"
step() { printf '\n== %s (%s)\n' "$1" "$(date +%T)"; }

# --- What the build needs -----------------------------------------------------------------
step "Debian packages"
scripts/install-deps.sh --windows
host_triple=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# Qt for Windows is cross-built from the same source package as Debian's own Qt, so that the
# host tools of qt6-base-dev-tools (moc, rcc, uic) match it exactly.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
if ! apt-get source --print-uris -qq "qt6-base=$qt_version" >/dev/null 2>&1; then
    step "Adding deb-src entries for apt-get source"
    list=/etc/apt/sources.list.d/quillmark-deb-src
    sources=(/etc/apt/sources.list.d/*.sources)
    if [ -e "${sources[0]}" ]; then
        for f in "${sources[@]}"; do
            sed 's/^Types:.*/Types: deb-src/' "$f"
            echo
        done | $sudo tee "$list.sources" >/dev/null
    fi
    if [ -f /etc/apt/sources.list ]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list | $sudo tee "$list.list" >/dev/null
    fi
    $sudo apt-get update -qq
fi

# --- Qt for Windows, built once -------------------------------------------------------------
# Only what the program and its tests use: Core, Gui, Widgets and Test, the windows and
# offscreen platforms, the vista style. No debug information. The repackaged source lacks
# src/3rdparty/wintab (tablet events), and qwindows.dll does not link with DirectWrite 3.
qt_flags=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DINPUT_opengl=no
    -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
    -DFEATURE_opengl_dynamic=OFF -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
    -DFEATURE_icu=OFF -DFEATURE_glib=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_zstd=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_doubleconversion=OFF
)
mingw_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
qt_key=$(printf '%s\n' "$qt_version" "$mingw_version" "${qt_flags[@]}" | cat - "$toolchain" |
    sha256sum | cut -c1-12)
qt_upstream=${qt_version%%+*}
qt=$cache/qt-$qt_upstream-$qt_key
if [ -f "$qt/.complete" ]; then
    step "Qt $qt_version for Windows: reusing $qt"
else
    step "Qt $qt_version for Windows: building into $qt (log: $cache/qt-build.log)"
    work=$cache/work-$qt_key
    rm -rf "$work" "$qt"
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq "qt6-base=$qt_version") >"$cache/qt-build.log" 2>&1
    source_dir=$(find "$work" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*')
    start=$SECONDS
    {
        cmake -S "$source_dir" -B "$work/build" -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH=/usr \
            -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$host_triple/cmake" \
            -DCMAKE_INSTALL_PREFIX="$qt" "${qt_flags[@]}" &&
            cmake --build "$work/build" -j"$jobs" &&
            cmake --install "$work/build" --strip
    } >>"$cache/qt-build.log" 2>&1 || {
        tail -n 40 "$cache/qt-build.log"
        echo "The Qt build failed; the whole log is $cache/qt-build.log" >&2
        exit 1
    }
    rm -rf "$work"
    touch "$qt/.complete"
    echo "Qt built in $((SECONDS - start)) s, $(du -sh "$qt" | cut -f1) installed"
fi

# --- Quillmark for Windows ------------------------------------------------------------------
step "Quillmark for Windows (build-windows)"
QUILLMARK_WINDOWS_QT=$qt cmake --preset windows -DCMAKE_PREFIX_PATH="$qt" \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$host_triple/cmake" \
    -DQUILLMARK_TESTS="$([ "$test" = yes ] && echo ON || echo OFF)" >/dev/null
cmake --build --preset windows -j"$jobs"

if [ "$test" = yes ]; then
    step "The Windows tests under Wine, offscreen"
    # Now and then a Wine process fails to start while many start at once (it ends at once,
    # with no output of the test): a failed test gets up to two more runs, and ctest names
    # every test that needed one. A test that fails every time still fails.
    ctest --preset windows -j"$jobs" --repeat until-pass:3
fi

# --- The zip and the installer --------------------------------------------------------------
version=$(sed -n 's/^project(Quillmark VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
step "quillmark-$version-windows-x64.zip and quillmark-$version-setup.exe"
stage=$build/stage
program=$stage/quillmark-$version
rm -rf "$stage"
cmake --install "$build" --prefix "$program" --strip >/dev/null
# Debian ships the MinGW runtime DLLs with their symbols.
x86_64-w64-mingw32-strip --strip-unneeded "$program"/lib*.dll

# Every DLL that the program or one of its DLLs imports is in its folder or part of every
# Windows 10.
system_dlls=(advapi32 authz comdlg32 d3d9 d3d11 d3d12 dwmapi dwrite dxgi gdi32 imm32 kernel32
    mpr msvcrt netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv uxtheme
    version winmm ws2_32 wtsapi32)
missing=""
while IFS= read -r -d '' binary; do
    for dll in $(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p'); do
        lower=$(echo "${dll%.dll}" | tr 'A-Z' 'a-z')
        [ -n "$(find "$program" -iname "$dll" -print -quit)" ] && continue
        [[ " ${system_dlls[*]} " == *" $lower "* ]] && continue
        case "$lower" in api-ms-win-*) continue ;; esac
        missing+=" ${binary#"$program"/}:$dll"
    done
done < <(find "$program" \( -iname '*.exe' -o -iname '*.dll' \) -print0)
if [ -n "$missing" ]; then
    echo "Imports that neither the program's folder nor Windows has:$missing" >&2
    exit 1
fi

zip=$build/quillmark-$version-windows-x64.zip
rm -f "$zip"
(cd "$stage" && zip -q -r -9 "$zip" "quillmark-$version")

# The uninstaller removes exactly the files of the program's folder, then the empty folders.
{
    (cd "$program" && find . -type f | sort) | sed 's|^\./||; s|/|\\|g; s|.*|Delete "$INSTDIR\\&"|'
    (cd "$program" && find . -mindepth 1 -type d | sort -r) |
        sed 's|^\./||; s|/|\\|g; s|.*|RMDir "$INSTDIR\\&"|'
} >"$stage/files.nsh"
# The picture of the welcome and finish pages: the program's icon on white, as large as the
# page's 164 x 314 pixels take it, above their middle; a 24-bit BMP of the oldest kind, which
# every NSIS reads.
rsvg-convert -w 128 -h 128 packaging/quillmark.svg -o "$stage/icon-128.png"
convert -size 164x314 xc:white "$stage/icon-128.png" -gravity center -geometry +0-40 -composite \
    -type TrueColor "BMP3:$stage/welcome.bmp"
setup=$build/quillmark-$version-setup.exe
makensis -V2 -DVERSION="$version" -DPROGRAM="$program" -DFILES="$stage/files.nsh" \
    -DICON="$repo/packaging/windows/quillmark.ico" -DBITMAP="$stage/welcome.bmp" \
    -DLICENSE="$program/licenses/LICENSE.txt" \
    -DSIZE_KB="$(du -sk "$program" | cut -f1)" -DOUTFILE="$setup" packaging/windows/quillmark.nsi
ls -l "$zip" "$setup"

if [ "$test" = yes ]; then
    step "The installer under Wine: install, open and save a character, uninstall"
    bash tests/packaging/windows_install_test.sh "$setup" "$build" "$qt"
fi
