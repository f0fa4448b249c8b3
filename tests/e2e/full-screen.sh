#!/usr/bin/env bash
# Full screen on a 1920 x 1080 screen: F11 shows the default theme's 960 x 720 window at the
# largest scale that fits (1.5, 1440 x 1080), centred between two equal bands of the window
# colour, not at 1x in the middle; and the game still plays at that scale.
# Usage: full-screen.sh PATH/TO/stakkato [SCREENSHOT-FOLDER]
set -euo pipefail

exe=$(realpath "$1")
shots=${2:-}

STAKKATO_E2E_SCREEN=1920x1080x24
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

start --seed=3
xdotool key F11
sleep 0.3
# Xvfb has no window manager: do what one does for a window that asks for full screen.
xdotool windowmove "$wid" 0 0 windowsize "$wid" 1920 1080
sleep 0.8
eval "$(xdotool getwindowgeometry --shell "$wid")"
full() { [ "$WIDTH" = 1920 ] && [ "$HEIGHT" = 1080 ]; }
check "the window covers the screen (${WIDTH}x${HEIGHT})" full
import -window "$wid" "$work/full.png"
[ -n "$shots" ] && cp "$work/full.png" "$shots/full-screen-1920x1080.png"

# Debian's own interpreter, which python3-pil (scripts/install-deps) serves.
filled() {
    /usr/bin/python3 - "$work/full.png" <<'PY'
import sys
from PIL import Image

shot = Image.open(sys.argv[1]).convert("RGB")
w, h = shot.size
px = shot.load()
surround = px[2, h // 2]
fails = 0

def check(what, ok):
    global fails
    print(("ok   - " if ok else "FAIL - ") + what)
    fails += 0 if ok else 1

# The theme's window begins where the surround colour ends, along the middle row.
row = [px[x, h // 2] != surround for x in range(w)]
left = row.index(True)
right = w - row[::-1].index(True)
check(f"the theme is shown 1440 wide ({right - left}, from {left} to {right})",
      abs((right - left) - 1440) <= 2)
check(f"the bands beside it are equal ({left} and {w - right})", abs(left - (w - right)) <= 1)
column = [px[w // 2, y] == surround for y in (0, 1, h - 2, h - 1)]
check("the theme fills the screen's height (no band above or below)", not any(column))
sys.exit(1 if fails else 0)
PY
}
check "the theme fills the screen at the largest scale that fits" filled

# Still playing: a dropped figure changes the field's bottom rows (the field stands in the
# theme's middle third; its last rows end near 93 % of the height).
bottom() {
    import -window "$wid" "$work/shot.png"
    convert "$work/shot.png" -crop "300x60+810+940" +repage "$work/$1.png"
}
bottom before
xdotool key --delay 60 space
sleep 0.6
bottom dropped
differ() {
    local n
    n=$(compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>&1 || true)
    [ "${n%% *}" != "0" ]
}
check "a dropped figure lands at the bottom of the field" differ before dropped

xdotool key Escape
check "Escape closes the window" closed
echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
