#!/usr/bin/env bash
# The Windows installer as a Windows user meets it, under Wine on a display of its own (Xvfb).
# The zip and the installed folder hold the licence of Quillmark and of every DLL beside it,
# and the installed program its application manifest (asInvoker, DPI aware). Silent installs
# (/S) into a new Wine prefix: one choosing none of the optional components writes no .d2s
# file type and no desktop shortcut; one choosing the desktop shortcut alone writes that
# shortcut; an uninstall removes them again; then one with the default components puts the
# program into C:\Program Files with its Start menu entry, its uninstaller and the .d2s file
# type, and no desktop shortcut. Before those, an install through the installer's pages shows
# the licence page after the welcome page, and its finish page starts no program unless asked
# to. Every uninstall is the registry's quiet uninstall, which returns once all of it is gone,
# with exit code 0. The installed program starts
# with the windows platform and opens a character given on its command line (started through
# the .d2s file type, as a double-click starts it; through File > Open and its dialog where
# the program takes no file on its command line), saves it with File > Save As to a new name,
# and the saved file equals the opened one byte for byte; a screenshot of it is kept; while it
# runs, a silent install and the quiet uninstall both refuse to run (exit code 2) and leave it
# installed; once it ended, its session's folder in the temporary folder is gone, and the quiet
# uninstall removes all of it again.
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
setup_pid=""

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    [ -n "$setup_pid" ] && kill "$setup_pid" 2>/dev/null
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

installed=$(on_c "Program Files/Quillmark")
menu_entry=$(on_c "ProgramData/Microsoft/Windows/Start Menu/Programs/Quillmark.lnk")
desktop_entry=$(on_c "users/Public/Desktop/Quillmark.lnk")

# Quillmark's licence, the notices of what else the folder holds and the texts they name; every
# DLL of the folder is named in the notices, and they say where Qt's exact source is.
licences=(LICENSE.txt NOTICES.txt LGPL-3.txt Qt-copyright.txt GCC-copyright.txt
    MinGW-w64-copyright.txt)
