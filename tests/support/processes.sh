# shellcheck shell=bash
# Shell helpers of the tests that start programs of their own (sourced, not run).

# Exits 77 (skipped) unless every tool named is installed.
require_tools() {
    local tool
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null; then
            echo "SKIP: $tool is not installed (scripts/install-deps.sh --tests installs it)"
            exit 77
        fi
    done
}

# True while the process is there and not yet a zombie.
running() {
    local state
    [ -n "$1" ] || return 1
    state=$(cut -d' ' -f3 "/proc/$1/stat" 2>/dev/null) || return 1
    [ -n "$state" ] && [ "$state" != Z ]
}

# Ends the process by its own id: TERM, five seconds, then KILL; waits for it.
stop() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 50); do
        running "$pid" || break
        sleep 0.1
    done
    running "$pid" && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

# Prints "FAIL: MESSAGE" and every file named that is not empty, each under its name, to the
# standard error, and exits 1: the body of a test's own fail, given its logs.
fail_showing() {
    local message=$1 log
    shift
    echo "FAIL: $message" >&2
    for log in "$@"; do
        [ -s "$log" ] || continue
        echo "---- $(basename "$log")" >&2
        cat "$log" >&2
    done
    exit 1
}

# Polls the command for up to the given number of seconds; fails with "no WHAT after N s"
# through the test's own fail.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "no $what after ${seconds} s"
        sleep 0.1
    done
}

# One line of what the test is doing.
step() {
    echo "-- $*"
}

# xdotool on the test's display, never waiting long for the server.
xdo() {
    timeout 10 xdotool "$@"
}

# Starts Xvfb on a display of its own, sets xvfb_pid and exports DISPLAY. Uses the test's
# own work folder, Patience, wait_until and fail; Xvfb's output goes to the log named.
# shellcheck disable=SC2154 # work and Patience are the test's own
start_xvfb() {
    local log=$1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
        3>"$work/display" >"$work/$log" 2>&1 &
    xvfb_pid=$!
    wait_until "$Patience" "display number from Xvfb" xvfb_display_known "$log"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
}

xvfb_display_known() {
    running "$xvfb_pid" || fail "Xvfb ended: $(cat "$work/$1")"
    grep -q '^[0-9][0-9]*$' "$work/display"
}

# Starts a headless weston (no keyboard, no pointer) with its socket in the runtime folder
# given, made private; sets weston_pid and exports XDG_RUNTIME_DIR and WAYLAND_DISPLAY. Uses
# the test's own work folder, Patience, wait_until and fail; weston's output goes to the log
# named.
# shellcheck disable=SC2154 # work and Patience are the test's own
start_weston() {
    local runtime=$1 log=$2
    mkdir -p "$runtime" && chmod 700 "$runtime"
    XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=quillmark-test \
        --idle-time=0 --width=1280 --height=1024 >"$work/$log" 2>&1 &
    weston_pid=$!
    weston_socket() {
        running "$weston_pid" || fail "weston ended: $(cat "$work/$log")"
        [ -S "$runtime/quillmark-test" ]
    }
    wait_until "$Patience" "socket from weston" weston_socket
    export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=quillmark-test
}

# Writes to EXPECTED the character ORIGINAL with the hardcore bit (byte 24, bit 2) flipped, as
# a tick of "Hardcore" leaves it, and fails unless SAVED holds those bytes.
expect_hardcore() {
    local original=$1 saved=$2 expected=$3 status
    status=$(od -An -tu1 -j24 -N1 "$original" | tr -d ' ')
    {
        head -c 24 "$original"
        printf "\\$(printf '%03o' $((status ^ 4)))"
        tail -c +26 "$original"
    } >"$expected"
    cmp "$expected" "$saved" >/dev/null || fail "$saved is not the original with the hardcore bit flipped: $(cmp -l "$expected" "$saved" | head -5)"
}
