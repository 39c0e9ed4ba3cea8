#!/usr/bin/env bash
# The built program on a real X display: it starts under Xvfb with the xcb platform, opens a
# character through File > Open with the keyboard (Alt+F, O, the path typed into the dialog's
# file name field, Enter), saves it with File > Save As to a new path the same way, and the
# saved file must equal the opened one byte for byte. On the way it checks the captions:
# the frame's "Quillmark", the titles of the two file dialogs, and the character window's
# caption, read from the frame's title once that window is maximized ("Quillmark - [path]"):
# first the opened path, then the new one. Then File > Exit (Alt+F, X) must end the program
# with status 0. Last, the program starts again with two files and a missing one on its
# command line, given relative to the working folder: the missing one is reported in an
# "Error" box, the other two are opened (they head the recent files, absolute, newest first),
# and the platform's Quit key (Ctrl+Q) ends the program with status 0.
#
# On the way, File > Save of the opened file keeps its backup, and every file the manual page
# MANUAL names under FILES is there, each settings key it names in the settings file; after
# File > Exit the session's folder is gone.
#
# Then, on the same display, WINDOWS_TEST (a QtTest program of the real windows) checks the
# frame at its design size with two characters just opened (staggered, with scroll bars), after
# Tile, and the text contrast of both kinds of child window with a dark palette. With
# QUILLMARK_SHOTS set to a folder, it saves the pictures it measures there.
#
#     realdisplay_test.sh QUILLMARK MAKECHARACTER [WINDOWS_TEST [MANUAL]]
#
# Exits 77 (skipped) when Xvfb or xdotool is missing. Every wait is bounded; every process
# the test starts is ended by its own id when the test ends, however it ends.
set -uo pipefail

readonly Patience=20 # seconds for any one thing to happen
readonly Budget=100  # seconds for the whole test

usage="usage: realdisplay_test.sh QUILLMARK MAKECHARACTER [WINDOWS_TEST [MANUAL]]"
program=${1:?$usage}
makecharacter=${2:?$usage}
windows_test=${3:-}
manual=${4:-}

# require_tools, running, stop, step, xdo, start_xvfb
# shellcheck source=/dev/null
. "$(dirname "$0")/../../support/processes.sh"
require_tools Xvfb xdotool timeout cmp

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-realdisplay.XXXXXX") || exit 1
xvfb_pid=""
program_pid=""
frame=""

cleanup() {
    stop "$program_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "---- program output" >&2
        cat "$work/program.log" >&2
    fi
    exit 1
}
trap 'fail "interrupted"' INT TERM HUP

# Polls the command until it succeeds; fails after the given number of seconds, or at once
# when the program has ended.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    [ "$deadline" -le "$Budget" ] || deadline=$Budget
    until "$@"; do
        if [ -n "$program_pid" ] && ! running "$program_pid"; then
            fail "the program ended while waiting for $what"
        fi
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what after ${seconds} s"
        sleep 0.1
    done
}

# The visible top-level windows of the program, one id a line.
program_windows() {
    xdo search --onlyvisible --pid "$program_pid" 2>/dev/null
}

