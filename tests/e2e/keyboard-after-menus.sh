#!/usr/bin/env bash
# End-to-end test of the keyboard after the popup menu: the real program under Xvfb, its menu
# opened with the right button and walked with the keys; once it closes, P pauses the game and
# F2 opens the dialog that saves the theme, without a click in between; so after that dialog.
# Usage: keyboard-after-menus.sh PATH/TO/stakkato
set -euo pipefail

exe=$(realpath "$1")

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

shot() { import -window "$wid" "$work/$1.png"; }
differ() { # two screenshots that are not the same picture
    local n
    n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [ "${n%% *}" != "0" ]
}
keys() { xdotool key --delay 80 "$@"; }
menu() { # the popup menu over the field
    xdotool mousemove --window "$wid" 200 300 click 3
    sleep 0.5
}
p_pauses() { # the game stands still after P, and runs on after a game key (Left)
    shot "$1-0"
    sleep 1.2
    keys p
    sleep 0.3
    shot "$1-a"
    sleep 1.2
    shot "$1-b"
    keys Left
    sleep 1.2
    shot "$1-c"
    differ "$1-0" "$1-a" || { echo "     (no game ran)"; return 1; }
    ! differ "$1-a" "$1-b" || { echo "     (the game runs on after P)"; return 1; }
    differ "$1-b" "$1-c" || { echo "     (the game stands still after Left)"; return 1; }
}
f2_asks() { # F2 opens the dialog that saves the theme; Escape closes it
    keys F2
    timeout 5 xdotool search --sync --onlyvisible --name '^Save theme' >/dev/null || return 1
    keys Escape
    sleep 0.5
    ! xdotool search --onlyvisible --name '^Save theme' >/dev/null
}

start --seed=5
check "P pauses before any menu" p_pauses before

menu
keys Escape
sleep 0.5
check "P pauses after the menu closed with Escape" p_pauses escape

menu
keys Down Escape
sleep 0.5
check "P pauses after the menu was walked with Down and closed" p_pauses down
menu
keys Down Escape
sleep 0.5
check "F2 opens the theme's save dialog after the menu was walked with Down" f2_asks
check "P pauses after that dialog closed" p_pauses dialog

# Start, Pause, Best scores, Sound, Initial level, Landing shadow, Keys, Style, Theme, Themes,
# Language; in it None is the last item.
menu
keys Down Down Down Down Down Down Down Down Down Down Down Right Up Return
sleep 0.8
check "P pauses after Language > None was chosen with Return" p_pauses none

# A window the menu opens keeps the keyboard: Themes, the tenth item.
themes_keep_keys() {
    local themes
    themes=$(timeout 5 xdotool search --sync --onlyvisible --name '^Themes$' | head -n 1)
    [ -n "$themes" ] || return 1
    sleep 0.5
    [ "$(xdotool getwindowfocus)" = "$themes" ] || return 1
    keys Escape
    sleep 0.5
    ! xdotool search --onlyvisible --name '^Themes$' >/dev/null
}
menu
keys Down Down Down Down Down Down Down Down Down Down Return
check "the Themes window chosen in the menu has the keyboard (Escape closes it)" themes_keep_keys
check "P pauses after the Themes window closed" p_pauses themes

keys Escape
check "Escape still closes the window" closed

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
