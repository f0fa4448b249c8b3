#!/usr/bin/env bash
# End-to-end test of a picture theme: starts the real program under Xvfb with the theme of
# tests/data/picture-theme (its pictures made here) and checks on screenshots that the
# background, a skinned button, a painted button, a caption with a contour and a value drawn
# with digit pictures are where the theme puts them, and that the mouse changes the buttons'
# pictures.
# Usage: picture.sh PATH/TO/stakkato THEME-FOLDER [SCREENSHOT-FILE]
set -euo pipefail

exe=$(realpath "$1")
source_theme=$(realpath "$2")
screenshot=${3:-}

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# --- The theme and its pictures -----------------------------------------------------------
theme="$work/theme"
mkdir -p "$theme"
cp "$source_theme/picture.ini" "$theme/"
picture() { # size, colour, file name
    convert -size "$1" "xc:$2" "PNG24:$theme/$3"
}
picture 948x711 'rgb(16,32,128)' background.png
convert -size 64x64 pattern:checkerboard "PNG24:$theme/texture.png"
picture 120x30 'rgb(32,192,32)' start1.png
picture 120x30 'rgb(224,224,32)' start2.png
picture 120x30 'rgb(192,32,32)' start3.png
for d in 0 1 2 3 4 5 6 7 8 9; do
    picture 14x20 "rgb($((20 * d)),200,$((255 - 20 * d)))" "digit$d.png"
done

# --- Screenshots and pixels ---------------------------------------------------------------
shot() { import -window "$wid" "$work/$1.png"; }
pixel() { # screenshot, x, y: the colour as RRGGBB
    convert "$work/$1.png" -format "%[hex:u.p{$2,$3}]" info:
}
is_colour() { # screenshot, x, y, RRGGBB
    local got
    got=$(pixel "$1" "$2" "$3")
    [ "$got" = "$4" ] || { echo "     ($1 at $2,$3 is $got, not $4)"; return 1; }
}
mostly() { # screenshot, x, y, channel (r, g or b): that channel is far above the other two
    local hex r g b
    hex=$(pixel "$1" "$2" "$3")
    r=$((16#${hex:0:2})) g=$((16#${hex:2:2})) b=$((16#${hex:4:2}))
    local ok=1
    case $4 in
    r) [ $r -gt $((g + 60)) ] && [ $r -gt $((b + 60)) ] || ok=0 ;;
    g) [ $g -gt $((r + 60)) ] && [ $g -gt $((b + 60)) ] || ok=0 ;;
    b) [ $b -gt $((r + 50)) ] && [ $b -gt $((g + 50)) ] || ok=0 ;;
    esac
    [ $ok = 1 ] || { echo "     ($1 at $2,$3 is $hex)"; return 1; }
}
has_colour() { # screenshot, geometry WxH+X+Y, RRGGBB: some pixel there has that colour
    local share
    share=$(convert "$work/$1.png" -crop "$2" +repage -fill black +opaque "#$3" \
        -fill white -opaque "#$3" -format '%[fx:mean]' info:)
    [ "$share" != "0" ]
}
hover() { xdotool mousemove --window "$wid" "$1" "$2"; }
seen() { # screenshot name, then a check on it: retried on new screenshots for a few seconds
    local name=$1
    shift
    for _ in $(seq 1 15); do
        shot "$name"
        "$1" "$name" "${@:2}" >/dev/null && return 0
        sleep 0.3
    done
    "$1" "$name" "${@:2}"
}

# Not the first start, whose game waits under its hint with the pause button down.
mkdir -p "$XDG_CONFIG_HOME/Stakkato"
: >"$XDG_CONFIG_HOME/Stakkato/boot.ini"
"$exe" "$theme/picture.ini" --seed=7 &
pid=$!
wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stakkato$' | head -n 1)
xdotool windowfocus --sync "$wid" 2>/dev/null || true
hover 5 700

# The default layout: the start button at (709, 376), the pause button 36 pixels lower.
start_x=769 start_y=391 pause_x=713 pause_y=428
check "the start button shows its normal picture" seen start is_colour $start_x $start_y 20C020
[ -n "$screenshot" ] && cp "$work/start.png" "$screenshot"
check "the background picture shows behind everything" mostly start 5 5 b
check "the next box shows its own gradient" mostly start 682 70 r
check "the painted pause button shows its normal state" mostly start $pause_x $pause_y r
check "the score caption is painted with its contour" has_colour start 120x40+55+35 FF8000
check "the score is drawn with the picture of 0" is_colour start 67 110 00C8FF

hover $start_x $start_y
check "under the mouse the start button shows its second picture" \
    seen start_hot is_colour $start_x $start_y E0E020
xdotool mousedown 1
check "pressed, it shows its third picture" seen start_down is_colour $start_x $start_y C02020
xdotool mouseup 1
check "released, it shows the second picture again" \
    seen start_up is_colour $start_x $start_y E0E020
hover 5 700
check "the mouse gone, it shows the first picture" \
    seen start_left is_colour $start_x $start_y 20C020

hover 780 $pause_y
check "under the mouse the painted pause button shows its second state" \
    seen pause_hot mostly $pause_x $pause_y g
xdotool mousedown 1
check "pressed, it shows its third state" seen pause_down mostly $pause_x $pause_y b
xdotool mouseup 1
sleep 0.5
shot paused1
sleep 1.2
shot paused2
same() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>/dev/null; }
check "its click paused the game" same paused1 paused2

xdotool key Escape
check "Escape closes the window" closed

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
