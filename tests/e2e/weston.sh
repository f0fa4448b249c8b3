# A weston compositor of the test's own, for the Wayland end-to-end scripts: its own runtime
# folder and socket, nothing shared with a desktop session. Sourced after the script has set
# `work` (a folder removed at the end). A script that cannot run here exits with 77 (skipped).

skip() { echo "SKIPPED: $*"; exit 77; }

command -v weston >/dev/null || skip "weston is not installed (scripts/install-deps installs it)"

weston_pid=""

# Starts weston with these arguments (the backend and its screen) and waits for its socket.
# Sets `socket`; the caller calls stop_weston at the end.
start_weston() {
    export XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    socket="stakkato-test-$$"
    weston "$@" --socket="$socket" --idle-time=0 >"$work/weston.log" 2>&1 </dev/null &
    weston_pid=$!
    for _ in $(seq 1 50); do
        [ -S "$XDG_RUNTIME_DIR/$socket" ] && return 0
        kill -0 "$weston_pid" 2>/dev/null || break
        sleep 0.1
    done
    sed 's/^/  weston: /' "$work/weston.log" | tail -n 5
    skip "weston ($1) could not start here"
}

stop_weston() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    weston_pid=""
}
