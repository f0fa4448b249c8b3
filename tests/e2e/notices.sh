#!/usr/bin/env bash
# End-to-end test of what the game tells the player: the real program under Xvfb plays a game
# to its end, and the game-over notice is read off the screen (OCR with tesseract); then, with
# a PulseAudio server whose only output is a null sink, the program is heard playing.
# Usage: notices.sh PATH/TO/stakkato [SCREENSHOT-FOLDER]
# Installs tesseract and PulseAudio when they are missing.
set -euo pipefail

exe=$(realpath "$1")
shots=${2:-}
here=$(dirname "$0")
data=$(realpath "$here/../../data")

"$here/../../scripts/install-deps" tesseract-ocr tesseract-ocr-eng pulseaudio pulseaudio-utils

# shellcheck source=common.sh
source "$here/common.sh"

stop() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}
keys() { xdotool key --delay 40 "$@"; }
# The text on the window, read by OCR from a screenshot enlarged for the recogniser.
screen_text() {
    import -window "$wid" "$work/$1.png"
    convert "$work/$1.png" -resize 200% -colorspace Gray -negate "$work/$1-ocr.png"
    tesseract "$work/$1-ocr.png" - 2>/dev/null | tr '\n' ' '
}
says() { # a screenshot name and a phrase that OCR must find in it
    local text
    text=$(screen_text "$1")
    echo "     read: $text" | cut -c1-200
    grep -qi "$2" <<<"$text"
}
play_to_the_end() { # drops figures until the question for the name comes (the game is over)
    for _ in $(seq 1 40); do
        keys space space space space
        sleep 0.2
        if xdotool search --onlyvisible --name '^Best scores$' >/dev/null 2>&1; then
            return 0
        fi
    done
    return 1
}
answer_name() {
    local dialog
    dialog=$(xdotool search --onlyvisible --name '^Best scores$' | head -n 1)
    xdotool windowfocus --sync "$dialog" 2>/dev/null || true
    sleep 0.7 # keys in the first half second after the end do not reach the question
    # The question under the game-over notice, as the screen shows both.
    [ -n "$shots" ] && import -window root "$shots/name-entry-$name.png"
    keys Return
    sleep 0.5
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
}

# --- The game-over notice, in three shipped themes ----------------------------------------
printf '[Boot]\nSound=0\n' >"$XDG_CONFIG_HOME/boot.ini.tmp"
mkdir -p "$XDG_CONFIG_HOME/Stakkato"
mv "$XDG_CONFIG_HOME/boot.ini.tmp" "$XDG_CONFIG_HOME/Stakkato/boot.ini"
for theme in "$data/stakkato.ini" "$data/Themes/Woodwork.ini" "$data/Themes/Ocean.ini"; do
    name=$(basename "$theme" .ini)
    start --seed=3 "$theme"
    check "$name: the game ends and asks for a name" play_to_the_end
    answer_name
    sleep 0.3
    check "$name: the notice says the game is over" says "over-$name" "game over"
    check "$name: the notice names the next step" says "over-$name" "new game"
    [ -n "$shots" ] && cp "$work/over-$name.png" "$shots/notice-game-over-$name.png"
    keys Return # a new game, then pause it
    sleep 0.5
    keys p
    sleep 0.5
    check "$name: a paused game says so" says "paused-$name" "paused"
    [ -n "$shots" ] && cp "$work/paused-$name.png" "$shots/notice-paused-$name.png"
    stop
done

# --- Sound, heard by a PulseAudio server with a null sink --------------------------------
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export PULSE_SERVER="unix:$XDG_RUNTIME_DIR/pulse-native"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --disallow-exit \
    --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/pulse-native auth-anonymous=1" \
    --load="module-null-sink sink_name=silence" >"$work/pulse.log" 2>&1 &
pulse=$!
trap 'kill $pulse 2>/dev/null && wait $pulse; cleanup' EXIT
for _ in $(seq 1 50); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pulse_runs() { pactl info >/dev/null 2>&1; }
check "a PulseAudio server with a null sink runs" pulse_runs

heard() { # the program has a stream on the sink while it is played
    for _ in $(seq 1 30); do
        keys Left Right Up Left Right Up
        if pactl list sink-inputs 2>/dev/null | grep -qi 'stakkato\|JQXStakkatoApp'; then
            return 0
        fi
    done
    return 1
}
printf '[Boot]\nSound=1\n' >"$XDG_CONFIG_HOME/Stakkato/boot.ini"
start --seed=5
check "the program plays its sounds to the sound server" heard
keys m
sleep 1.5
silent() { # muted: no new stream comes while the player moves
    for _ in $(seq 1 10); do
        keys Left Right Up
        if pactl list sink-inputs 2>/dev/null | grep -q 'state: RUNNING'; then
            return 1
        fi
    done
    return 0
}
check "M switches the sound off" silent
check "the choice is kept in the settings file" grep -qx 'Sound=0' "$XDG_CONFIG_HOME/Stakkato/boot.ini"
stop

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
