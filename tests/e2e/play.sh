#!/usr/bin/env bash
# End-to-end test: starts the real program under Xvfb and plays it with keys and the mouse.
# Usage: play.sh PATH/TO/stakkato [SCREENSHOT-FOLDER]
set -euo pipefail

exe=$(realpath "$1")
shots=${2:-}

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"
boot="$XDG_CONFIG_HOME/Stakkato/boot.ini"

shot() { import -window "$wid" "$work/$1.png"; }
differ() { # two screenshots that are not the same picture
    local n
    n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [ "${n%% *}" != "0" ]
}
same() { ! differ "$1" "$2"; }
size_is() { # expected width and height of the window
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    [ "$WIDTH" = "$1" ] && [ "$HEIGHT" = "$2" ]
}
title_is() { [ "$(xdotool getwindowname "$wid")" = "$1" ]; }
class_is() { xdotool search --class "^$1\$" | grep -qx "$wid"; }
keys() { xdotool key --delay 60 "$@"; }
click_at() { # client coordinates
    xdotool mousemove --window "$wid" "$1" "$2" click 1
}
ends() { # waits for the program to exit; true when it did, with status 0
    local status=0
    for _ in $(seq 1 50); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" || status=$?
            pid=""
            [ "$status" = 0 ]
            return
        fi
        sleep 0.1
    done
    return 1
}

# --- First start: no settings file, the default theme beside the program ------------------
start
# The default theme asks for a client area of 960 x 720.
check "the window has the theme's client size" size_is 960 720
check "the window is titled Stakkato" title_is Stakkato
check "the window class is JQXStakkatoApp" class_is JQXStakkatoApp
# The very first game waits under the first-start hint until the first key.
shot waiting1
sleep 1.2
shot waiting2
check "the first game waits for the first key: the picture stays" same waiting1 waiting2
keys Left
sleep 0.3
shot running1
sleep 1.2
shot running2
check "the first key starts the game: the picture changes" differ running1 running2
check "the first key takes the hint away" differ waiting2 running1
[ -n "$shots" ] && cp "$work/running2.png" "$shots/stakkato-running.png"

# The on-screen pause button (default layout in 960 x 720: 164 x 32 at 718, 417) stops
# everything.
click_at 800 433
sleep 0.3
shot paused1
sleep 1.2
shot paused2
check "the pause button stops the game" same paused1 paused2
click_at 800 433
sleep 1.2
shot resumed
check "the pause button pressed again resumes it" differ paused2 resumed

# Drop figure after figure into the middle: the stack grows until the game is over.
for _ in $(seq 1 12); do
    keys space space space space
    sleep 0.2
done
sleep 1.5
shot over1
sleep 1.5
shot over2
check "the game ends when the stack reaches the top" same over1 over2
[ -n "$shots" ] && cp "$work/over2.png" "$shots/stakkato-game-over.png"

# The game entered the (empty) score table: it asks the name once; Enter keeps the one
# offered.
answer_name() {
    local dialog
    dialog=$(timeout 10 xdotool search --sync --onlyvisible --name '^Best scores$' | head -n 1)
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    xdotool key --delay 60 Return
    sleep 0.5
    ! xdotool search --onlyvisible --name '^Best scores$' >/dev/null
}
check "the game asks for a name for the score table, Enter answers" answer_name
check "the score table holds the game" grep -q '^Entry1=' "$XDG_CONFIG_HOME/Stakkato/scores.ini"
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# The on-screen start button (164 x 32 at 718, 381) starts a new game.
click_at 800 397
sleep 1.2
shot restarted
check "the start button starts a new game" differ over2 restarted

keys Escape
check "Escape closes the window" ends
check "no settings file was written (the high score did not rise)" test ! -e "$boot"

# --- Second start: a theme on the command line becomes the stored theme ------------------
theme="$work/themes/small.ini"
mkdir -p "$work/themes"
printf '[Stakkato]\nFigureSize=24\nGameType=2\n' >"$theme"
start "$theme"
check "the theme on the command line sets the client size" size_is $((24 * 29 + 20)) $((24 * 22 + 7))
keys Escape
check "Escape closes the window again" ends
check "the settings file names the theme" grep -qx "Theme=$theme" "$boot"

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
