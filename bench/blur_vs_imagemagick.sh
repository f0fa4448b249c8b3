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

# Processor seconds (user + system) of a command, the best of n runs: the machine is shared,
# so wall time would mostly measure the other programs. best_cpu n command...
best_cpu() {
    n=$1
    shift
    best=""
    for _ in $(seq "$n"); do
        t=$(/usr/bin/time -f "%U %S" "$@" 2>&1 >/dev/null | tail -n 1 | awk '{ printf "%d", ($1 + $2) * 1000 }')
        if [ -z "$best" ] || [ "$t" -lt "$best" ]; then best=$t; fi
    done
    echo "$best"
}

# A grey picture with bands of 5 pixels along its edges: one value per pixel, as the
# generator's band array.
"$IM" -size 3830x2150 xc:gray50 -bordercolor gray75 -border 5x5 -depth 8 "$tmp/bands.pgm"

# ImageMagick's fastest exact box mean here: two one-dimensional passes of 101 equal weights
# (normalised), a 101 x 101 mean in 2 x 101 steps per pixel. ("-statistic Mean 101x101" works
# out every window on its own and takes minutes even on a picture a sixteenth of this size.)
ones=$(seq -s, 101 | sed 's/[0-9][0-9]*/1/g')
read_ms=$(best_cpu 3 "$IM" "$tmp/bands.pgm" null:)
box_ms=$(best_cpu 3 "$IM" "$tmp/bands.pgm" -define convolve:scale='!' \
    -morphology Convolve "101x1:$ones" -morphology Convolve "1x101:$ones" null:)

# The generator's layer alone, median wall time (CSV column 3, milliseconds): single-threaded,
# so at least its processor time.
ours_ms=$(QT_QPA_PLATFORM=offscreen "$BENCH" --benchmark_filter='BM_Border2/50/0/' \
    --benchmark_repetitions=3 --benchmark_format=csv 2>/dev/null |
    awk -F, '/BM_Border2\/50\/0.*_median/ { print $3 }')

echo "border 2, smoothness 50, 3840 x 2160, in ms"
echo "  generator (bands, blur, halves, highlight, applied; wall):      $ours_ms"
echo "  ImageMagick, two 101-pixel box passes, less reading (processor): $((box_ms - read_ms))"
