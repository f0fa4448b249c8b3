#!/usr/bin/env bash
# End-to-end test of a theme switch: the real program under Xvfb restarts itself with Ctrl+R.
# The running instance must start the new one with the theme and the language, end by itself
# with status 0, and leave exactly one instance behind: a switch that left the old process
# running without a window would pile up a process per switch.
# Usage: switch.sh PATH/TO/stakkato
set -euo pipefail

exe=$(realpath "$1")

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
boot="$XDG_CONFIG_HOME/Stakkato/boot.ini"

theme="$work/themes/small.ini"
language="$work/themes/words.ini"
mkdir -p "$work/themes"
printf '[Stakkato]\nFigureSize=16\n' >"$theme"
printf '[ButtonStart]\nCaption=Los\n' >"$language"

instances() { # the program's processes that use this test's settings folder
    local p
    for p in /proc/[0-9]*; do
        [ "$(readlink "$p/exe" 2>/dev/null)" = "$exe" ] || continue
        tr '\0' '\n' <"$p/environ" 2>/dev/null | grep -qxF "XDG_CONFIG_HOME=$XDG_CONFIG_HOME" ||
            continue
        echo "${p#/proc/}"
    done
}
window_of() { # pid: waits for a visible window of that process and prints it (or nothing)
    { timeout 60 xdotool search --sync --onlyvisible --pid "$1" --name '^Stakkato$' || true; } |
        head -n 1
}
one_instance_besides() { # old pid: exactly one instance runs, and it is not the old one
    local list
    list=$(instances)
    [ "$(printf '%s\n' "$list" | grep -c .)" = 1 ] && [ "$list" != "$1" ]
}
arguments_of() { tr '\0' '\n' <"/proc/$1/cmdline" | tail -n +2 | paste -sd ' '; }

over() { # pid: the process has ended (gone, or a zombie not yet reaped)
    local state
    state=$(ps -o stat= -p "$1" || true)
    [ -z "$state" ] || [ "${state:0:1}" = Z ]
}
ends() { # pid, not necessarily our child: it ends within 10 seconds
    for _ in $(seq 1 100); do
        over "$1" && return 0
        sleep 0.1
    done
    return 1
}
ends_with_zero() { # our child $pid ends within 10 seconds, with status 0
    local status=0 killed=0
    # One that does not end is killed: a hidden window that stays must not hang the test.
    ends "$pid" || { kill -KILL "$pid"; killed=1; }
    wait "$pid" || status=$?
    pid=""
    [ "$killed" = 0 ] && [ "$status" = 0 ]
}
stop_instances() { # what a failed check may have left running (hidden, deaf to SIGTERM)
    local p
    for p in $(instances); do kill -KILL "$p" 2>/dev/null || true; done
}
trap 'stop_instances; cleanup' EXIT

"$exe" "$theme" "$language" &
pid=$!
wid=$(window_of "$pid")
check "the first instance shows its window" test -n "$wid"

# The first instance is our child, so its status is known; the second is not, and is watched
# until it is gone.
for round in 1 2; do
    old=$pid
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
    xdotool key ctrl+r
    if [ "$round" = 1 ]; then
        check "switch $round: the old instance ends by itself with status 0" ends_with_zero
    else
        check "switch $round: the old instance ends by itself" ends "$old"
    fi
    # The new instance is not our child: found by its program and settings folder.
    new=""
    for _ in $(seq 1 100); do
        new=$(instances | grep -vx "$old" | head -n 1 || true)
        [ -n "$new" ] && break
        sleep 0.1
    done
    pid=$new
    check "switch $round: a new instance runs" test -n "$new"
    [ -n "$new" ] || break
    wid=$(window_of "$new")
    check "switch $round: the new instance shows its window" test -n "$wid"
    sleep 1 # time enough for a stray instance to show up
    check "switch $round: exactly one instance is left" one_instance_besides "$old"
    check "switch $round: it was given the theme and the language" \
        test "$(arguments_of "$new")" = "$theme $language"
done

# The survivor is an ordinary instance: it closes with Escape like any other.
if [ -n "$pid" ] && [ -n "$wid" ]; then
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.3
    xdotool key Escape
    check "the last instance closes with Escape" ends "$pid"
    pid=""
fi
check "no instance is left" test -z "$(instances)"
check "the settings file names the theme" grep -qxF "Theme=$theme" "$boot"

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
