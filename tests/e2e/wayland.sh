#!/usr/bin/env bash
# End-to-end test on Wayland: starts the real program under a headless weston compositor,
# sees its window appear and repaint while a game runs, and ends it with SIGTERM.
# Exits with 77 (skipped) where the compositor or Qt's Wayland plugin is missing or weston
# cannot start here.
# Usage: wayland.sh PATH/TO/stakkato
set -uo pipefail

exe=$(realpath "$1")
skip() { echo "SKIPPED: $*"; exit 77; }

command -v weston >/dev/null || skip "weston is not installed (scripts/install-deps installs it)"

work=$(mktemp -d)
weston_pid=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# A compositor of our own: its own runtime folder and socket, nothing shared with a session.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
socket="stakkato-test-$$"
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 --width=1280 --height=1024 \
    >"$work/weston.log" 2>&1 </dev/null &
weston_pid=$!
for _ in $(seq 1 50); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ ! -S "$XDG_RUNTIME_DIR/$socket" ]; then
    sed 's/^/  weston: /' "$work/weston.log" | tail -n 5
    skip "the headless weston compositor could not start"
fi

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# The client's own protocol log shows what it asks of the compositor; Qt picks its Wayland
# plugin by itself when a Wayland display is there and no X11 display is.
unset DISPLAY QT_QPA_PLATFORM
log="$work/stakkato.log"
WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$exe" >"$work/stdout" 2>"$log" </dev/null &
pid=$!

commits() { grep -c 'wl_surface@[0-9]*\.commit()' "$log"; }
titled() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Stakkato")' "$log"; }
for _ in $(seq 1 100); do
    titled && [ "$(commits)" -gt 0 ] && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if grep -q 'Could not find the Qt platform plugin "wayland"' "$log"; then
    skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"
fi
check "the program runs as a Wayland client" grep -q 'wl_display@1\.get_registry' "$log"
check "its window titled Stakkato appears" titled
sleep 1
first=$(commits)
sleep 2
check "a game runs: the window keeps repainting" test "$(commits)" -gt "$first"

kill -TERM "$pid"
status=1
for _ in $(seq 1 50); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        pid=""
        break
    fi
    sleep 0.1
done
check "SIGTERM closes the window and the program exits with status 0" test "$status" = 0

# Everything that is not the protocol log is what the program itself printed.
grep -v '^\[ *[0-9.]*\] \|^ *-> \|^\[destroyed object\]\|discarded' "$log" >"$work/stderr" || true
if grep -qi 'position\|move\|geometry\|requestActivate\|does not support' "$work/stderr"; then
    sed 's/^/  stderr: /' "$work/stderr"
    check "no warnings about window positions" false
else
    check "no warnings about window positions" true
fi

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
