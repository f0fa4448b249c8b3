# Shared by the packaging tests: starts an installed program under Xvfb and checks that it
# found its data folder. Source it, then call check_installed_start ROOT PREFIX [BINDIR], where
# the program is ROOT/PREFIX/BINDIR/stakkato (BINDIR is bin unless given) and its data
# ROOT/PREFIX/share/stakkato.

fail() {
    echo "FAIL - $*"
    exit 1
}

# The window size the installed default theme asks for.
theme_size() {
    local theme=$1
    w=$(sed -n 's/^ClientWidth=\([0-9]*\).*/\1/p' "$theme" | head -n 1)
    h=$(sed -n 's/^ClientHeight=\([0-9]*\).*/\1/p' "$theme" | head -n 1)
    [ -n "$w" ] && [ -n "$h" ] || fail "the default theme sets no window size"
}

check_installed_start() {
    local root=$1 prefix=$2 bindir=${3:-bin}
    local exe=$root$prefix/$bindir/stakkato data=$root$prefix/share/stakkato
    [ -x "$exe" ] || fail "no program at $exe"
    for f in stakkato.ini ReadMe.txt stakkato.png Languages/LiesMich.txt; do
        [ -f "$data/$f" ] || fail "$f is not installed"
    done
    [ "$(ls "$data/Languages/"*.ini | wc -l)" -ge 8 ] || fail "fewer than eight languages"
    [ -d "$data/Themes" ] || fail "no Themes folder"
    theme_size "$data/stakkato.ini"

    # Started from another folder, with no settings file: it must find the default theme
    # (the window takes the theme's size, which differs from the built-in one) and the icon.
    local work
    work=$(mktemp -d)
    (
        cd "$work"
        export XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=xcb
        "$exe" &
        pid=$!
        trap 'kill $pid 2>/dev/null || true' EXIT
        wid=$(timeout 20 xdotool search --sync --onlyvisible --class '^JQXStakkatoApp$' | head -n 1)
        [ -n "$wid" ] || fail "no window of class JQXStakkatoApp"
        sleep 0.5
        eval "$(xdotool getwindowgeometry --shell "$wid")"
        [ "$WIDTH" = "$w" ] && [ "$HEIGHT" = "$h" ] ||
            fail "window is ${WIDTH}x$HEIGHT, the installed theme asks for ${w}x$h"
        xprop -id "$wid" _NET_WM_ICON | grep -q "_NET_WM_ICON(CARDINAL)" ||
            fail "the window has no icon: the installed icon was not found"
        echo "ok   - started from $prefix, window ${WIDTH}x$HEIGHT with its icon"
    ) || { rm -rf "$work"; exit 1; }
    rm -rf "$work"
}
