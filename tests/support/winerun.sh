#!/usr/bin/env bash
# Runs a Windows program of the Windows build under Wine: ctest's emulator for every test
# there, and gtest_discover_tests' too.
#
#     winerun.sh PREFIX DLLPATH PLUGINS FONTS PROGRAM [ARGUMENT...]
#
# PREFIX is the Wine prefix (made on first use), DLLPATH the folders of the Qt and MinGW DLLs
# (separated by ":"), PLUGINS Qt's plugin folder, FONTS the folder of the fonts that the
# offscreen platform loads. Wine hands no QT_* variable of the Unix environment to the
# program, but it turns WINEQT_* into QT_*: so every QT_* variable (a test's QT_QPA_PLATFORM
# among them) is passed on that way.
set -euo pipefail
# Unix paths as Wine sees them, on its drive Z:.
windows_path() { local p=${1//\//\\}; echo "Z:$p"; }
prefix=$1 plugins=$(windows_path "$3") fonts=$(windows_path "$4")
IFS=':' read -r -a folders <<<"$2"
dllpath=""
for folder in "${folders[@]}"; do dllpath+="$(windows_path "$folder");"; done
shift 4

wine=/usr/lib/wine/wine64
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all}
# A new prefix does not ask to install Mono or Gecko.
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPATH=$dllpath
# Tests run in parallel: the first one makes the prefix, the others wait for it.
mkdir -p "$prefix"
flock "$prefix" bash -c '[ -f "$1/system.reg" ] || "$2" wineboot -i >/dev/null 2>&1' _ "$prefix" "$wine"

export QT_PLUGIN_PATH=${QT_PLUGIN_PATH:-$plugins}
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-$fonts}
# QtTest writes to the debugger's output on Windows unless told to use stderr.
export QT_FORCE_STDERR_LOGGING=1
while IFS='=' read -r name _; do
    case "$name" in
    QT_*) export "WINE$name=${!name}" ;;
    esac
done < <(env)
exec "$wine" "$@"
