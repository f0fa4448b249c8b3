#!/usr/bin/env bash
# Installs the build into a temporary prefix with cmake --install and starts the program
# from there under Xvfb. Usage: installed-start.sh BUILD-FOLDER
set -euo pipefail
if [ -z "${STAKKATO_XVFB:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1600x1200x24" env STAKKATO_XVFB=1 "$0" "$@"
fi
build=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/start-check.sh"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/some/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in "share/applications/io.github.stakkato.Stakkato.desktop" \
    "share/metainfo/io.github.stakkato.Stakkato.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/io.github.stakkato.Stakkato.svg" \
    "share/icons/hicolor/16x16/apps/io.github.stakkato.Stakkato.png" \
    "share/icons/hicolor/512x512/apps/io.github.stakkato.Stakkato.png" \
    "share/man/man6/stakkato.6" \
    "share/mime/packages/io.github.stakkato.Stakkato.xml"; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
done
check_installed_start "" "$prefix"
