#!/usr/bin/env bash
# End-to-end test on Wayland: starts the real program under a headless weston compositor,
# sees its window appear and repaint while a game runs, and ends it with SIGTERM. With a
# borderless see-through theme and the shell tests, also checks that the window hands over
# translucent buffers of its own size (no decorations) whose holes are clear and take no input.
# Exits with 77 (skipped) where the compositor or Qt's Wayland plugin is missing or weston
# cannot start here.
# Usage: wayland.sh PATH/TO/stakkato [SEE-THROUGH-THEME PATH/TO/test_shell]
set -uo pipefail

exe=$(realpath "$1")
see_through=${2:+$(realpath "$2")}
shell_tests=${3:+$(realpath "$3")}
work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    stop_weston
    rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=weston.sh
source "$(dirname "$0")/weston.sh"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
# Not the first start, whose game waits under its hint for a key.
mkdir -p "$XDG_CONFIG_HOME/Stakkato"
: >"$XDG_CONFIG_HOME/Stakkato/boot.ini"
start_weston --backend=headless-backend.so --width=1280 --height=1024
# Under the address sanitizer: Qt's Wayland client starts Mesa's EGL (to learn whether it may
# draw decorations), Mesa's driver keeps some memory from its start, and it is unloaded before
# the leak check, so the frames of its own have no library left. Full stacks (slower, for
# these clients only) reach the EGL library, which stays loaded and is suppressed by name.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"

# shellcheck source=checks.sh
source "$(dirname "$0")/checks.sh"

# The client's own protocol log shows what it asks of the compositor; Qt picks its Wayland
# plugin by itself when a Wayland display is there and no X11 display is.
unset DISPLAY QT_QPA_PLATFORM
commits() { grep -c 'wl_surface@[0-9]*\.commit()' "$log"; }
titled() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Stakkato")' "$log"; }
painted() { grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@' "$log"; }
start() { # protocol log, then the program's arguments; waits for the window's first picture
    log=$1
    shift
    WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$exe" "$@" >"$work/stdout" 2>"$log" </dev/null &
    pid=$!
    for _ in $(seq 1 100); do
        titled && painted && [ "$(commits)" -gt 0 ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
}
stops_on_sigterm() { # the program closes on SIGTERM and exits with status 0
    kill -TERM "$pid"
    local status=1
    for _ in $(seq 1 50); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            status=$?
            pid=""
            break
        fi
        sleep 0.1
    done
    [ "$status" = 0 ]
}

start "$work/stakkato.log"
if grep -q 'Could not find the Qt platform plugin "wayland"' "$log"; then
    skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"
fi
check "the program runs as a Wayland client" grep -q 'wl_display@1\.get_registry' "$log"
check "its window titled Stakkato appears" titled
sleep 1
first=$(commits)
sleep 2
check "a game runs: the window keeps repainting" test "$(commits)" -gt "$first"

check "SIGTERM closes the window and the program exits with status 0" stops_on_sigterm

# Everything that is not the protocol log is what the program itself printed.
grep -v '^\[ *[0-9.]*\] \|^ *-> \|^\[destroyed object\]\|discarded' "$log" >"$work/stderr" || true
if grep -qi 'position\|move\|geometry\|requestActivate\|does not support' "$work/stderr"; then
    sed 's/^/  stderr: /' "$work/stderr"
    check "no warnings about window positions" false
else
    check "no warnings about window positions" true
fi

if [ -n "$see_through" ]; then
    start "$work/see-through.log" "$see_through"
    check "the see-through window appears" titled
    # wl_shm format 0 is argb8888; a buffer of exactly the window's size has no decorations.
    check "it hands over translucent buffers of its own size (argb8888, 948 x 711)" \
        grep -q 'wl_shm_pool@[0-9]*\.create_buffer(new id wl_buffer@[0-9]*, [0-9]*, 948, 711, [0-9]*, 0)' "$log"
    check "its holes take no input (an input region is set)" \
        grep -q 'wl_surface@[0-9]*\.set_input_region(wl_region@' "$log"
    check "SIGTERM closes the borderless window too" stops_on_sigterm
fi
if [ -n "$shell_tests" ]; then
    WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$shell_tests" \
        --gtest_filter='ThemeApplierWindow.OnWaylandTheHolesReachTheCompositorClear' \
        >"$work/gtest.log" 2>&1
    ran() { grep -q '^\[  PASSED  \] 1 test' "$work/gtest.log" && ! grep -q SKIPPED "$work/gtest.log"; }
    ran || sed 's/^/  gtest: /' "$work/gtest.log" | grep -v '^  gtest: \[ ' | head -n 20
    check "the holes reach the compositor as clear pixels (the window's buffer)" ran
fi

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
