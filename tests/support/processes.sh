# Shell helpers of the tests that start programs of their own (sourced, not run).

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

# One line of what the test is doing.
step() {
    echo "-- $*"
}

# xdotool on the test's display, never waiting long for the server.
xdo() {
    timeout 10 xdotool "$@"
}
