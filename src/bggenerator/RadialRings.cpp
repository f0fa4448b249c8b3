#include "bggenerator/RadialRings.h"

#include "platform/Bitmap.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace {

// The canvas' circle of radius k (k >= 1) holds the pixels whose centres lie within it,
// worked in half pixels: dx = 2x + 1 - 2cx, dy the same, and dx^2 + dy^2 <= 4k^2. With q that
// squared distance, the smallest such circle has radius a = the least k >= 1 with 4k^2 >= q,
// and ring i covers the pixel exactly for i = a and i = a + 1.
long long SmallestRadius(long long q) {
    auto a =
        std::max(1LL, static_cast<long long>(std::ceil(std::sqrt(static_cast<double>(q)) / 2)));
    while (4 * a * a < q)
        ++a;
    while (a > 1 && 4 * (a - 1) * (a - 1) >= q)
        --a;
    return a;
}

} // namespace

void PaintRings(TBitmap& bitmap, int cx, int cy, const std::vector<TColor>& colours) {
    if (bitmap.Empty() || colours.size() < 2)
        return;
    const long long last = static_cast<long long>(colours.size()) - 1;
    std::vector<std::array<std::uint8_t, 3>> bytes(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        bytes[i] = {static_cast<std::uint8_t>(GetBValue(colours[i])),
                    static_cast<std::uint8_t>(GetGValue(colours[i])),
                    static_cast<std::uint8_t>(GetRValue(colours[i]))};
    const int width = bitmap.Width();
    const PixelRows rows(bitmap);
    ForRowBands(0, bitmap.Height(), width, [&](int first, int end) {
        for (int y = first; y < end; ++y) {
            const long long dy = 2LL * y + 1 - 2LL * cy;
            long long dx = 1 - 2LL * cx;
            long long q = dx * dx + dy * dy;
            long long a = SmallestRadius(q);
            std::uint8_t* p = rows[y];
            for (int x = 0; x < width; ++x, p += 3) {
                // One column on, the distance changes by at most a pixel: a moves by one at most.
                if (x > 0) {
                    q += 4 * dx + 4;
                    dx += 2;
                    if (4 * a * a < q)
                        ++a;
                    else if (a > 1 && 4 * (a - 1) * (a - 1) >= q)
                        --a;
                }
                if (a > last)
                    continue;
                const auto& c = bytes[static_cast<std::size_t>(std::min(a + 1, last))];
                p[0] = c[0];
                p[1] = c[1];
                p[2] = c[2];
            }
        }
    });
}
