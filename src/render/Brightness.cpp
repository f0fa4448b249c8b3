#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"

void SetBrightness(TBitmap& bitmap, int X, int Y, int W, int H, int dR, int dG, int dB) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    for (int y = a.Top; y < a.Bottom; ++y) {
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int x = a.Left; x < a.Right; ++x, p += 3) {
            p[0] = IntToUInt8(p[0] + dB);
            p[1] = IntToUInt8(p[1] + dG);
            p[2] = IntToUInt8(p[2] + dR);
        }
    }
}
