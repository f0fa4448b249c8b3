#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"

#include <vector>

void SetGradient4(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2,
                  std::uint8_t R3, std::uint8_t G3, std::uint8_t B3, std::uint8_t R4,
                  std::uint8_t G4, std::uint8_t B4) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    // Corner values per channel in row byte order (blue, green, red).
    const float tl[3] = {float(B1), float(G1), float(R1)};
    const float tr[3] = {float(B2), float(G2), float(R2)};
    const float bl[3] = {float(B3), float(G3), float(R3)};
    const float br[3] = {float(B4), float(G4), float(R4)};
    const float w = static_cast<float>(W), h = static_cast<float>(H);

    // Corner value times column weight, per column: the first factor of every product.
    const int columns = a.Right - a.Left;
    std::vector<float> tlL(3 * columns), trR(3 * columns), blL(3 * columns), brR(3 * columns);
    for (int x = a.Left; x < a.Right; ++x) {
        const float left = static_cast<float>(W - (x - X)) / w;
        const float right = static_cast<float>(x - X) / w;
        for (int ch = 0; ch < 3; ++ch) {
            const int i = 3 * (x - a.Left) + ch;
            tlL[i] = tl[ch] * left;
            trR[i] = tr[ch] * right;
            blL[i] = bl[ch] * left;
            brR[i] = br[ch] * right;
        }
    }
    for (int y = a.Top; y < a.Bottom; ++y) {
        const float top = static_cast<float>(H - (y - Y)) / h;
        const float bottom = static_cast<float>(y - Y) / h;
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int i = 0; i < 3 * columns; ++i) {
            // Added in the order top-left, top-right, bottom-left, bottom-right.
            float v = tlL[i] * top;
            v += trR[i] * top;
            v += blL[i] * bottom;
            v += brR[i] * bottom;
            p[i] = FloatToByte(v);
        }
    }
}
