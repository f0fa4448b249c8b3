#!/usr/bin/env bash
# End-to-end test of a see-through window colour on X11 (Xvfb, no compositor): starts the
# real program with a borderless theme whose window colour is see-through over a root window
# of a known colour, and checks on a screenshot of the whole screen that the root shows
# through the window colour while the field and the next box stay solid; that a drag on a
# hole reaches no window (clicks fall through) while a drag on the next box moves the
# borderless window; and that Escape closes it.
# Usage: see-through.sh PATH/TO/stakkato THEME-FILE
set -euo pipefail

exe=$(realpath "$1")
theme=$(realpath "$2")

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

"$exe" "$theme" --seed=7 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stakkato$' | head -n 1)
xdotool windowfocus --sync "$wid" 2>/dev/null || true

# ImageMagick's display sets the root window's picture (its exit status says nothing useful).
# Set while the program runs: the X server resets itself, root included, when its last client
# leaves.
root=20C040
convert -size 16x16 "xc:#$root" "$work/root.png"
timeout 10 display -window root "$work/root.png" || true
sleep 1

place() { # the window's place on the screen as "X Y"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    echo "$X $Y"
}
read -r wx wy <<<"$(place)"
import -window root "$work/screen.png"
pixel() { # window coordinates: the screen's colour there as RRGGBB
    convert "$work/screen.png" -format "%[hex:u.p{$((wx + $1)),$((wy + $2))}]" info:
}
shows_root() { # window coordinates
    local got
    got=$(pixel "$1" "$2")
    [ "$got" = "$root" ] || { echo "     (at $1,$2 the screen is $got)"; return 1; }
}
solid() { ! shows_root "$1" "$2" >/dev/null; }
root_shown() { [ "$(convert "$work/screen.png" -format '%[hex:u.p{2,2}]' info:)" = "$root" ]; }

check "the root window shows its colour beside the window" root_shown

# The default layout: the field's frame at (32, 32) and the next box's at (678, 66), at the
# default cell size of 32; the window is 948 x 711.
check "the root shows through the window colour (top left)" shows_root 5 5
check "the root shows through the window colour (bottom right)" shows_root 940 700
check "the root shows through the window colour (between the boxes)" shows_root 660 300
check "the field stays solid" solid 330 300
check "the field's frame stays solid" solid 313 35
check "the next box stays solid" solid 700 150

drag() { # from window coordinates, by 60 pixels to the right and 40 down
    xdotool mousemove --window "$wid" "$1" "$2" mousedown 1
    xdotool mousemove_relative --sync 30 20 mousemove_relative --sync 30 20 mouseup 1
    sleep 0.5
}
stayed() {
    local nx ny
    read -r nx ny <<<"$(place)"
    [ "$nx $ny" = "$wx $wy" ] || { echo "     (the window moved to $nx,$ny)"; return 1; }
}
moved() { # to the right and down, the way it was dragged
    local nx ny
    read -r nx ny <<<"$(place)"
    [ "$nx" -gt "$wx" ] && [ "$ny" -gt "$wy" ] || { echo "     (the window is at $nx,$ny)"; return 1; }
}
drag 5 300
check "a drag on a hole falls through: the window stays" stayed
drag 700 150
check "a drag on the next box moves the borderless window" moved

xdotool key Escape
check "Escape closes the borderless window" closed

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
