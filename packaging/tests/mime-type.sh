#!/usr/bin/env bash
# The theme packages' file type as the desktop reads it: update-mime-database takes the file
# (no warning), maps "*.stakkato-theme" to the type, and the desktop file opens that type.
# Usage: mime-type.sh MIME-XML DESKTOP-FILE
set -euo pipefail
xml=$1
desktop=$2
type=application/x-stakkato-theme
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/mime/packages"
cp "$xml" "$tmp/mime/packages/"
out=$(XDG_DATA_HOME="$tmp" update-mime-database "$tmp/mime" 2>&1)
if [ -n "$out" ]; then
    echo "update-mime-database: $out"
    exit 1
fi
grep -q "^[0-9]*:$type:\*\.stakkato-theme$" "$tmp/mime/globs2" ||
    { echo "no glob for $type"; cat "$tmp/mime/globs2"; exit 1; }
grep -q "^$type application/zip$" "$tmp/mime/subclasses" ||
    { echo "$type is no zip archive"; exit 1; }
grep -q "^MimeType=.*$type;" "$desktop" || { echo "the desktop file does not open $type"; exit 1; }
echo "ok"
