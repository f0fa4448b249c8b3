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

struct GreyRange {
    int Smallest = 255, Largest = 0;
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

// Greys a run of pixels and widens `range` by their grey values. Four pixels are twelve
// bytes, three 32-bit words: read and written as such (the byte order in a word is that of
// little-endian machines; others take the pixel-by-pixel loop).
void GreyRow(std::uint8_t* p, int n, GreyRange& range) {
    std::uint32_t lo = static_cast<std::uint32_t>(range.Smallest);
    std::uint32_t hi = static_cast<std::uint32_t>(range.Largest);
    int x = 0;
    for (; Little && x + 4 <= n; x += 4, p += 12) {
        const std::uint32_t w0 = Load32(p), w1 = Load32(p + 4), w2 = Load32(p + 8);
        const std::uint32_t g0 = GreyOfSum(ByteSum(w0));
        const std::uint32_t g1 = GreyOfSum(ByteSum(w0 >> 24 | w1 << 8));
        const std::uint32_t g2 = GreyOfSum(ByteSum(w1 >> 16 | w2 << 16));
        const std::uint32_t g3 = GreyOfSum(ByteSum(w2 >> 8));
        Store32(p, g0 * 0x010101u | g1 << 24);
        Store32(p + 4, g1 * 0x0101u | g2 * 0x01010000u);
        Store32(p + 8, g2 | g3 * 0x01010100u);
        lo = std::min({lo, g0, g1, g2, g3});
        hi = std::max({hi, g0, g1, g2, g3});
    }
    for (; x < n; ++x, p += 3) {
        const std::uint8_t g = RGBToByteA(p[2], p[1], p[0]);
        p[0] = p[1] = p[2] = g;
        lo = std::min<std::uint32_t>(lo, g);
        hi = std::max<std::uint32_t>(hi, g);
    }
    range.Smallest = static_cast<int>(lo);
    range.Largest = static_cast<int>(hi);
}

// Recolours a greyed run of pixels by their grey value (the first byte of each), four at a
// time as three 32-bit words. `lut` holds blue, green, red in the low three bytes.
void ColourRow(std::uint8_t* p, int n, const std::uint32_t (&lut)[256]) {
    int x = 0;
    for (; Little && x + 4 <= n; x += 4, p += 12) {
        const std::uint32_t c0 = lut[p[0]], c1 = lut[p[3]], c2 = lut[p[6]], c3 = lut[p[9]];
        Store32(p, c0 | c1 << 24);
        Store32(p + 4, c1 >> 8 | c2 << 16);
        Store32(p + 8, c2 >> 16 | c3 << 8);
    }
    for (; x < n; ++x, p += 3) {
        const std::uint32_t c = lut[p[0]];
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
    GreyRange range;
    std::mutex join;
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        GreyRange band;
        for (int y = first; y < last; ++y)
            GreyRow(rows[y] + 3 * a.Left, columns, band);
        const std::lock_guard<std::mutex> lock(join);
        range.Smallest = std::min(range.Smallest, band.Smallest);
        range.Largest = std::max(range.Largest, band.Largest);
    });
    const int smallest = range.Smallest, largest = range.Largest;
    if (largest == smallest)
        return;

    const float span = static_cast<float>(largest - smallest);
    const float stepR = static_cast<float>(R2 - R1) / span;
    const float stepG = static_cast<float>(G2 - G1) / span;
    const float stepB = static_cast<float>(B2 - B1) / span;
    // Every grey level maps to one colour: work them out once.
    std::uint32_t lut[256] = {};
    for (int g = smallest; g <= largest; ++g) {
        const float d = static_cast<float>(g - smallest);
        lut[g] = FloatToByte(static_cast<float>(B1) + d * stepB) |
                 FloatToByte(static_cast<float>(G1) + d * stepG) << 8 |
                 static_cast<std::uint32_t>(FloatToByte(static_cast<float>(R1) + d * stepR)) << 16;
    }
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            ColourRow(rows[y] + 3 * a.Left, columns, lut);
    });
}