# Prints the id of the program's visible window whose title is exactly the text.
window_titled() {
    local id
    for id in $(program_windows); do
        if [ "$(xdo getwindowname "$id" 2>/dev/null)" = "$1" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

has_window_titled() {
    window_titled "$1" >/dev/null
}

no_window_titled() {
    ! has_window_titled "$1"
}

frame_title_is() {
    [ "$(xdo getwindowname "$frame" 2>/dev/null)" = "$1" ]
}

# A popup menu is open: the program shows another window besides the frame.
menu_open() {
    [ "$(program_windows | wc -l)" -ge 2 ]
}

focus() {
    xdo windowfocus --sync "$1" || fail "could not give the keyboard focus to window $1"
}

# Alt+F, then the item's accelerator, on the frame.
file_menu() {
    focus "$frame"
    xdo key alt+f || fail "could not press Alt+F"
    wait_until "$Patience" "File menu after Alt+F" menu_open
    xdo key "$1" || fail "could not press $1 in the File menu"
}

# Waits for the file dialog with the title, types the path into its file name field (which
# has the focus when the dialog opens) and presses Enter.
answer_file_dialog() {
    local title=$1 path=$2 dialog
    wait_until "$Patience" "dialog \"$title\"" has_window_titled "$title"
    dialog=$(window_titled "$title")
    focus "$dialog"
    xdo type --delay 20 "$path" || fail "could not type into \"$title\""
    xdo key Return || fail "could not press Enter in \"$title\""
    wait_until "$Patience" "closing of \"$title\"" no_window_titled "$title"
}

frame_width() {
    xdo getwindowgeometry --shell "$frame" | sed -n 's/^WIDTH=//p'
}

# Qt has no keyboard command for a child window's system menu, so the character window is
# maximized the way a mouse user does it: a double-click on its title bar. The first child
# window sits at the top left of the frame's client area, right under the menu bar and the
# tool bar; the double-clicks go down from the tool bar in small steps until the frame's
# title shows the child's caption (a click on the tool bar's empty part does nothing).
maximize_character_window() {
    local expected=$1 x y
    x=$(($(frame_width) * 3 / 4))
    for _ in 1 2 3; do
        for y in $(seq 36 3 96); do
            xdo mousemove --window "$frame" "$x" "$y" click --repeat 2 --delay 60 1 ||
                fail "could not click into the frame"
            sleep 0.3
            frame_title_is "$expected" && return 0
        done
    done
    fail "the frame's title never became \"$expected\" (it is \"$(xdo getwindowname "$frame")\")"
}

opened="$work/character.d2s"
reference="$work/reference.d2s"
saved="$work/saved as.d2s"

step "sample character"
timeout 30 "$makecharacter" "$opened" || fail "makecharacter could not write $opened"
cp "$opened" "$reference" || fail "could not copy $opened"

step "Xvfb"
start_xvfb xvfb.log
echo "display $DISPLAY"

step "the program"
mkdir -p "$work/config" "$work/data" "$work/runtime" && chmod 700 "$work/runtime"
export XDG_DATA_HOME="$work/data"
QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    "$program" >"$work/program.log" 2>&1 &
program_pid=$!
wait_until "$Patience" "frame window titled \"Quillmark\"" has_window_titled "Quillmark"
frame=$(window_titled "Quillmark")

step "File > Open with the keyboard"
file_menu o
answer_file_dialog "Select character save file to open" "$opened"
frame_title_is "Quillmark" || fail "the frame's title is \"$(xdo getwindowname "$frame")\""

step "the character window's caption"
maximize_character_window "Quillmark - [$opened]"

step "File > Save with the keyboard"
file_menu s
backup_kept() {
    compgen -G "$work/data/Quillmark/backups/*/*.d2s" >/dev/null
}
wait_until "$Patience" "a backup in $work/data/Quillmark/backups" backup_kept

step "File > Save As with the keyboard"
file_menu a
answer_file_dialog "Save character as..." "$saved"
saved_exists() {
    [ -f "$saved" ]
}
wait_until "$Patience" "file $saved" saved_exists
wait_until "$Patience" "frame title with the new path" frame_title_is "Quillmark - [$saved]"

step "the bytes"
cmp "$opened" "$saved" || fail "the saved file differs from the opened one: $(cmp -l "$opened" "$saved" | head -5)"
cmp "$reference" "$opened" || fail "the opened file was changed"

# The paths and the settings keys under FILES, roff taken out.
manual_files() {
    sed -n '/^\.SH FILES/,/^\.SH /p' "$manual" | sed -n 's/^\.I \(\$XDG_[A-Z_]*\/.*\)$/\1/p' |
        sed 's/\\-/-/g; s/^\$XDG_CONFIG_HOME/config/; s/^\$XDG_DATA_HOME/data/; s/^\$XDG_RUNTIME_DIR/runtime/'
}
manual_keys() {
    sed -n '/^\.SH FILES/,/^\.SH /p' "$manual" | sed -n 's/^\.B \([A-Z][A-Za-z]*\)$/\1/p'
}
if [ -n "$manual" ]; then
    step "the files of the manual page"
    [ "$(manual_files | wc -l)" -ge 4 ] || fail "the manual page names too few files: $(manual_files)"
    while read -r file; do
        # shellcheck disable=SC2086
        compgen -G "$work/"$file >/dev/null || fail "the manual page names $file; there is none"
    done < <(manual_files)
fi

step "File > Exit with the keyboard"
file_menu x
program_ended() {
    ! running "$program_pid"
}
deadline=$((SECONDS + Patience))
until program_ended; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end after File > Exit"
    sleep 0.1
done
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
# The last program of the session takes its folder with it.
! compgen -G "$work/runtime/quillmark-*" >/dev/null ||
    fail "the session's folder stayed: $(ls -R "$work/runtime")"
if [ -n "$manual" ]; then
    step "the settings keys of the manual page"
    [ -n "$(manual_keys)" ] || fail "the manual page names no settings key"
    while read -r key; do
        grep -q "^$key=" "$work/config/Quillmark/Quillmark.conf" ||
            fail "the manual page names the key $key; the settings have none: $(cat "$work/config/Quillmark/Quillmark.conf")"
    done < <(manual_keys)
fi

step "two files and a missing one on the command line"
settings="$work/config/Quillmark/Quillmark.conf"
rm -f "$settings"
started=$(realpath "$program")
(cd "$work" && QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    exec "$started" character.d2s "./saved as.d2s" missing.d2s >"$work/program.log" 2>&1) &
program_pid=$!
wait_until "$Patience" "the box about missing.d2s" has_window_titled "Error"
focus "$(window_titled "Error")"
xdo key Return || fail "could not press Enter in the box"
wait_until "$Patience" "closing of the box" no_window_titled "Error"
recent_files_are() {
    [ "$(sed -n 's/^RecentFiles=//p' "$settings" 2>/dev/null)" = "$1" ]
}
wait_until "$Patience" "recent files \"$saved, $opened\" in $settings" \
    recent_files_are "$saved, $opened"
frame=$(window_titled "Quillmark") || fail "no frame window titled \"Quillmark\""
focus "$frame"
xdo key ctrl+q || fail "could not press Ctrl+Q"
deadline=$((SECONDS + Patience))
until program_ended; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the program did not end on Ctrl+Q"
    sleep 0.1
done
status=0
wait "$program_pid" || status=$?
program_pid=""
[ "$status" -eq 0 ] || fail "the program ended with status $status after Ctrl+Q"

if [ -n "$windows_test" ]; then
    step "the windows on this display"
    QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
        QUILLMARK_SHOTS="${QUILLMARK_SHOTS:-$work/shots}" \
        timeout 60 "$windows_test" >"$work/windows.log" 2>&1 ||
        fail "the windows test failed: $(grep -E '^(FAIL|   )' "$work/windows.log" || tail -20 "$work/windows.log")"
    grep '^Totals' "$work/windows.log"
fi

echo "PASS"
