#!/usr/bin/env bash
# End-to-end test of the question about unsaved layout edits: the real program under Xvfb.
# Escape closes an unedited window at once; after Ctrl+arrow it asks, and Escape on the
# question (Cancel) keeps the window; SIGTERM while the question is open still ends the
# program with status 0 (a question nobody answers must not hold up a logout).
# Usage: unsaved-layout.sh PATH/TO/stakkato
set -euo pipefail

exe=$(realpath "$1")

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

windows() { xdotool search --onlyvisible --pid "$pid" --name '.' 2>/dev/null | grep -c . || true; }
asks() { # the program shows a second window (the question) within 10 seconds
    for _ in $(seq 1 100); do
        [ "$(windows)" -ge 2 ] && return 0
        sleep 0.1
    done
    return 1
}
runs() { kill -0 "$pid" 2>/dev/null; }
ends_on_sigterm() { # SIGTERM ends the program within 5 seconds, with status 0
    kill -TERM "$pid"
    closed
}

start
xdotool key Escape
check "without edits Escape closes at once" closed

start
xdotool key ctrl+Right
sleep 0.3
xdotool key Escape
check "after Ctrl+Right Escape asks first" asks
xdotool key Escape # the question's Cancel
sleep 0.5
check "Cancel keeps the program running" runs
check "and closes the question" test "$(windows)" = 1
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.3
xdotool key Escape
check "Escape asks again" asks
check "SIGTERM with the question open ends the program with status 0" ends_on_sigterm

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
