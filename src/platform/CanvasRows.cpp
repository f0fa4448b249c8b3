/*
 * Copies rectangles between 24-bit pictures, either whole rows or leaving out pixels of a key
 * colour. CopyClipped does all the clipping; the other routines check no bounds, so their pointers
 * and counts must already fit. With a key it builds a TKeyedCopy, whose constructor lays the key
 * out with FillPixels, and hands it the remaining rows in one call. With SSE2, sixteen pixels are
 * tested together and the rest of a row goes to Plain; otherwise Plain does every row.
 */
#include "platform/CanvasRows.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace CanvasRows {

void FillPixels(std::uint8_t* d, std::size_t n, const std::uint8_t (&colour)[3]) {
    if (n == 0)
        return;
    d[0] = colour[0];
    d[1] = colour[1];
    d[2] = colour[2];
    // Doubling copies of what is filled already.
    const std::size_t bytes = 3 * n;
    for (std::size_t done = 3; done < bytes;) {
        // For n = 5 (15 bytes) the filled part grows 3, 6, 12, 15, the last step being cut to 3
        // bytes. A step never exceeds done, so the ranges given to memcpy do not overlap.
        const std::size_t step = std::min(done, bytes - done);
        std::memcpy(d + done, d, step);
        done += step;
    }
}

void CopyClipped(const TRows<std::uint8_t>& to, long long dx, long long dy,
                 const TRows<const std::uint8_t>& from, long long sx, long long sy, long long w,
                 long long h, const std::uint8_t* key) {
    // Target columns and rows whose source pixel lies on the source.
    const long long x0 = std::max({dx, 0LL, dx - sx});
    // With dx = -2, sx = 0, w = 10, a target 6 wide and a source 5 wide, x0 is 0 and x1 is min(8,
    // 6, 3) = 3: target columns 0 to 2 take source columns 2 to 4.
    const long long x1 = std::min({dx + w, to.Width, dx - sx + from.Width});
    const long long y0 = std::max({dy, 0LL, dy - sy});
    const long long y1 = std::min({dy + h, to.Height, dy - sy + from.Height});
    // Has to come before the casts to size_t, where a negative difference would become a huge
    // count.
    if (x0 >= x1 || y0 >= y1)
        return;
    const auto n = static_cast<std::size_t>(x1 - x0);
    const std::uint8_t* s = from.Bits + (sy + (y0 - dy)) * from.Stride + 3 * (sx + (x0 - dx));
    std::uint8_t* d = to.Bits + y0 * to.Stride + 3 * x0;
    if (key) {
        const std::uint8_t k[3] = {key[0], key[1], key[2]};
        TKeyedCopy(k).WideRows(d, to.Stride, s, from.Stride, n, static_cast<std::size_t>(y1 - y0));
        return;
    }
    for (long long y = y0; y < y1; ++y, s += from.Stride, d += to.Stride)
        std::memcpy(d, s, 3 * n);
}

TKeyedCopy::TKeyedCopy(const std::uint8_t (&key)[3]) {
    FillPixels(FPattern, sizeof FPattern / 3, key);
}

void TKeyedCopy::Plain(std::uint8_t* d, const std::uint8_t* s, std::size_t n) const {
    const std::uint8_t* key = FPattern;
    for (std::size_t i = 0; i < n; ++i, d += 3, s += 3) {
        if (s[0] == key[0] && s[1] == key[1] && s[2] == key[2])
            continue;
        d[0] = s[0];
        d[1] = s[1];
        d[2] = s[2];
    }
}

#if defined(__SSE2__)

// Sixteen pixels are 48 bytes, three vector registers. The byte-wise comparison with the key
// repeated over 48 bytes gives one bit per byte; a pixel is the key where its three bits are
// set. Groups without a key pixel (the usual case inside a picture) are copied whole.
void TKeyedCopy::WideRows(std::uint8_t* dRow, std::ptrdiff_t dStride, const std::uint8_t* sRow,
                          std::ptrdiff_t sStride, std::size_t n, std::size_t rows) const {
    // Aligned loads, which rely on the alignas(16) of FPattern; pixel rows may start at any
    // address and need the unaligned forms.
    const __m128i k0 = _mm_load_si128(reinterpret_cast<const __m128i*>(FPattern));
    const __m128i k1 = _mm_load_si128(reinterpret_cast<const __m128i*>(FPattern + 16));
    const __m128i k2 = _mm_load_si128(reinterpret_cast<const __m128i*>(FPattern + 32));
    constexpr std::uint64_t PixelStarts = 0x249249249249ULL; // bits 0, 3, ..., 45
    for (std::size_t row = 0; row < rows; ++row, dRow += dStride, sRow += sStride) {
        std::uint8_t* d = dRow;
        const std::uint8_t* s = sRow;
        std::size_t i = 0;
        for (; i + 16 <= n; i += 16, d += 48, s += 48) {
            const __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16));
            const __m128i s2 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 32));
            const __m128i e0 = _mm_cmpeq_epi8(s0, k0);
            const __m128i e1 = _mm_cmpeq_epi8(s1, k1);
            const __m128i e2 = _mm_cmpeq_epi8(s2, k2);
            // Most groups have no byte in common with the key at all.
            if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(e0, e1), e2)) == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), s0);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), s1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 32), s2);
                continue;
            }
            const std::uint64_t equal = static_cast<std::uint64_t>(_mm_movemask_epi8(e0)) |
                                        static_cast<std::uint64_t>(_mm_movemask_epi8(e1)) << 16 |
                                        static_cast<std::uint64_t>(_mm_movemask_epi8(e2)) << 32;
            // Bit b survives when bits b, b+1 and b+2 are all set. Pixel 1 owns bits 3 to 5, so a
            // match leaves bit 3. Equal bytes at 4 to 6 straddle two pixels and leave bit 4, which
            // PixelStarts drops.
            const std::uint64_t keyed = equal & (equal >> 1) & (equal >> 2) & PixelStarts;
            if (keyed == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d), s0);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 16), s1);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(d + 32), s2);
                continue;
            }
            if (keyed == PixelStarts)
                continue; // all sixteen are the key
            // A mixed group is copied pixel by pixel, so the target bytes under key pixels are
            // never written.
            for (int p = 0; p < 16; ++p)
                if (!(keyed >> (3 * p) & 1))
                    std::memcpy(d + 3 * p, s + 3 * p, 3);
        }
        // The last 0 to 15 pixels; d and s already point at them, since the continues above still
        // run the loop's increments.
        Plain(d, s, n - i);
    }
}

#else

void TKeyedCopy::WideRows(std::uint8_t* d, std::ptrdiff_t dStride, const std::uint8_t* s,
                          std::ptrdiff_t sStride, std::size_t n, std::size_t rows) const {
    for (std::size_t row = 0; row < rows; ++row, d += dStride, s += sStride)
        Plain(d, s, n);
}

#endif

} // namespace CanvasRows
