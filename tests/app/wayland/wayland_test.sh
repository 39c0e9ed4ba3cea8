#!/usr/bin/env bash
# The program as a Wayland client, on a headless weston of the test's own (no keyboard, no
# pointer: the driver loaded into the program does the clicks, tests/support/drive.cpp):
# - started with a character on its command line, it shows on the Wayland platform, the
#   frame and the character window show, "Hardcore" is ticked and File > Save writes the file:
#   the original with the hardcore bit (byte 24, bit 2) set and nothing else changed;
# - a program running in the session takes the file of a later start, which ends with status
#   0; the running program opens it in its frame (and the driver saves it as above).
# On Wayland a later start cannot raise the running frame (that needs an activation token).
#
#     wayland_test.sh QUILLMARK MAKECHARACTER DRIVE QT_PLUGINS
#
# Exits 77 (skipped) when weston or Qt's Wayland platform (qt6-wayland) is missing.
set -uo pipefail

readonly Patience=30 # seconds for any one thing to happen

usage="usage: wayland_test.sh QUILLMARK MAKECHARACTER DRIVE QT_PLUGINS"
program=$(realpath "${1:?$usage}")
makecharacter=${2:?$usage}
drive=$(realpath "${3:?$usage}")
qt_plugins=${4:?$usage}

# require_tools, running, stop, step, fail_showing, wait_until, start_weston, expect_hardcore
# shellcheck source=/dev/null
. "$(dirname "$0")/../../support/processes.sh"
require_tools weston timeout cmp
if [ ! -f "$qt_plugins/platforms/libqwayland-generic.so" ]; then
    echo "SKIP: Qt's Wayland platform is not installed (package qt6-wayland)"
    exit 77
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/quillmark-wayland.XXXXXX") || exit 1
weston_pid=""
first_pid=""

cleanup() {
    stop "$first_pid"
    stop "$weston_pid"
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    fail_showing "$*" "$work"/*.log "$work"/*.txt
}
trap 'fail "interrupted"' INT TERM HUP

# Under the sanitizers the driver is loaded before their runtime, and leaks are not counted:
# Qt's Wayland platform keeps the compositor's globals until exit and Mesa's EGL memory of a
# driver unloaded by then, which LeakSanitizer counts even where suppressed. The window tests
# count the leaks of the program's own code.
asan_options="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0:detect_leaks=0"

step "weston"
start_weston "$work/runtime" weston.log
unset DISPLAY

# The program in the work folder on the Wayland session alone, the driver in it reporting to
# the file named.
run_driven() {
    local report=$1
    shift
    (cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=wayland \
        LD_PRELOAD="$drive" QUILLMARK_DRIVE="$work/$report" \
        ASAN_OPTIONS="$asan_options" \
        exec timeout "$Patience" "$program" "$@" >"$work/${report%.txt}.log" 2>&1)
}

# The report names the platform, the shown frame and character window of the file, and a
# save that left nothing unsaved; the file is the original with the hardcore bit set.
check_driven() {
    local report=$work/$1 file=$2 original=$3
    grep -qx 'platform wayland' "$report" || fail "not on the Wayland platform"
    grep -q '^frame [0-9]*x[0-9]*$' "$report" || fail "no frame shown"
    grep -qxF "character $file" "$report" || fail "no character window of $file"
    grep -qxF "saved $file" "$report" || fail "the save left $file unsaved"
    expect_hardcore "$original" "$file" "$work/expected.d2s"
}

step "a sample character"
timeout 30 "$makecharacter" "$work/original.d2s" || fail "makecharacter could not write a save"
cp "$work/original.d2s" "$work/hero.d2s"
cp "$work/original.d2s" "$work/handed.d2s"

step "open, edit and save from the command line"
run_driven opened.txt hero.d2s || fail "quillmark hero.d2s ended with status $?"
check_driven opened.txt "$work/hero.d2s" "$work/original.d2s"

step "a later start hands its file to the running program"
rm -rf "$work/config"
(cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=wayland \
    LD_PRELOAD="$drive" QUILLMARK_DRIVE="$work/first.txt" \
    ASAN_OPTIONS="$asan_options" \
    exec "$program" >"$work/first.log" 2>&1) &
first_pid=$!
frame_shown() {
    running "$first_pid" || fail "the first program ended"
    grep -q '^frame ' "$work/first.txt" 2>/dev/null
}
wait_until "$Patience" "frame of the first program" frame_shown
status=0
(cd "$work" && XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=wayland \
    exec timeout "$Patience" "$program" handed.d2s >"$work/handing.log" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the later start ended with status $status"
ended() {
    ! running "$first_pid"
}
wait_until "$Patience" "end of the first program after its save" ended
wait "$first_pid" || fail "the first program ended with status $?"
first_pid=""
check_driven first.txt "$work/handed.d2s" "$work/original.d2s"

echo "PASS"
