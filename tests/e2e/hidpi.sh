#!/usr/bin/env bash
# Scaled screens: starts the real program under Xvfb at QT_SCALE_FACTOR 1, 1.5 and 2 with the
# same seed, takes a picture of its window at each, and compares them: the window keeps the
# theme's layout in logical pixels, and at 2 the pictures (background, cells) are each pixel
# doubled, not smoothed, while widget text is drawn at full resolution.
# Usage: hidpi.sh PATH/TO/stakkato [SCREENSHOT-FOLDER]
set -euo pipefail

exe=$(realpath "$1")
shots=${2:-}

STAKKATO_E2E_SCREEN=2400x1800x24
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

shoot() { # scale, picture name: the window soon after start, before the first figure lands
    QT_SCALE_FACTOR=$1 "$exe" --seed=7 2>>"$work/stderr" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stakkato$' | head -n 1)
    sleep 0.4
    import -window "$wid" "$work/$2.png"
    kill -TERM "$pid"
    wait "$pid"
    pid=""
}

shoot 1 s1
shoot 1.5 s15
shoot 2 s2
[ -n "$shots" ] && cp "$work"/s1.png "$work"/s15.png "$work"/s2.png "$shots/"

# Debian's own interpreter, which python3-pil (scripts/install-deps) serves.
/usr/bin/python3 - "$work" <<'PY'
import sys
from PIL import Image

work = sys.argv[1]
s1 = Image.open(f"{work}/s1.png").convert("RGB")
s15 = Image.open(f"{work}/s15.png").convert("RGB")
s2 = Image.open(f"{work}/s2.png").convert("RGB")
w, h = s1.size
fails = 0

def check(what, ok):
    global fails
    print(("ok   - " if ok else "FAIL - ") + what)
    fails += 0 if ok else 1

check(f"scale 1.5 keeps the layout: {s15.size} is 1.5 x {s1.size}",
      s15.size == (round(w * 1.5), round(h * 1.5)))
check(f"scale 2 keeps the layout: {s2.size} is 2 x {s1.size}", s2.size == (2 * w, 2 * h))

a, b = s1.load(), s2.load()
same = uniform = 0
for y in range(h):
    for x in range(w):
        block = {b[2 * x, 2 * y], b[2 * x + 1, 2 * y], b[2 * x, 2 * y + 1], b[2 * x + 1, 2 * y + 1]}
        if len(block) == 1:
            uniform += 1
            if a[x, y] in block:
                same += 1
n = w * h
# The falling figure may stand a row apart and text is finer; everything else is the scale-1
# picture with each pixel doubled.
check(f"scale 2 doubles the pixels of scale 1 ({same / n:.1%} of pixels)", same / n > 0.95)
check(f"scale 2 draws some detail finer than 2 x 2 (text: {1 - uniform / n:.2%} of blocks)",
      uniform < n)

# At 1.5 pictures are scaled by nearest pixel: every colour at 1.5 is one that scale 1 has
# (smoothing would mix new colours at every edge).
c = s15.load()
colours1 = set(s1.getdata())
sw, sh = s15.size
new = sum(1 for y in range(sh) for x in range(sw) if c[x, y] not in colours1)
check(f"scale 1.5 adds few colours of its own ({new / (sw * sh):.2%} of pixels, text only)",
      new / (sw * sh) < 0.02)
sys.exit(1 if fails else 0)
PY
status=$?
if grep -qi 'position\|geometry' "$work/stderr"; then
    cat "$work/stderr"
    exit 1
fi
exit $status
