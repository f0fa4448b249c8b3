#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/EffectArea.h"
#include "render/EffectRows.h"
#include "render/SaturatingRows.h"

#include <cstddef>

namespace {

// 16 pixels: the three additions repeat every 48 bytes, a whole number of vector registers.
constexpr std::size_t Pattern = 48;

void ShiftRow(std::uint8_t* p, std::size_t n, const std::uint8_t (&plus)[Pattern],
              const std::uint8_t (&minus)[Pattern]) {
    std::size_t i = 0;
    for (; i + Pattern <= n; i += Pattern)
        for (std::size_t k = 0; k < Pattern; ++k)
            p[i + k] = ShiftByteSaturated(p[i + k], plus[k], minus[k]);
    ShiftBytesSaturated(p + i, plus, minus, n - i);
}

} // namespace

void SetBrightness(TBitmap& bitmap, int X, int Y, int W, int H, int dR, int dG, int dB) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty() || (dR == 0 && dG == 0 && dB == 0))
        return;
    // Row bytes are blue, green, red.
    std::uint8_t plus[Pattern], minus[Pattern];
    const int change[3] = {dB, dG, dR};
    for (std::size_t k = 0; k < Pattern; ++k)
        SplitChange(change[k % 3], plus[k], minus[k]);
    const PixelRows rows(bitmap);
    const std::size_t bytes = 3 * static_cast<std::size_t>(a.Right - a.Left);
    ForRowBands(a.Top, a.Bottom, a.Right - a.Left, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            ShiftRow(rows[y] + 3 * a.Left, bytes, plus, minus);
    });
}
