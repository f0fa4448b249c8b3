/*
 * Turns the three signed changes into one plus and one minus byte pattern, built once and then
 * read by the row bands, which may run on two threads.
 */
#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/EffectArea.h"
#include "render/EffectRows.h"
#include "render/SaturatingRows.h"

#include <cstddef>

void SetBrightness(TBitmap& bitmap, int X, int Y, int W, int H, int dR, int dG, int dB) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty() || (dR == 0 && dG == 0 && dB == 0))
        return;
    // Row bytes are blue, green, red; the three changes repeat every 48 bytes.
    std::uint8_t plus[ShiftPattern], minus[ShiftPattern];
    const int change[3] = {dB, dG, dR};
    for (std::size_t k = 0; k < ShiftPattern; ++k)
        SplitChange(change[k % 3], plus[k], minus[k]);
    const PixelRows rows(bitmap);
    // A row need not fill whole patterns: 20 pixels are 60 bytes, one full pattern of 48 and 12
    // more.
    const std::size_t bytes = 3 * static_cast<std::size_t>(a.Right - a.Left);
    ForRowBands(a.Top, a.Bottom, a.Right - a.Left, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            ShiftBytesByPattern(rows[y] + 3 * a.Left, bytes, plus, minus);
    });
}
