#!/usr/bin/env bash
# Renders the hicolor PNG icons and the window icon in data/ from stakkato.svg.
# Needs rsvg-convert (librsvg2-bin). Run it after changing the drawing and commit the result.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for size in 16 24 32 48 64 128 256 512; do
    mkdir -p "$here/hicolor/${size}x${size}"
    rsvg-convert -w "$size" -h "$size" "$here/stakkato.svg" -o "$here/hicolor/${size}x${size}/stakkato.png"
done
cp "$here/hicolor/256x256/stakkato.png" "$here/../../data/stakkato.png"
