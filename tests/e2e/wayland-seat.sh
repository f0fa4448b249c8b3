#!/usr/bin/env bash
# The desktop on Wayland with a keyboard and a pointer: a weston compositor nested in the test's
# X display (its X11 backend gives it a seat, which the headless one lacks), and the windows'
# own tests run as its clients: the generator window (opened once, reopened, its pictures
# through the clipboard), the clipboard keys and file drops of the main window, its theme and
# language files. They must pass as on the offscreen platform, without a Wayland warning.
# Exits with 77 (skipped) where weston or Qt's Wayland plugin is missing or weston cannot start.
# Usage: wayland-seat.sh PATH/TO/test_shell PATH/TO/test_bggenerator
set -uo pipefail
shell_tests=$(realpath "$1")
generator_tests=$(realpath "$2")
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
# shellcheck source=weston.sh
source "$(dirname "$0")/weston.sh"
trap 'stop_weston; cleanup' EXIT
start_weston --backend=x11-backend.so --use-pixman --width=1200 --height=960

unset DISPLAY
export WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland
# Under the address sanitizer: Qt's Wayland clipboard keeps its last contents with protocol
# objects that live until the process ends. The same tests' leak checks run on the offscreen
# platform in the same suite.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
run() { # log name, test program, gtest filter: all pass, and nothing was said about Wayland
    local log="$work/$1.log"
    "$2" --gtest_filter="$3" >"$log" 2>&1
    local status=$?
    if grep -q 'Could not find the Qt platform plugin "wayland"' "$log"; then
        skip "Qt's Wayland platform plugin is not installed (qt6-wayland)"
    fi
    if [ "$status" != 0 ] || grep -q 'qt\.qpa\.wayland\|SKIPPED' "$log"; then
        grep -v '^\[ \|^$' "$log" | sed 's/^/  gtest: /' | head -n 20
        return 1
    fi
}
check "the generator window opens once, reopens, and trades pictures through the clipboard" \
    run generator "$generator_tests" 'GeneratorWindow.*:GeneratorPictures.*'
check "the main window's clipboard keys, file drops, theme and language files" \
    run shell "$shell_tests" 'HotkeyWindow.ClipboardKeys:FileDrop.*:TMainWindowTest.*'

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
