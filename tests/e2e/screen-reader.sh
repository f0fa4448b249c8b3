#!/usr/bin/env bash
# End-to-end test with a real assistive-technology client: the program under Xvfb on a session
# bus and an AT-SPI bus of the test's own, and a pyatspi client (screen-reader.py) that walks
# the main window's accessible tree, finds every button and value by name and the field in
# words, plays by pressing Drop through its accessible action and hears the game-over
# announcement. Skipped (status 77) only when the AT-SPI bus cannot start at all.
# Usage: screen-reader.sh PATH/TO/stakkato
set -euo pipefail

exe=$(realpath "$1")
here=$(dirname "$0")

"$here/../../scripts/install-deps" at-spi2-core python3-pyatspi python3-gi gir1.2-atspi-2.0 dbus

# A session bus of our own, so nothing of the machine's desktop answers.
if [ -z "${STAKKATO_E2E_SESSION:-}" ]; then
    exec env STAKKATO_E2E_SESSION=1 dbus-run-session -- "$0" "$@"
fi

# shellcheck source=common.sh
source "$here/common.sh"

launcher=""
for l in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$l" ] && launcher=$l && break
done
if [ -z "$launcher" ]; then
    echo "SKIP - no AT-SPI bus launcher is installed: the accessibility bus cannot start"
    exit 77
fi
"$launcher" --launch-immediately &
bus_pid=$!
trap 'kill "$bus_pid" 2>/dev/null || true; cleanup' EXIT
up=""
for _ in $(seq 1 50); do
    if dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1; then
        up=1
        break
    fi
    sleep 0.1
done
if [ -z "$up" ]; then
    echo "SKIP - the AT-SPI bus did not start: no accessibility bus to test with"
    exit 77
fi

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start --seed=5 "$(realpath "$here/../../data/stakkato.ini")"
status=0
/usr/bin/python3 "$here/screen-reader.py" || status=$?
[ "$status" = 2 ] && echo "     the program did not show on the accessibility bus"
exit "$status"
