#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"

#include <algorithm>

void SetGradient2(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    int smallest = 255, largest = 0;
    for (int y = a.Top; y < a.Bottom; ++y) {
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int x = a.Left; x < a.Right; ++x, p += 3) {
            const std::uint8_t g = RGBToByteA(p[2], p[1], p[0]);
            p[0] = p[1] = p[2] = g;
            smallest = std::min<int>(smallest, g);
            largest = std::max<int>(largest, g);
        }
    }
    if (largest == smallest)
        return;

    const float range = static_cast<float>(largest - smallest);
    const float stepR = static_cast<float>(R2 - R1) / range;
    const float stepG = static_cast<float>(G2 - G1) / range;
    const float stepB = static_cast<float>(B2 - B1) / range;
    // Every grey level maps to one colour: work them out once.
    std::uint8_t lut[256][3];
    for (int g = smallest; g <= largest; ++g) {
        const float d = static_cast<float>(g - smallest);
        lut[g][0] = FloatToByte(static_cast<float>(B1) + d * stepB);
        lut[g][1] = FloatToByte(static_cast<float>(G1) + d * stepG);
        lut[g][2] = FloatToByte(static_cast<float>(R1) + d * stepR);
    }
    for (int y = a.Top; y < a.Bottom; ++y) {
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int x = a.Left; x < a.Right; ++x, p += 3) {
            const std::uint8_t* c = lut[p[0]];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
        }
    }
}
