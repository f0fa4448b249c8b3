#!/usr/bin/env bash
# End-to-end test of a shared theme: the real program under Xvfb shares its theme through the
# popup menu's "Share theme..." and the file dialog; the theme and its picture are removed; the
# package is opened as a file manager opens it (on the command line), installed among the
# player's themes, and started when the question is answered with Enter: the new instance
# shows the installed theme's window.
# Usage: theme-package.sh PATH/TO/stakkato
set -euo pipefail

exe=$(realpath "$1")

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
export XDG_DATA_HOME="$work/data"
mkdir -p "$work/themes" "$XDG_DATA_HOME"

keys() { xdotool key --delay 80 "$@"; }
windows() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | grep -c . || true; }
menu() { # the popup menu over the field, waited for (a window of its own) on a busy machine
    local before
    before=$(windows "$pid")
    xdotool mousemove --window "$wid" 150 300 click 3
    for _ in $(seq 1 100); do
        [ "$(windows "$pid")" -gt "$before" ] && break
        sleep 0.1
    done
    sleep 0.5
}
window_named() { # title: waits up to 30 seconds for a visible window of that title
    { timeout 30 xdotool search --sync --onlyvisible --name "$1" || true; } | head -n 1
}
appears() { # file: it exists within 30 seconds
    for _ in $(seq 1 300); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    return 1
}
asks() { # pid: the program shows a second window (the question) within 30 seconds
    for _ in $(seq 1 300); do
        [ "$(xdotool search --onlyvisible --pid "$1" --name '.' 2>/dev/null | grep -c .)" -ge 2 ] &&
            return 0
        sleep 0.1
    done
    return 1
}
instance_with() { # theme file: a program of this test started with it, within 30 seconds
    local p
    for _ in $(seq 1 300); do
        for p in /proc/[0-9]*; do
            [ "$(readlink "$p/exe" 2>/dev/null)" = "$exe" ] || continue
            tr '\0' '\n' <"$p/cmdline" 2>/dev/null | grep -qxF "$1" || continue
            echo "${p#/proc/}"
            return 0
        done
        sleep 0.1
    done
    return 1
}
# Like closed (common.sh), without a watchdog in a subshell: the subshell's end would run the
# script's exit trap, which removes the work folder this script still needs.
quits() { # $pid ends by itself within 20 seconds, with status 0
    local status=0
    for _ in $(seq 1 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; status=1; }
    wait "$pid" || status=$?
    pid=""
    [ "$status" = 0 ]
}
others=""
stop_others() { for p in $others; do kill "$p" 2>/dev/null || true; done; cleanup; }
trap stop_others EXIT

theme="$work/themes/Boxes.ini"
convert -size 32x32 xc:'#ff00ff' "$work/themes/Cell.png"
printf '[Stakkato]\nFigureSize=32\nClientWidth=520\nClientHeight=710\n[Pictures]\nFigure1=Cell.png\n' >"$theme"
package="$work/shared/Boxes.stakkato-theme"
mkdir -p "$work/shared"

start "$theme"
# Start, Pause, Best scores, Sound, Initial level, Landing shadow, Keys, Style, Theme, Themes,
# Language, Share theme: the twelfth item.
menu
keys Down Down Down Down Down Down Down Down Down Down Down Down Return
dialog=$(window_named '^Share theme$')
check "Share theme... opens its file dialog" test -n "$dialog"
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 1
keys ctrl+a
xdotool type --delay 20 "$package"
keys Return
check "the package is written" appears "$package"
check "the package is a zip archive" test "$(head -c 2 "$package")" = "PK"
keys Escape
check "the program closes" quits

rm "$theme" "$work/themes/Cell.png"
installed="$XDG_DATA_HOME/Stakkato/Themes/Boxes/theme.ini"
"$exe" "$package" &
pid=$!
check "opening the package asks whether to start the installed theme" asks "$pid"
check "the theme is installed in the player's folder" test -f "$installed"
check "with its picture" test -f "$XDG_DATA_HOME/Stakkato/Themes/Boxes/Pictures/Cell.png"
keys Return # Yes: start it
check "the first instance hands over and ends with status 0" quits
new=$(instance_with "$installed" || true)
others=$new
check "a new instance starts with the installed theme" test -n "$new"
if [ -n "$new" ]; then
    wid=$({ timeout 30 xdotool search --sync --onlyvisible --pid "$new" --name '^Stakkato$' || true; } |
        head -n 1)
    check "its window shows" test -n "$wid"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    check "at the installed theme's size" test "${WIDTH}x${HEIGHT}" = "520x710"
    kill "$new" 2>/dev/null || true
fi

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
