#!/usr/bin/env bash
# The Windows installer as a Windows user meets it, under Wine on a display of its own (Xvfb):
# a silent install (/S) into a new Wine prefix puts the program into C:\Program Files with
# its Start menu entry, its uninstaller and the .d2s file type; the installed program starts
# with the windows platform and opens a character given on its command line (started through
# the .d2s file type, as a double-click starts it; through File > Open and its dialog where
# the program takes no file on its command line), saves it with File > Save As to a new name,
# and the saved file equals the opened one byte for byte; a screenshot of it is kept; the
# silent uninstall then removes all of it again.
#
#     windows_install_test.sh SETUP BUILD QT
#
# SETUP is quillmark-X.Y.Z-setup.exe, BUILD the Windows build folder (its makecharacter.exe
# writes the character), QT the cross-built Qt. The screenshot is left as BUILD/installed.png.
# Every wait is bounded; every process the test starts is ended when it ends.
set -uo pipefail

readonly Patience=60 # seconds for any one thing to happen

repo=$(cd "$(dirname "$0")/../.." && pwd)
setup=${1:?usage: windows_install_test.sh SETUP BUILD QT}
build=${2:?usage: windows_install_test.sh SETUP BUILD QT}
qt=${3:?usage: windows_install_test.sh SETUP BUILD QT}

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-windows-install.XXXXXX") || exit 1
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
xvfb_pid=""
program_pid=""

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    "$wineserver" -k 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [ -n "${DISPLAY:-}" ] && import -window root "$build/installed-failure.png" 2>/dev/null &&
        echo "the screen: $build/installed-failure.png" >&2
    [ -s "$work/program.log" ] && { echo "---- program output" >&2; cat "$work/program.log" >&2; }
    exit 1
}
step() { echo "-- $*"; }

wait_until() {
    local what=$1 deadline=$((SECONDS + Patience))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what after $Patience s"
        sleep 0.2
    done
}

# A Windows path of the prefix's drive C: as a Unix path.
on_c() { echo "$WINEPREFIX/drive_c/$1"; }
reg_value() { "$wine" reg query "$1" /ve 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ\s*//p'; }

step "a new Wine prefix"
"$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot"

step "Xvfb"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
display_known() { grep -q '^[0-9][0-9]*$' "$work/display"; }
wait_until "display number from Xvfb" display_known
export DISPLAY=":$(cat "$work/display")"

step "silent install"
timeout "$Patience" "$wine" "$setup" /S || fail "the installer failed"
"$wineserver" -w
installed=$(on_c "Program Files/Quillmark")
for file in quillmark.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll libstdc++-6.dll Uninstall.exe; do
    [ -f "$installed/$file" ] || fail "the install has no $file"
done
menu_entry=$(on_c "ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmark.lnk")
[ -f "$menu_entry" ] || fail "no Start menu entry"
[ "$(reg_value 'HKLM\Software\Classes\.d2s')" = Quillmark.d2s ] || fail ".d2s is not Quillmark's"
command=$(reg_value 'HKLM\Software\Classes\Quillmark.d2s\shell\open\command')
[ "$command" = '"C:\Program Files\Quillmark\quillmark.exe" "%1"' ] ||
    fail "the .d2s open command is $command"

step "a character"
opened=$work/character.d2s
saved_name='saved as.d2s'
bash "$repo/tests/support/winerun.sh" "$WINEPREFIX" \
    "$qt/bin:$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)"):$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")" \
    "$qt/plugins" /usr/share/fonts "$build/tools/makecharacter.exe" "Z:${opened//\//\\}" ||
    fail "makecharacter.exe could not write the character"
[ -s "$opened" ] || fail "no character written"

# The windows platform; without the freetype engine Wine draws no text in line edits. (Wine
# turns WINEQT_* into QT_* for the program.)
export WINEQT_QPA_PLATFORM=windows:fontengine=freetype
by_command_line=no
grep -q QCommandLineParser "$repo/app/main.cpp" && by_command_line=yes
if [ "$by_command_line" = yes ]; then
    step "the installed program, started as a double-click on the character starts it"
    # start runs the open command of the file's type: quillmark.exe "the file".
    "$wine" start /unix "$opened" >"$work/program.log" 2>&1 || fail "start could not open $opened"
else
    step "the installed program"
    (cd "$installed" && exec "$wine" 'C:\Program Files\Quillmark\quillmark.exe') \
        >"$work/program.log" 2>&1 &
    program_pid=$!
fi
xdo() { timeout 10 xdotool "$@"; }
window_titled() { xdo search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_titled "$1")" ]; }
no_window() { [ -z "$(window_titled "$1")" ]; }
wait_until "frame window" has_window Quillmark
frame=$(window_titled Quillmark)

# Types the path into the dialog's file name field and presses Enter.
answer_dialog() {
    local title=$1 path=$2
    wait_until "dialog \"$title\"" has_window "$title"
    sleep 1
    xdo windowactivate --sync "$(window_titled "$title")" 2>/dev/null
    xdo type --delay 30 "$path"
    sleep 0.5
    xdo key Return
    wait_until "closing of \"$title\"" no_window "$title"
}
file_menu() {
    xdo windowactivate --sync "$frame" 2>/dev/null
    xdo key alt+f
    sleep 1
    xdo key "$1"
}

if [ "$by_command_line" = no ]; then
    # This program takes no file on its command line: its own File > Open opens the character.
    step "File > Open"
    file_menu o
    answer_dialog "Select character save file to open" "Z:${opened//\//\\}"
fi
# The character window is no window of its own for X; Save As below fails without it.
sleep 2

step "File > Save As"
file_menu a
answer_dialog "Save character as..." "C:\\users\\Public\\$saved_name"
saved=$(on_c "users/Public/$saved_name")
wait_until "saved file" test -s "$saved"
cmp "$opened" "$saved" || fail "the saved file differs from the opened one"
# The character window now shows the new name in its caption.
sleep 1
import -window root "$build/installed.png" || fail "no screenshot"

step "File > Exit"
file_menu x
wait_until "end of the program" no_window Quillmark
"$wineserver" -w
program_pid=""

step "silent uninstall"
timeout "$Patience" "$wine" 'C:\Program Files\Quillmark\Uninstall.exe' /S || fail "the uninstaller failed"
"$wineserver" -w
[ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
[ ! -e "$menu_entry" ] || fail "the uninstaller left the Start menu entry"
[ -z "$(reg_value 'HKLM\Software\Classes\.d2s')" ] || fail "the uninstaller left .d2s"
echo "PASS"
