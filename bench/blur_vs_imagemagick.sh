#!/bin/sh
# Times the generator's border-2 layer at smoothness 50 (a 101 x 101 box mean over a
# 3840 x 2160 picture) against ImageMagick's box means of the same size on a band picture of
# the same size. Skipped when ImageMagick is not installed.
# Usage: bench/blur_vs_imagemagick.sh [path/to/bench_bggenerator]
set -eu

if command -v magick >/dev/null 2>&1; then
    IM="magick"
elif command -v convert >/dev/null 2>&1; then
    IM="convert"
else
    echo "ImageMagick is not installed: skipped"
    exit 0
fi
BENCH=${1:-build-bench/bench/bench_bggenerator}
if [ ! -x "$BENCH" ]; then
    echo "no benchmark program at $BENCH (build with -DSTAKKATO_BENCH=ON)" >&2
    exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT INT TERM

# Milliseconds since the epoch.
now() { date +%s%3N; }

# The best of n runs of a command, in milliseconds: best_ms n command...
best_ms() {
    n=$1
    shift
    best=""
    for _ in $(seq "$n"); do
        t0=$(now)
        "$@" >/dev/null 2>&1
        t1=$(now)
        d=$((t1 - t0))
        if [ -z "$best" ] || [ "$d" -lt "$best" ]; then best=$d; fi
    done
    echo "$best"
}

# A grey picture with bands of 5 pixels along its edges: one value per pixel, as the
# generator's band array.
"$IM" -size 3830x2150 xc:gray50 -bordercolor gray75 -border 5x5 -depth 8 "$tmp/bands.pgm"

# ImageMagick's box means take a long time at this radius: one run each.
read_ms=$(best_ms 3 "$IM" "$tmp/bands.pgm" null:)
stat_ms=$(best_ms 1 "$IM" "$tmp/bands.pgm" -statistic Mean 101x101 null:)
conv_ms=$(best_ms 1 "$IM" "$tmp/bands.pgm" -define convolve:scale='!' -morphology Convolve Square:50 null:)

ours_ms=$(QT_QPA_PLATFORM=offscreen "$BENCH" --benchmark_filter='BM_Border2/50/0/' \
    --benchmark_format=csv 2>/dev/null | awk -F, '/BM_Border2\/50\/0/ { print $3 }')

echo "border 2, smoothness 50, 3840 x 2160 (ms; ImageMagick's time less reading the picture)"
echo "  generator (bands, blur, halves, highlight, applied): $ours_ms"
echo "  ImageMagick -statistic Mean 101x101:                  $((stat_ms - read_ms))"
echo "  ImageMagick -morphology Convolve Square:50 (scaled):  $((conv_ms - read_ms))"
