/*
 * Recolours an area by brightness: its darkest grey becomes the first colour, its lightest the
 * second, and those between are blended evenly. A first pass over the rows finds the smallest and
 * largest byte sum, from which a table from sum to colour is built, and a second pass replaces the
 * pixels through it. The first pass has to be complete before the table is made.
 */
#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/DuotoneRows.h"
#include "render/EffectArea.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <cstddef>
#include <mutex>

namespace {

// The grey of a sum of three bytes: round(sum / 3.0), as (sum + 1) / 3 by multiplication.
std::uint32_t GreyOfSum(std::uint32_t sum) {
    // 0xAAAB / 2^17 is just above 1/3. A sum of 5 gives 6 * 43691 >> 17 = 2, and the largest, 765,
    // gives 255 without leaving 32 bits.
    return ((sum + 1) * 0xAAABu) >> 17;
}

} // namespace

void SetGradient2(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    const PixelRows rows(bitmap);
    const int lanes = DuotoneEightLanes() ? 8 : 1; // the fastest way this processor has
    const int columns = a.Right - a.Left;
    SumSpan range;
    std::mutex join;
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        SumSpan band;
        for (int y = first; y < last; ++y)
            WidenSumSpan(rows[y] + 3 * a.Left, columns, band, lanes);
        // Each band gathers its own span without locking and takes the lock once, to merge it into
        // the shared range.
        const std::lock_guard<std::mutex> lock(join);
        range.Smallest = std::min(range.Smallest, band.Smallest);
        range.Largest = std::max(range.Largest, band.Largest);
    });
    const int smallest = static_cast<int>(GreyOfSum(static_cast<std::uint32_t>(range.Smallest)));
    const int largest = static_cast<int>(GreyOfSum(static_cast<std::uint32_t>(range.Largest)));

    // Every sum maps to one grey and every grey to one colour: work them out once. When all
    // greys are equal the area only becomes grey.
    std::uint32_t colours[256] = {};
    // Greys are compared, not sums: 5 and 7 both give grey 2. This branch also keeps the division
    // below from meeting a span of 0.
    if (largest == smallest) {
        for (int g = 0; g < 256; ++g)
            colours[g] = static_cast<std::uint32_t>(g) * 0x010101u;
    } else {
        const float span = static_cast<float>(largest - smallest);
        const float stepR = static_cast<float>(R2 - R1) / span;
        const float stepG = static_cast<float>(G2 - G1) / span;
        const float stepB = static_cast<float>(B2 - B1) / span;
        // Entries outside this range stay 0 and are not looked up by the area's pixels. With greys
        // 50 to 150 and red 0 to 200, grey 100 gets red 50 * 2 = 100. Blue goes in the lowest
        // byte, as in the rows.
        for (int g = smallest; g <= largest; ++g) {
            const float d = static_cast<float>(g - smallest);
            colours[g] = FloatToByte(static_cast<float>(B1) + d * stepB) |
                         FloatToByte(static_cast<float>(G1) + d * stepG) << 8 |
                         static_cast<std::uint32_t>(FloatToByte(static_cast<float>(R1) + d * stepR))
                             << 16;
        }
    }
    // Three bytes add up to at most 765, hence 766 entries.
    std::uint32_t lut[766];
    for (std::uint32_t sum = 0; sum < 766; ++sum)
        lut[sum] = colours[GreyOfSum(sum)];
    ForRowBands(a.Top, a.Bottom, columns, [&](int first, int last) {
        for (int y = first; y < last; ++y)
            ColourBySum(rows[y] + 3 * a.Left, columns, lut, lanes);
    });
}
