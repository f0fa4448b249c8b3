#!/usr/bin/env bash
# End-to-end test of a player's language: the real program under Xvfb with the shipped German
# language file. The main window's menu, the background generator (its menu and a tool tip)
# and a file dialog are read off the screen by OCR, and no common English word of a desktop
# program may be among what is read.
# Usage: german.sh PATH/TO/stakkato [SCREENSHOT-FOLDER]
# Installs tesseract with its English and German data when they are missing.
set -euo pipefail

exe=$(realpath "$1")
shots=${2:-}
here=$(dirname "$0")
data=$(realpath "$here/../../data")

"$here/../../scripts/install-deps" tesseract-ocr tesseract-ocr-eng tesseract-ocr-deu

# shellcheck source=common.sh
source "$here/common.sh"

# Words and phrases of the English desktop that a German player must not meet: our own texts
# and those of Qt's dialogs.
english=("File" "Files" "Open" "Save" "Cancel" "Look in" "Folder" "Refresh" "Width" "Height"
    "Color" "Colour" "Copy" "Paste" "Magnify" "Texture" "Picture" "Settings" "Background"
    "generator" "Directory" "Back" "Forward" "Parent" "Detail" "View" "Create" "Choose"
    "Restart" "Theme" "Language" "Tools" "Style" "Close" "Minimize" "Keys" "Sound" "Level")

keys() { xdotool key --delay 60 "$@"; }
window_named() { timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
# The text in a part of the screen (WIDTHxHEIGHT+X+Y), read by OCR from a screenshot enlarged
# for the recogniser; "dark" turns light text on dark (the default style) into dark on light;
# the last argument is tesseract's page layout (11: scattered words, 6: a block, 7: a line).
screen_text() {
    local negate=()
    [ "$3" = dark ] && negate=(-negate)
    import -window root -crop "$2" +repage "$work/$1.png"
    convert "$work/$1.png" -resize 300% -colorspace Gray "${negate[@]}" "$work/$1-ocr.png"
    tesseract "$work/$1-ocr.png" - -l deu+eng --psm "$4" 2>/dev/null | tr '\n' ' '
    [ -n "$shots" ] && cp "$work/$1.png" "$shots/german-$1.png"
    return 0
}
reads() { # a screenshot name and a German word that OCR must find (the reading works)
    grep -qi "$2" <<<"$(cat "$work/$1.txt")"
}
no_english() { # a screenshot name: none of the English words is on the screen
    local text found=()
    text=$(cat "$work/$1.txt")
    for w in "${english[@]}"; do
        grep -qw -- "$w" <<<"$text" && found+=("$w")
    done
    [ ${#found[@]} -eq 0 ] || { echo "     English on screen: ${found[*]}"; return 1; }
}
popup_at() { # the geometry (WxH+X+Y) of the visible window whose top left corner is at X, Y
    local w
    for w in $(xdotool search --onlyvisible --name '.*' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w" 2>/dev/null)" || continue
        if [ "$X" -eq "$1" ] && [ "$Y" -eq "$2" ] && [ "$WIDTH" -lt 800 ]; then
            echo "${WIDTH}x${HEIGHT}+$X+$Y"
            return 0
        fi
    done
    echo "400x400+$1+$2" # not found: the place where it should be
}
shoot() { # as screen_text: takes and reads a screenshot
    screen_text "$@" >"$work/$1.txt"
    echo "     read: $(cut -c1-200 "$work/$1.txt")"
}

mkdir -p "$XDG_CONFIG_HOME/Stakkato" "$work/empty"
printf '[Boot]\nSound=0\n' >"$XDG_CONFIG_HOME/Stakkato/boot.ini"
# File dialogs start in the working folder: an empty one, so no file name is read.
cd "$work/empty"
"$exe" "$data/stakkato.ini" "$data/Languages/Deutsch.ini" &
pid=$!
wid=$(window_named '^Stakkato$')
xdotool windowfocus --sync "$wid" 2>/dev/null || true
sleep 0.5

# The main window's menu, opened with the right mouse button, and its Tools submenu.
eval "$(xdotool getwindowgeometry --shell "$wid")"
xdotool mousemove $((X + 20)) $((Y + 20)) click 3
sleep 0.8
shoot menu "$(popup_at $((X + 20)) $((Y + 20)))" dark 11
check "the menu is read in German" reads menu "Sprache"
check "the menu shows no English word" no_english menu
keys Escape
sleep 0.3

# The background generator, its popup menu and a tool tip.
xdotool windowfocus --sync "$wid" 2>/dev/null || true
keys ctrl+F1
gen=$(window_named '^Hintergrundgenerator$')
check "the generator opens under its German title" test -n "$gen"
xdotool windowfocus --sync "$gen" 2>/dev/null || true
eval "$(xdotool getwindowgeometry --shell "$gen")"
xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT / 2)) click 3
sleep 0.8
shoot generator-menu "$(popup_at $((X + WIDTH / 2)) $((Y + HEIGHT / 2)))" dark 11
check "the generator's menu is read in German" reads generator-menu "Textur"
check "the generator's menu shows no English word" no_english generator-menu
keys Escape
sleep 0.3
# The first tool bar button's tool tip: its hint and its help.
xdotool mousemove $((X + 14)) $((Y + 14))
sleep 0.3
xdotool mousemove $((X + 15)) $((Y + 15))
sleep 2
shoot tool-tip "640x40+$X+$((Y + 29))" light 6
check "a tool tip is read in German" reads tool-tip "Speicher"
check "the tool tip shows no English word" no_english tool-tip

# A file dialog of the generator (Shift+O: open its settings).
xdotool windowfocus --sync "$gen" 2>/dev/null || true
keys shift+o
dialog=$(window_named '^Generatoreinstellungen öffnen$')
check "the file dialog has its German title" test -n "$dialog"
eval "$(xdotool getwindowgeometry --shell "$dialog")"
shoot file-dialog "${WIDTH}x${HEIGHT}+$X+$Y" dark 11
check "the file dialog is read in German" reads file-dialog "Dateiname"
check "the file dialog shows no English word" no_english file-dialog
# Its Cancel button, read alone beside its icon (bottom right).
shoot cancel "75x24+$((X + WIDTH - 86))+$((Y + HEIGHT - 35))" dark 7
check "the file dialog's Cancel button is German" reads cancel "Abbrechen"
check "the Cancel button is not English" no_english cancel
keys Escape

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
