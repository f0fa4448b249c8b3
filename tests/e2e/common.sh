# What the end-to-end scripts share: a display of their own, a work folder removed at the end
# (with the program they started), the settings folder inside it, waiting for the program to
# close, starting the program and waiting for its window, and counted checks.
# A script that needs a larger screen sets STAKKATO_E2E_SCREEN first.
# Sourced by a script as its first step, with the script's arguments.

if [ -z "${STAKKATO_E2E_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 ${STAKKATO_E2E_SCREEN:-1280x1024x24}" env STAKKATO_E2E_DISPLAY=1 "$0" "$@"
fi

work=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
# The player's data (kept replays, own themes) stays in the work folder too.
export XDG_DATA_HOME="$work/data"
mkdir -p "$XDG_DATA_HOME"
closed() { # the program started as $pid ends by itself, with status 0, within 5 seconds
    local watchdog status=0
    (sleep 5 && kill "$pid" 2>/dev/null) &
    watchdog=$!
    wait "$pid" || status=$?
    kill "$watchdog" 2>/dev/null || true
    pid=""
    [ "$status" = 0 ]
}
start() { # starts "$exe" (set by the script) with the given arguments and waits for its window
    "$exe" "$@" &
    pid=$!
    wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Stakkato$' | head -n 1)
    xdotool windowfocus --sync "$wid" 2>/dev/null || true
    sleep 0.5
}

# shellcheck source=checks.sh
source "$(dirname "${BASH_SOURCE[0]}")/checks.sh"
