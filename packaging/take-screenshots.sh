#!/usr/bin/env bash
# Takes the screenshots of the shipped themes under Xvfb.
#   take-screenshots.sh BUILD-FOLDER            the metainfo screenshots in packaging/screenshots
#   take-screenshots.sh --sheet BUILD-FOLDER    a contact sheet of every shipped theme in
#                                               docs/theme-sheet.jpg (not installed)
# The program runs from the build folder, which holds a copy of data/. Needs xvfb-run, xdotool
# and ImageMagick (import, montage).
set -euo pipefail
sheet=0
if [ "${1:-}" = "--sheet" ]; then
    sheet=1
    shift
fi
if [ -z "${STAKKATO_XVFB:-}" ]; then
    exec xvfb-run -a -s "-screen 0 2000x1600x24" env STAKKATO_XVFB=1 STAKKATO_SHEET=$sheet "$0" "$@"
fi
sheet=${STAKKATO_SHEET:-$sheet}
build=$(realpath "$1")
repo=$(cd "$(dirname "$0")/.." && pwd)
exe=$build/stakkato
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/config

# shot THEME OUT [KEYS...]: starts the program with THEME, plays the keys, saves the window.
shot() {
    local theme=$1 out=$2
    shift 2
    rm -rf "$XDG_CONFIG_HOME"
    "$exe" --seed=7 "$theme" &
    local pid=$!
    local wid
    wid=$(timeout 20 xdotool search --sync --onlyvisible --class '^JQXStakkatoApp$' | head -n 1)
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
    [ $# -gt 0 ] && xdotool key --delay 120 "$@"
    sleep 0.3
    # Taken in play: a paused game would show its notice over the field.
    import -window "$wid" "$out"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# A few figures dropped on the left, so that the field is not empty and the walking person,
# who starts on the right, is not buried.
play=(Left Left Left Left space Left Left Left Left Up space Left Left Up Up space Left space)

if [ $sheet = 0 ]; then
    out=$repo/packaging/screenshots
    mkdir -p "$out"
    shot "$build/stakkato.ini" "$out/default.png" "${play[@]}"
    picks=()
    for t in Themes/Aurora 40/Candy 24/Terminal Themes/Woodwork; do
        [ -f "$build/$t.ini" ] || continue
        shot "$build/$t.ini" "$work/$(basename "$t").png" "${play[@]}"
        picks+=("$work/$(basename "$t").png")
    done
    [ ${#picks[@]} -gt 0 ] &&
        montage "${picks[@]}" -geometry 800x600+8+8 -tile 2x -background '#202020' "$out/themes.png"
    exit 0
fi

mkdir -p "$repo/docs"
tiles=()
for theme in "$build"/{16,24,32,40,48,56,64,Themes}/*.ini "$build/stakkato.ini"; do
    [ -f "$theme" ] || continue
    name=${theme#"$build"/}
    name=${name%.ini}
    png="$work/$(echo "$name" | tr / _).png"
    shot "$theme" "$png" "${play[@]}"
    tiles+=(-label "$name" "$png")
done
montage "${tiles[@]}" -geometry 400x300+6+6 -tile 4x -font DejaVu-Sans -pointsize 16 -background '#303030' \
    -fill white -quality 85 "$repo/docs/theme-sheet.jpg"
