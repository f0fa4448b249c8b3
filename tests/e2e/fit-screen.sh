#!/usr/bin/env bash
# A theme larger than the screen: the Giant theme (1876 x 1415) on a 1366 x 768 screen. The
# window is shown scaled down as a whole, lies entirely on the screen, and still plays: a
# dropped figure lands at the bottom of the field.
# Usage: fit-screen.sh PATH/TO/stakkato PATH/TO/Giant.ini [SCREENSHOT-FOLDER]
set -euo pipefail

exe=$(realpath "$1")
theme=$(realpath "$2")
shots=${3:-}

STAKKATO_E2E_SCREEN=1366x768x24
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

"$exe" --seed=3 "$theme" 2>>"$work/stderr" &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stakkato$' | head -n 1)
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.6
eval "$(xdotool getwindowgeometry --shell "$wid")"

on_screen() { [ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1366 ] && [ $((Y + HEIGHT)) -le 768 ]; }
scaled_down() { [ "$WIDTH" -lt 1876 ] && [ "$HEIGHT" -lt 1415 ]; }
# One scale for both sides: the shown window keeps the theme's shape (within a pixel).
same_shape() { [ $((WIDTH * 1415 / 1876 - HEIGHT)) -ge -1 ] && [ $((WIDTH * 1415 / 1876 - HEIGHT)) -le 1 ]; }
check "the whole window is on the screen (${WIDTH}x${HEIGHT} at $X,$Y)" on_screen
check "the window is scaled down from the theme's 1876 x 1415" scaled_down
check "the window keeps the theme's shape" same_shape

# The bottom rows of the field: the field is centred in the theme (x 618..1258 of 1876,
# its last row ends near y 1347 of 1415).
bottom() {
    import -window "$wid" "$work/full-$1.png"
    convert "$work/full-$1.png" -crop "$((WIDTH * 30 / 100))x$((HEIGHT * 8 / 100))+$((WIDTH * 35 / 100))+$((HEIGHT * 87 / 100))" +repage "$work/$1.png"
}
differ() {
    local n
    n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [ "${n%% *}" != "0" ]
}
same() { ! differ "$1" "$2"; }

bottom before1
sleep 0.5
bottom before2
check "the field's bottom stays empty while the figure falls" same before1 before2
xdotool key --delay 60 space
sleep 0.6
bottom dropped
check "a dropped figure lands at the bottom of the shown field" differ before2 dropped
[ -n "$shots" ] && cp "$work/full-dropped.png" "$shots/giant-1366x768.png"

xdotool key Escape
check "Escape closes the window" closed
echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
