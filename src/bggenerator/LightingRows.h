#pragma once
// One row of a lighting layer, run by run: a run is a stretch of pixels whose keys fall into
// one interval of the change table, found by testing four keys at a time. Whole runs get one
// saturating addition; runs in a zone take the plain rule pixel by pixel.
#include "bggenerator/ChangeIntervals.h"
#include "render/EffectRows.h"
#include "render/FloatLanes.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// n bytes moved by `change`, held in 0..255. The plain loop, and a version with the vector
// instructions for saturating byte arithmetic where the machine has them (same bytes).
void AddToBytesPlain(std::uint8_t* p, std::size_t n, int change);
// `room`: how many bytes from p may be read and written back unchanged (at least n); with
// sixteen, a short run is one masked vector step instead of a byte loop.
void AddToBytesWide(std::uint8_t* p, std::size_t n, int change, std::size_t room);

// Bit k set when lane k of a comparison is set.
inline int LaneMask(I4 m) {
#if defined(__SSE2__)
    return _mm_movemask_ps(std::bit_cast<__m128>(m));
#else
    return (m[0] & 1) | (m[1] & 2) | (m[2] & 4) | (m[3] & 8);
#endif
}

// `key(x)` is the pixel's key as the rule computes it, `key4(x)` the keys of x..x+3 by the
// same operations lane by lane; `plain(p, x)` the rule for one pixel. Wide selects the
// four-key search and the wide addition; the plain version is kept to test it against.
template <bool Wide, typename Key, typename Key4, typename Plain>
void LightRow(std::uint8_t* row, int width, const ChangeIntervals& steps, Key key, Key4 key4,
              Plain plain) {
    int x = 0;
    while (x < width) {
        const ChangeIntervals::Interval in = steps.Find(key(x));
        int end = x + 1;
        bool open = true;
        if constexpr (Wide) {
            const F4 low = Lanes(in.Low), high = Lanes(in.High);
            for (; end + 4 <= width; end += 4) {
                const F4 k4 = key4(end);
                const I4 inside = (k4 >= low) & (k4 < high);
                const int mask = LaneMask(inside);
                if (mask == 15)
                    continue;
                end += std::countr_one(static_cast<unsigned>(mask));
                open = false;
                break;
            }
        }
        for (; open && end < width; ++end) {
            const float k = key(end);
            if (!(k >= in.Low && k < in.High))
                break;
        }
        std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
        if (in.Change == ChangeIntervals::Exact)
            for (int i = x; i < end; ++i, p += 3)
                plain(p, i);
        else if (in.Change != 0) {
            const auto bytes = 3 * static_cast<std::size_t>(end - x);
            if constexpr (Wide)
                AddToBytesWide(p, bytes, in.Change, 3 * static_cast<std::size_t>(width - x));
            else
                AddToBytesPlain(p, bytes, in.Change);
        }
        x = end;
    }
}

// Four neighbouring columns x..x+3 as floats.
inline F4 Columns(int x) {
    // One value spread and a constant added: fewer steps than four values put together.
    return ToFloat(I4{x, x, x, x} + I4{0, 1, 2, 3});
}

// Calls `band(first, last)` over the rows 0..height of a layer: the wide version shares a
// large picture with a second thread, the plain one keeps to one (its search hint too).
template <bool Wide, typename Band> void LightBands(int height, int width, const Band& band) {
    if constexpr (Wide)
        ForRowBands(0, height, width, band);
    else
        band(0, height);
}
