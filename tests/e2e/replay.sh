#!/usr/bin/env bash
# End-to-end test of replays: the real program under Xvfb plays a game to its end, its replay
# is opened from the score table and watched at 8x to the end, and the same final score and
# "Verified" are read off the screen (OCR with tesseract).
# Usage: replay.sh PATH/TO/stakkato [SCREENSHOT-FOLDER]
# Installs tesseract when it is missing.
set -euo pipefail

exe=$(realpath "$1")
shots=${2:-}
here=$(dirname "$0")

"$here/../../scripts/install-deps" tesseract-ocr tesseract-ocr-eng

# shellcheck source=common.sh
source "$here/common.sh"

keys() { xdotool key --delay 60 "$@"; }
# The text on the window, read by OCR from a screenshot enlarged for the recogniser.
screen_text() {
    import -window "$wid" "$work/$1.png"
    convert "$work/$1.png" -resize 200% -colorspace Gray -negate "$work/$1-ocr.png"
    tesseract "$work/$1-ocr.png" - --psm 11 2>/dev/null | tr '\n' ' '
}
# The bar alone: in the default theme (960 x 720) the field's top is 320 x 72 at 320, 40.
bar_text() {
    import -window "$wid" "$work/$1.png"
    convert "$work/$1.png" -crop 320x72+320+40 +repage -resize 300% -colorspace Gray \
        "$work/$1-ocr.png"
    tesseract "$work/$1-ocr.png" - --psm 6 2>/dev/null | tr '\n' ' '
}
bar_says() {
    local text
    text=$(bar_text "$1")
    echo "     read: $text" | cut -c1-300
    grep -qi -- "$2" <<<"$text"
}
says() { # a screenshot name and a phrase that OCR must find in it
    local text
    text=$(screen_text "$1")
    echo "     read: $text" | cut -c1-300
    grep -qi -- "$2" <<<"$text"
}
scores_window() { xdotool search --onlyvisible --name '^Best scores$' 2>/dev/null | head -n 1; }
play_to_the_end() { # drops figures, not too fast, until the question for the name comes
    for i in $(seq 1 120); do
        if [ $((i % 2)) = 0 ]; then keys Left space; else keys Right Right space; fi
        sleep 1
        [ -n "$(scores_window)" ] && return 0
    done
    return 1
}
answer_name() {
    local dialog
    dialog=$(scores_window)
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    sleep 0.7 # keys in the first half second after the end do not reach the question
    keys Return
    sleep 0.5
    [ -z "$(scores_window)" ]
}
kept() { ls "$XDG_DATA_HOME/Stakkato/Replays/"*.stakkato-replay 2>/dev/null | head -n 1; }
# The score of the game as the kept replay's name says it ("... score N.stakkato-replay").
kept_score() { basename "$(kept)" .stakkato-replay | sed 's/.* score //'; }

printf '[Boot]\nSound=0\n' >"$XDG_CONFIG_HOME/boot.ini.tmp"
mkdir -p "$XDG_CONFIG_HOME/Stakkato"
mv "$XDG_CONFIG_HOME/boot.ini.tmp" "$XDG_CONFIG_HOME/Stakkato/boot.ini"

start --seed=33
keys Left
sleep 0.3
check "a game is played to its end" play_to_the_end
check "the name for the score table is answered" answer_name
sleep 0.5
check "the finished game's replay is kept, named by its score" test -n "$(kept)"
score=$(kept_score)
echo "     the game scored $score"
import -window "$wid" "$work/played.png"

# The score table holds the one entry: a click chooses it, Enter watches its replay.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
keys ctrl+h
table=$(timeout 10 xdotool search --sync --onlyvisible --name '^Best scores$' | head -n 1)
xdotool windowfocus --sync "$table" 2>/dev/null || true
sleep 0.5
xdotool mousemove --window "$table" 60 70 click 1
sleep 0.3
keys Return
sleep 0.5
check "Enter on the entry closes the score table" test -z "$(scores_window)"
xdotool windowfocus --sync "$wid" 2>/dev/null || true
# Right makes the replay faster: 2x, 4x, 8x.
keys Right Right Right
sleep 0.3
check "the bar shows the speed 8x" bar_says speed "8x"
watched_to_the_end() { # the game-over notice of the watched game, with the game's score
    for i in $(seq 1 20); do
        says "watched$i" "score: $score" && return 0
        sleep 1
    done
    return 1
}
check "watched to its end, the replay reaches the game's score" watched_to_the_end
check "the replay says it is verified" bar_says watched2 "Verified"
[ -n "$shots" ] && cp "$work/watched2.png" "$shots/stakkato-replay.png"
check "the score table holds only the played game" \
    test "$(grep -c '^Entry' "$XDG_CONFIG_HOME/Stakkato/scores.ini")" = 1

keys Escape
check "Escape closes the window" closed

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
