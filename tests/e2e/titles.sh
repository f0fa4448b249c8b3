#!/usr/bin/env bash
# End-to-end test of the window titles the window manager is given: the real program under
# Xvfb, its main window and the background generator, read with xprop (the UTF-8 name and the
# old one). Qt must not append anything to them.
# Usage: titles.sh PATH/TO/stakkato
set -euo pipefail

exe=$(realpath "$1")

# shellcheck source=common.sh
source "$(dirname "$0")/common.sh"

# A window's _NET_WM_NAME and WM_NAME, each exactly the given title.
named() {
    local net old
    net=$(xprop -id "$1" _NET_WM_NAME | sed -n 's/^_NET_WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p')
    old=$(xprop -id "$1" WM_NAME | sed -n 's/^WM_NAME([A-Z0-9_]*) = "\(.*\)"$/\1/p')
    echo "     _NET_WM_NAME: $net; WM_NAME: $old"
    [ "$net" = "$2" ] && [ "$old" = "$2" ]
}

start
check "the main window is titled Stakkato" named "$wid" "Stakkato"
xdotool key ctrl+F1 # the background generator
generator=$(timeout 10 xdotool search --sync --onlyvisible --name '^Background generator' | head -n 1)
check "the background generator opens" test -n "$generator"
check "the generator is titled Background generator, nothing appended" \
    named "$generator" "Background generator"
check "the main window is still titled Stakkato" named "$wid" "Stakkato"

echo "$passes passed, $failures failed"
[ "$failures" = 0 ]
