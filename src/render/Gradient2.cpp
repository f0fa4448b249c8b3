#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <cstddef>
#include <mutex>

namespace {

struct GreyRange {
    int Smallest = 255, Largest = 0;
};

// Greys a run of pixels and widens `range` by their grey values.
void GreyRow(std::uint8_t* p, int n, GreyRange& range) {
    std::uint8_t lo = static_cast<std::uint8_t>(range.Smallest);
    std::uint8_t hi = static_cast<std::uint8_t>(range.Largest);
    for (int x = 0; x < n; ++x, p += 3) {
        const std::uint8_t g = RGBToByteA(p[2], p[1], p[0]);
        p[0] = p[1] = p[2] = g;
        lo = std::min(lo, g);
        hi = std::max(hi, g);
    }
    range.Smallest = lo;
    range.Largest = hi;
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
    std::uint8_t lut[256][3] = {};
    for (int g = smallest; g <= largest; ++g) {
        const float d = static_cast<float>(g - smallest);
        lut[g][0] = FloatToByte(static_cast<float>(B1) + d * stepB);
        lut[g][1] = FloatToByte(static_cast<float>(G1) + d * stepG);
        lut[g][2] = FloatToByte(static_cast<float>(R1) + d * stepR);
    }
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            std::uint8_t* p = rows[y] + 3 * a.Left;
            for (int x = 0; x < columns; ++x, p += 3) {
                const std::uint8_t* c = lut[p[0]];
                p[0] = c[0];
                p[1] = c[1];
                p[2] = c[2];
            }
        }
    });
}
