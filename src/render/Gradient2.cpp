#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <mutex>

namespace {

// The smallest and largest channel sum of the pixels seen.
struct SumSpan {
    int Smallest = 765, Largest = 0;
};

constexpr bool Little = std::endian::native == std::endian::little;

std::uint32_t Load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void Store32(std::uint8_t* p, std::uint32_t v) {
    std::memcpy(p, &v, 4);
}

// The grey of a sum of three bytes: round(sum / 3.0), as (sum + 1) / 3 by multiplication.
std::uint32_t GreyOfSum(std::uint32_t sum) {
    return ((sum + 1) * 0xAAABu) >> 17;
}

std::uint32_t ByteSum(std::uint32_t v) {
    return (v & 0xFF) + (v >> 8 & 0xFF) + (v >> 16 & 0xFF);
}

// Widens `range` by the channel sums of a run of pixels (the grey grows with the sum, so the
// darkest and brightest pixels are those of the smallest and largest sums). Only reads: the
// grey is written by the second pass. Four pixels are twelve bytes, three 32-bit words (the
// byte order in a word is that of little-endian machines; others take the pixel loop).
void SumRange(const std::uint8_t* p, int n, SumSpan& range) {
    std::uint32_t lo = static_cast<std::uint32_t>(range.Smallest);
    std::uint32_t hi = static_cast<std::uint32_t>(range.Largest);
    int x = 0;
    for (; Little && x + 4 <= n; x += 4, p += 12) {
        const std::uint32_t w0 = Load32(p), w1 = Load32(p + 4), w2 = Load32(p + 8);
        const std::uint32_t s0 = ByteSum(w0);
        const std::uint32_t s1 = ByteSum(w0 >> 24 | w1 << 8);
        const std::uint32_t s2 = ByteSum(w1 >> 16 | w2 << 16);
        const std::uint32_t s3 = ByteSum(w2 >> 8);
        lo = std::min({lo, s0, s1, s2, s3});
        hi = std::max({hi, s0, s1, s2, s3});
    }
    for (; x < n; ++x, p += 3) {
        const std::uint32_t sum = std::uint32_t{p[0]} + p[1] + p[2];
        lo = std::min(lo, sum);
        hi = std::max(hi, sum);
    }
    range.Smallest = static_cast<int>(lo);
    range.Largest = static_cast<int>(hi);
}

// Recolours a run of pixels by their channel sums, four at a time as three 32-bit words.
// `lut` holds blue, green, red in the low three bytes for each sum.
void ColourRow(std::uint8_t* p, int n, const std::uint32_t (&lut)[766]) {
    int x = 0;
    for (; Little && x + 4 <= n; x += 4, p += 12) {
        const std::uint32_t w0 = Load32(p), w1 = Load32(p + 4), w2 = Load32(p + 8);
        const std::uint32_t c0 = lut[ByteSum(w0)];
        const std::uint32_t c1 = lut[ByteSum(w0 >> 24 | w1 << 8)];
        const std::uint32_t c2 = lut[ByteSum(w1 >> 16 | w2 << 16)];
        const std::uint32_t c3 = lut[ByteSum(w2 >> 8)];
        Store32(p, c0 | c1 << 24);
        Store32(p + 4, c1 >> 8 | c2 << 16);
        Store32(p + 8, c2 >> 16 | c3 << 8);
    }
    for (; x < n; ++x, p += 3) {
        const std::uint32_t c = lut[std::uint32_t{p[0]} + p[1] + p[2]];
        p[0] = static_cast<std::uint8_t>(c);
        p[1] = static_cast<std::uint8_t>(c >> 8);
        p[2] = static_cast<std::uint8_t>(c >> 16);
    }
}

} // namespace

void SetGradient2(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    const PixelRows rows(bitmap);
    const int columns = a.Right - a.Left;
    SumSpan range;
    std::mutex join;
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        SumSpan band;
        for (int y = first; y < last; ++y)
            SumRange(rows[y] + 3 * a.Left, columns, band);
        const std::lock_guard<std::mutex> lock(join);
        range.Smallest = std::min(range.Smallest, band.Smallest);
        range.Largest = std::max(range.Largest, band.Largest);
    });
    const int smallest = static_cast<int>(GreyOfSum(static_cast<std::uint32_t>(range.Smallest)));
    const int largest = static_cast<int>(GreyOfSum(static_cast<std::uint32_t>(range.Largest)));

    // Every sum maps to one grey and every grey to one colour: work them out once. When all
    // greys are equal the area only becomes grey.
    std::uint32_t colours[256] = {};
    if (largest == smallest) {
        for (int g = 0; g < 256; ++g)
            colours[g] = static_cast<std::uint32_t>(g) * 0x010101u;
    } else {
        const float span = static_cast<float>(largest - smallest);
        const float stepR = static_cast<float>(R2 - R1) / span;
        const float stepG = static_cast<float>(G2 - G1) / span;
        const float stepB = static_cast<float>(B2 - B1) / span;
        for (int g = smallest; g <= largest; ++g) {
            const float d = static_cast<float>(g - smallest);
            colours[g] = FloatToByte(static_cast<float>(B1) + d * stepB) |
                         FloatToByte(static_cast<float>(G1) + d * stepG) << 8 |
                         static_cast<std::uint32_t>(FloatToByte(static_cast<float>(R1) + d * stepR))
                             << 16;
        }
    }
    std::uint32_t lut[766];
    for (std::uint32_t sum = 0; sum < 766; ++sum)
        lut[sum] = colours[GreyOfSum(sum)];
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            ColourRow(rows[y] + 3 * a.Left, columns, lut);
    });
}
