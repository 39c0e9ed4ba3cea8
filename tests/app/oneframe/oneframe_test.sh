#!/usr/bin/env bash
# One program, one frame, on a real X display (Xvfb, xcb): a first program runs; a second one
# started with --new-window is a program of its own with its frame; a third, started as the
# file manager starts it with a file relative to its folder, hands the file to the first and
# ends with status 0: the first opens the file (it heads the recent files, absolute), no other
# frame shows, and the first frame is raised over the second's, which was above it.
# Then the first program is killed: the next start with a file is the session's running
# program in its place (its frame shows and opens the file) and takes the file of the start
# after it.
#
#     oneframe_test.sh QUILLMARK MAKECHARACTER
#
# Exits 77 (skipped) when Xvfb, xdotool or xwininfo is missing. Every wait is bounded; every process
# the test starts is ended by its own id when the test ends, however it ends.
set -uo pipefail

readonly Patience=20 # seconds for any one thing to happen

usage="usage: oneframe_test.sh QUILLMARK MAKECHARACTER"
program=$(realpath "${1:?$usage}")
makecharacter=${2:?$usage}

# require_tools, running, stop, step, fail_showing, wait_until, xdo, start_xvfb
# shellcheck source=/dev/null
. "$(dirname "$0")/../../support/processes.sh"
require_tools Xvfb xdotool xwininfo timeout

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-oneframe.XXXXXX") || exit 1
xvfb_pid=""
first_pid=""
separate_pid=""
next_pid=""

cleanup() {
    stop "$next_pid"
    stop "$separate_pid"
    stop "$first_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    fail_showing "$*" "$work"/*.log
}
trap 'fail "interrupted"' INT TERM HUP

# The id of the visible window titled "Quillmark" of the process.
frame_of() {
    local id
    for id in $(xdo search --onlyvisible --pid "$1" 2>/dev/null); do
        if [ "$(xdo getwindowname "$id" 2>/dev/null)" = "Quillmark" ]; then
            echo "$id"
            return 0
        fi
    done
    return 1
}

has_frame() {
    frame_of "$1" >/dev/null
}

# Every visible window titled "Quillmark", of any process, one a line.
frames() {
    xdo search --onlyvisible --name '^Quillmark$' 2>/dev/null
}

settings="$work/config/Quillmark/Quillmark.conf"
recent_files_are() {
    [ "$(sed -n 's/^RecentFiles=//p' "$settings" 2>/dev/null)" = "$1" ]
}

# Starts the program in the work folder with the arguments; its id in started_pid.
start() {
    local log=$1
    shift
    (cd "$work" && QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" exec "$program" "$@" >"$work/$log" 2>&1) &
    started_pid=$!
}

# Runs a start that is to hand its files over: it must end by itself, with status 0.
hand_over() {
    local log=$1 status=0
    shift
    (cd "$work" && QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
        XDG_RUNTIME_DIR="$work/runtime" exec timeout "$Patience" "$program" "$@" \
        >"$work/$log" 2>&1) || status=$?
    [ "$status" -eq 0 ] || fail "quillmark $* ended with status $status"
}

# The frame standing highest of the two (xwininfo lists the root's children from the top, in
# hexadecimal; xdotool names windows in decimal).
upper_frame() {
    local a b
    a=$(printf '0x%x' "$1") b=$(printf '0x%x' "$2")
    timeout 10 xwininfo -root -children | awk -v a="$a" -v b="$b" -v da="$1" -v db="$2" '
        $1 == a { print da; exit } $1 == b { print db; exit }'
}

upper_frame_is() {
    [ "$(upper_frame "$2" "$3")" = "$1" ]
}

step "sample characters"
for name in first second; do
    timeout 30 "$makecharacter" "$work/$name.d2s" || fail "makecharacter could not write $name.d2s"
done

step "Xvfb"
start_xvfb xvfb.txt
mkdir -p "$work/config" "$work/runtime" && chmod 700 "$work/runtime"

step "the first program"
start first.log
first_pid=$started_pid
wait_until "$Patience" "the first frame" has_frame "$first_pid"
first_frame=$(frame_of "$first_pid")

step "a program of its own with --new-window"
start separate.log --new-window
separate_pid=$started_pid
wait_until "$Patience" "the frame of the --new-window program" has_frame "$separate_pid"
separate_frame=$(frame_of "$separate_pid")
running "$first_pid" || fail "the first program ended"
[ "$(upper_frame "$first_frame" "$separate_frame")" = "$separate_frame" ] ||
    fail "the second frame does not stand over the first"

step "a start with a file hands it to the first program"
hand_over handed.log first.d2s
wait_until "$Patience" "recent files \"$work/first.d2s\"" recent_files_are "$work/first.d2s"
wait_until "$Patience" "the first frame raised" \
    upper_frame_is "$first_frame" "$first_frame" "$separate_frame"
[ "$(frames | wc -l)" -eq 2 ] || fail "frames shown: $(frames | wc -l), not the first and the separate one"
stop "$separate_pid"
separate_pid=""

step "a killed first program does not stop the next start"
kill -KILL "$first_pid"
wait "$first_pid" 2>/dev/null
first_pid=""
start next.log second.d2s
next_pid=$started_pid
wait_until "$Patience" "the frame of the start after the kill" has_frame "$next_pid"
wait_until "$Patience" "recent files \"$work/second.d2s, $work/first.d2s\"" \
    recent_files_are "$work/second.d2s, $work/first.d2s"
hand_over again.log first.d2s
wait_until "$Patience" "recent files \"$work/first.d2s, $work/second.d2s\"" \
    recent_files_are "$work/first.d2s, $work/second.d2s"
[ "$(frames | wc -l)" -eq 1 ] || fail "frames shown: $(frames | wc -l), not one"

echo "PASS"