check_licences() {
    local folder=$1 what=$2 name dll
    for name in "${licences[@]}"; do
        [ -s "$folder/licenses/$name" ] || fail "$what has no licenses\\$name"
    done
    tr -d '\r' <"$folder/licenses/LICENSE.txt" | cmp -s - "$repo/LICENSE" ||
        fail "the LICENSE.txt of $what is not Quillmark's licence"
    grep -q "apt-get source qt6-base=$(dpkg-query -W -f='${source:Version}' qt6-base-dev-tools) " \
        "$folder/licenses/NOTICES.txt" || fail "the notices of $what do not say where Qt's source is"
    # The release of GCC whose runtime DLLs these are.
    local gcc
    gcc=$(dpkg-query -W -f='${Version}' gcc-mingw-w64-x86-64-posix-runtime)
    gcc=${gcc#*:}
    tr -d '\r' <"$folder/licenses/NOTICES.txt" | tr '\n' ' ' | grep -qF "runtime of GCC ${gcc%%-*} (" ||
        fail "the notices of $what do not name GCC ${gcc%%-*}: $(grep -F 'of GCC' "$folder/licenses/NOTICES.txt")"
    while IFS= read -r dll; do
        name=${dll#"$folder"/}
        grep -qF "${name//\//\\}" "$folder/licenses/NOTICES.txt" ||
            fail "the notices of $what do not name $name"
    done < <(find "$folder" -iname '*.dll')
}

# The application manifest of a program: resource type 24 (RT_MANIFEST), id 1, as its bytes.
objdump=x86_64-w64-mingw32-objdump
manifest_of() {
    local exe=$1 leaf addr size base vma offset
    leaf=$("$objdump" -p "$exe" | awk '/^[0-9a-f]+   Entry: ID: 0x0*18,/ {m = 1}
        m && /^[0-9a-f]+     Entry: ID: / {id = $4} m && /Leaf:/ {if (id == "0x000001,") print; exit}')
    [ -n "$leaf" ] || return 1
    addr=$(echo "$leaf" | sed -n 's/.*Addr: \(0x[0-9a-f]*\).*/\1/p')
    size=$(echo "$leaf" | sed -n 's/.*Size: \(0x[0-9a-f]*\).*/\1/p')
    base=0x$("$objdump" -p "$exe" | awk '$1 == "ImageBase" {print $2}')
    read -r vma offset < <("$objdump" -h "$exe" | awk '$2 == ".rsrc" {print "0x" $4, "0x" $6}')
    tail -c +$((addr - (vma - base) + offset + 1)) "$exe" | head -c $((size))
}
manifest_value() { xmllint --xpath "string($2)" "$1" 2>/dev/null; }

step "the zip"
zips=("$build"/quillmark-*-windows-x64.zip)
[ -f "${zips[0]}" ] || fail "no zip in $build"
mkdir "$work/zip" && unzip -q "${zips[0]}" -d "$work/zip" || fail "the zip does not unpack"
check_licences "$(find "$work/zip" -mindepth 1 -maxdepth 1 -type d)" "the zip"

installed_files() {
    for file in quillmark.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
        styles/qwindowsvistastyle.dll libstdc++-6.dll Uninstall.exe; do
        [ -f "$installed/$file" ] || fail "the install has no $file"
    done
    [ -f "$menu_entry" ] || fail "no Start menu entry"
}
install() {
    timeout "$Patience" "$wine" "$setup" /S "$@" || fail "the installer $* failed"
    "$wineserver" -w
    installed_files
}
# Runs the quiet uninstall that the registry gives "Apps & features" and other tools; sets
# status. The command takes the rest of its line unquoted (_?=), as only a batch file passes it.
quiet_uninstall() {
    local command
    command=$("$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillmark' \
        /v QuietUninstallString 2>/dev/null | tr -d '\r' | sed -n 's/.*REG_SZ\s*//p')
    [ -n "$command" ] || fail "the registry has no quiet uninstall"
    printf '%s\r\n' "@$command" '@exit /b %errorlevel%' >"$work/uninstall.bat"
    status=0
    timeout "$Patience" "$wine" cmd /c "Z:${work//\//\\}\\uninstall.bat" || status=$?
}
uninstall() {
    quiet_uninstall
    [ "$status" -eq 0 ] || fail "the quiet uninstall ended with $status"
    # Done when it returns: nothing waits for a copy that goes on working.
    [ ! -e "$installed" ] || fail "the uninstaller returned before it removed $(find "$installed" | head -n 5)"
    "$wineserver" -w
    [ ! -e "$installed" ] || fail "the uninstaller left $(find "$installed" | head -n 5)"
    [ ! -e "$menu_entry" ] || fail "the uninstaller left the Start menu entry"
    [ ! -e "$desktop_entry" ] || fail "the uninstaller left the desktop shortcut"
    [ -z "$(reg_value 'HKLM\Software\Classes\.d2s')" ] || fail "the uninstaller left .d2s"
}

xdo() { timeout 10 xdotool "$@"; }
window_titled() { xdo search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_titled "$1")" ]; }
no_window() { [ -z "$(window_titled "$1")" ]; }
# Enter on the installer's window, whatever its page is called.
next_page() {
    local window
    window=$(xdo search --onlyvisible --name "^Quillmark Setup" 2>/dev/null | head -n 1)
    [ -n "$window" ] || fail "no installer window for $1"
    xdo windowactivate --sync "$window" 2>/dev/null
    xdo key Return
}

step "install through the installer's pages"
# The pages' controls, read by a small Windows program of the test's own.
x86_64-w64-mingw32-gcc -municode -O2 -o "$work/windowtexts.exe" "$repo/tests/packaging/windowtexts.c" \
    -luser32 || fail "windowtexts.exe does not build"
page_texts() { "$wine" "$work/windowtexts.exe" "Quillmark Setup" 2>/dev/null | tr -d '\r'; }
page_shows() { page_texts | grep -qF -- "$1"; }
# Wine's desktop process of wineboot knew no display: the installer's pages come with a new one.
"$wineserver" -w
"$wine" "$setup" >"$work/setup.log" 2>&1 &
setup_pid=$!
wait_until "the installer's welcome page" page_shows "Welcome to Quillmark Setup"
next_page "the welcome page"
wait_until "the licence page after the welcome page" page_shows "|License Agreement"
page_shows "GNU GENERAL PUBLIC LICENSE" || fail "the licence page shows no GPL: $(page_texts)"
next_page "the licence page"
wait_until "the components page" page_shows "|Choose Components"
next_page "the components page"
wait_until "the folder page" page_shows "|Choose Install Location"
next_page "the folder page"
wait_until "the finish page" page_shows "|&Run Quillmark"
# "Run Quillmark" is not ticked: the installer's administrator's rights stay its own.
page_shows "|&Run Quillmark|unchecked" || fail "Run Quillmark is ticked: $(page_texts)"
next_page "the finish page"
ended() { ! kill -0 "$setup_pid" 2>/dev/null; }
wait_until "the end of the installer" ended
setup_pid=""
installed_files
sleep 3
no_window Quillmark || fail "the finish page started Quillmark unasked"
step "quiet uninstall"
uninstall

step "silent install without the optional components"
install /COMPONENTS=none
[ -z "$(reg_value 'HKLM\Software\Classes\.d2s')" ] || fail "an install without the file type wrote .d2s"
[ -z "$(reg_value 'HKLM\Software\Classes\Quillmark.d2s\shell\open\command')" ] ||
    fail "an install without the file type wrote its open command"
[ ! -e "$desktop_entry" ] || fail "an install without the desktop shortcut made one"
check_licences "$installed" "the installed folder"
step "silent install of the desktop shortcut alone"
install /COMPONENTS=desktop
[ -f "$desktop_entry" ] || fail "no desktop shortcut"
[ -z "$(reg_value 'HKLM\Software\Classes\.d2s')" ] || fail "an install without the file type wrote .d2s"
step "quiet uninstall"
uninstall

step "silent install with the default components"
install
[ ! -e "$desktop_entry" ] || fail "the default install made a desktop shortcut"
[ "$(reg_value 'HKLM\Software\Classes\.d2s')" = Quillmark.d2s ] || fail ".d2s is not Quillmark's"

step "the application manifest"
manifest=$work/manifest.xml
manifest_of "$installed/quillmark.exe" >"$manifest" || fail "quillmark.exe has no application manifest"
xmllint --noout "$manifest" 2>/dev/null || fail "the application manifest is no XML"
level=$(manifest_value "$manifest" "//*[local-name()='requestedExecutionLevel']/@level")
[ "$level" = asInvoker ] || fail "the manifest's execution level is '$level'"
dpi=$(manifest_value "$manifest" "//*[local-name()='dpiAwareness']")
[ "$dpi" = PerMonitorV2 ] || fail "the manifest's DPI awareness is '$dpi'"
dpi=$(manifest_value "$manifest" "//*[local-name()='dpiAware']")
[ "$dpi" = true/pm ] || fail "the manifest's DPI awareness before Windows 10 is '$dpi'"
windows10=$(manifest_value "$manifest" \
    "count(//*[local-name()='supportedOS'][@Id='{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}'])")
[ "$windows10" = 1 ] || fail "the manifest does not name Windows 10 and 11"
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
wait_until "frame window" has_window Quillmark
frame=$(window_titled Quillmark)

# Types the path into the dialog's file name field and presses Enter.
answer_dialog() {
    local title=$1 path=$2
    wait_until "dialog \"$title\"" has_window "$title"
    sleep 1
    xdo windowactivate --sync "$(window_titled "$title")" 2>/dev/null
    # A save dialog starts with the file's own name in the field: the path typed replaces it.
    xdo key End shift+Home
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

step "install and uninstall refused while Quillmark runs"
timeout "$Patience" "$wine" "$setup" /S
status=$?
[ "$status" -eq 2 ] || fail "a silent install while Quillmark runs ended with $status, not 2"
quiet_uninstall
[ "$status" -eq 2 ] || fail "a quiet uninstall while Quillmark runs ended with $status, not 2"
installed_files
[ "$(reg_value 'HKLM\Software\Classes\.d2s')" = Quillmark.d2s ] ||
    fail "a refused uninstall removed .d2s"
has_window Quillmark || fail "Quillmark ended during the refused install"

step "File > Exit"
file_menu x
wait_until "end of the program" no_window Quillmark
"$wineserver" -w
program_pid=""
# The last program of the session takes its hand-over folder with it.
left=$(find "$WINEPREFIX/drive_c/users" -type d -name 'quillmark-*' 2>/dev/null)
[ -z "$left" ] || fail "the session's folder stayed after the program ended: $left"

step "quiet uninstall"
uninstall
echo "PASS"
