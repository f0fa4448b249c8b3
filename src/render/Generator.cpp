#include "platform/Bitmap.h"
#include "platform/Random.h"
#include "render/BitmapEffects.h"
#include "render/EffectArea.h"
#include "render/EffectKernels.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <array>
#include <cstdint>

void SetGenerator(TBitmap& bitmap, int X, int Y, int W, int H) {
    // Redraw all twelve until the corners span the full range: some byte 0 and some 255.
    std::array<std::uint8_t, 12> b{};
    do {
        for (std::uint8_t& v : b)
            v = static_cast<std::uint8_t>(Random(256));
    } while (std::find(b.begin(), b.end(), 0) == b.end() ||
             std::find(b.begin(), b.end(), 255) == b.end());
    const int hue = Random(360);
    const int saturation = Random(20);

    // The four-corner blend and then the hue turn, row by row while the row is in the cache;
    // each row's result is the same as after two passes over the whole area.
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    const std::uint8_t corners[12] = {b[0], b[1], b[2], b[3], b[4],  b[5],
                                      b[6], b[7], b[8], b[9], b[10], b[11]};
    const TCornerBlend blend(a, X, Y, W, H, corners);
    const THueSaturation change(hue, saturation);
    const bool turn = hue != 0 || saturation != 0;
    const PixelRows rows(bitmap);
    const int columns = a.Right - a.Left;
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        for (int y = first; y < last; ++y) {
            std::uint8_t* p = rows[y] + 3 * a.Left;
            blend.Row(y, p);
            if (turn)
                change.Row(p, columns);
        }
    });
}
