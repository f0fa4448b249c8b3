#!/usr/bin/env bash
# End-to-end test of a timed mode and the history: the real program under Xvfb plays an ultra
# game (its clock shortened to a few seconds for the test) to its end; the game-over notice is
# read off the screen by OCR and must name Ultra and the score the score table kept; then the
# statistics window opens with Ctrl+Shift+I and its charts are found on the screen.
# Usage: ultra.sh PATH/TO/stakkato [SCREENSHOT-FOLDER]
# Installs tesseract when it is missing.
set -euo pipefail

exe=$(realpath "$1")
shots=${2:-}
here=$(dirname "$0")

"$here/../../scripts/install-deps" tesseract-ocr tesseract-ocr-eng

# shellcheck source=common.sh
source "$here/common.sh"

export XDG_DATA_HOME="$work/data"
export STAKKATO_ULTRA_MS=6000
keys() { xdotool key --delay 60 "$@"; }
# The text of a window, read by OCR from a screenshot enlarged for the recogniser.
screen_text() { # WINDOW NAME
    import -window "$1" "$work/$2.png"
    convert "$work/$2.png" -resize 200% -colorspace Gray -negate "$work/$2-ocr.png"
    tesseract "$work/$2-ocr.png" - 2>/dev/null | tr '\n' ' '
}
says() { # WINDOW NAME PHRASE: OCR finds the phrase in the window
    local text
    text=$(screen_text "$1" "$2")
    echo "     read: $text" | cut -c1-240
    grep -qi -- "$3" <<<"$text"
}
ended() { # the question for the name comes once the time is up (the game scored)
    timeout 30 xdotool search --sync --onlyvisible --name '^Best scores$' >/dev/null
}
stored_score() { # the score of the first ultra entry of the score table
    sed -n 's/^Entry1=[0-9]*,\([0-9]*\),.*/\1/p' "$XDG_CONFIG_HOME/Stakkato/scores.ini" |
        tail -n 1
}

mkdir -p "$XDG_CONFIG_HOME/Stakkato"
printf '[Boot]\nSound=0\n[Options]\nMode=Ultra\n' >"$XDG_CONFIG_HOME/Stakkato/boot.ini"
start --seed=3
keys Left # the first game waits for a key
for _ in 1 2 3; do
    keys space
    sleep 0.4
done
check "the ultra game ends when its time is up" ended
dialog=$(xdotool search --onlyvisible --name '^Best scores$' | head -n 1)
xdotool windowfocus --sync "$dialog" 2>/dev/null || true
sleep 0.7 # keys in the first half second after the end do not reach the question
keys Return
sleep 0.8
xdotool windowfocus --sync "$wid" 2>/dev/null || true
score=$(stored_score)
echo "     the score table kept: ${score:-nothing}"
has_score() { [ -n "$score" ] && [ "$score" -gt 0 ]; }
check "the score table has an ultra page with the game" has_score
check "the notice names Ultra" says "$wid" over "ultra"
check "the notice gives the score" says "$wid" over "score: $score"
[ -n "$shots" ] && cp "$work/over.png" "$shots/notice-ultra.png"

stats_window() {
    keys ctrl+shift+i
    stats=$(timeout 10 xdotool search --sync --onlyvisible --name '^Statistics$' | head -n 1)
    [ -n "$stats" ]
}
check "Ctrl+Shift+I opens the statistics window" stats_window
sleep 1
check "the statistics window shows the score chart" says "$stats" stats "score per game"
check "the statistics window shows how games ended" says "$stats" stats "how games ended"
check "the totals count the game played" says "$stats" stats "games: 1"
[ -n "$shots" ] && cp "$work/stats.png" "$shots/statistics-carbon.png"
if [ -n "$shots" ]; then
    # The visual style before Carbon, Paper (a light one), reaches the open statistics window.
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    keys KP_Subtract
    sleep 1
    import -window "$stats" "$shots/statistics-paper.png"
fi
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.3
keys Escape
check "Escape still closes the window" closed

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
