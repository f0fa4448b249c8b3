/*
 * Blends four corner colours over a rectangle, weighting each by the pixel's distance from the
 * opposite sides. The constructor of TCornerBlend multiplies the corners by their column weights
 * once, and Row then needs just the two row weights to finish a line. SetGradient4 builds one such
 * object and shares it, read-only, between the row bands.
 */
#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"
#include "render/EffectKernels.h"
#include "render/EffectRows.h"
#include "render/FloatLanes.h"

#include <algorithm>
#include <cstring>

// Weights come from the full X, Y, W and H while the arrays cover just the clipped area, so
// clipping does not shift the gradient. Members are initialised in declaration order, so FBytes
// must be declared before the arrays it sizes.
TCornerBlend::TCornerBlend(const EffectArea& area, int X, int Y, int W, int H,
                           const std::uint8_t (&rgb)[12])
    : FY(Y), FH(H), FBytes(3 * (area.Right - area.Left)), FTopLeft(FBytes), FTopRight(FBytes),
      FBottomLeft(FBytes), FBottomRight(FBytes) {
    const float w = static_cast<float>(W);
    // Row bytes are blue, green, red; the corners come as R, G, B.
    for (int x = area.Left; x < area.Right; ++x) {
        // The two weights add up to 1: with W = 4 the columns have right weights 0, 0.25, 0.5 and
        // 0.75.
        const float left = static_cast<float>(W - (x - X)) / w;
        const float right = static_cast<float>(x - X) / w;
        for (int ch = 0; ch < 3; ++ch) {
            const int i = 3 * (x - area.Left) + ch;
            FTopLeft[i] = static_cast<float>(rgb[2 - ch]) * left;
            FTopRight[i] = static_cast<float>(rgb[5 - ch]) * right;
            FBottomLeft[i] = static_cast<float>(rgb[8 - ch]) * left;
            FBottomRight[i] = static_cast<float>(rgb[11 - ch]) * right;
        }
    }
}

namespace {

F4 Load(const float* p) {
    F4 v;
    // Copied bytewise because p + i need not be aligned for a vector.
    std::memcpy(&v, p, sizeof v);
    return v;
}

// FloatToByte on four lanes.
I4 FloatToByteLanes(F4 x) {
    // The upper limit comes first so that adding 0.5 cannot pass 255.5, which truncates to 255.
    // Anything under 0.5, negatives included, gives 0.
    const F4 clamped = Select(x > 255.0f, Lanes(255.0f), x);
    return Truncate(Select(clamped >= 0.5f, clamped + 0.5f, Lanes(0.0f)));
}

} // namespace

void TCornerBlend::Row(int y, std::uint8_t* p) const {
    Row(y, p, 0, FBytes);
}

// The range from..to counts bytes, not pixels, while p stays at the area's left edge. In the
// middle of the rectangle each corner weighs 0.25, so 0, 100, 100 and 200 give 100.
void TCornerBlend::Row(int y, std::uint8_t* p, int from, int to) const {
    const float h = static_cast<float>(FH);
    const float top = static_cast<float>(FH - (y - FY)) / h;
    const float bottom = static_cast<float>(y - FY) / h;
    const float* tl = FTopLeft.data();
    const float* tr = FTopRight.data();
    const float* bl = FBottomLeft.data();
    const float* br = FBottomRight.data();
    // Each product is (corner * column weight) * row weight, added in the order top-left,
    // top-right, bottom-left, bottom-right.
    auto blend = [&](int i) {
        F4 v = Load(tl + i) * top;
        v += Load(tr + i) * top;
        v += Load(bl + i) * bottom;
        v += Load(br + i) * bottom;
        return FloatToByteLanes(v);
    };
    int i = from;
    for (; i + 16 <= to; i += 16)
        NarrowToBytes(p + i, blend(i), blend(i + 4), blend(i + 8), blend(i + 12));
    // The last bytes, fewer than 16, take the same operations in the same order as the lanes, so a
    // byte's value does not depend on where a block ends.
    for (; i < to; ++i) {
        float v = tl[i] * top;
        v += tr[i] * top;
        v += bl[i] * bottom;
        v += br[i] * bottom;
        p[i] = FloatToByte(v);
    }
}

void SetGradient4(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2,
                  std::uint8_t R3, std::uint8_t G3, std::uint8_t B3, std::uint8_t R4,
                  std::uint8_t G4, std::uint8_t B4) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    const std::uint8_t corners[12] = {R1, G1, B1, R2, G2, B2, R3, G3, B3, R4, G4, B4};
    const TCornerBlend blend(a, X, Y, W, H, corners);
    const PixelRows rows(bitmap);
    // Column blocks whose four factor arrays stay in the first-level cache while every row
    // of the band takes them.
    constexpr int Block = 1536;
    const int bytes = 3 * (a.Right - a.Left);
    // A block's four arrays take 4 * 1536 floats, 24 KB. As 1536 is a multiple of 16, just the
    // last block of a row can leave bytes for the single-byte loop.
    ForRowBands(a.Top, a.Bottom, a.Right - a.Left, [&](int first, int last) {
        for (int from = 0; from < bytes; from += Block)
            for (int y = first; y < last; ++y)
                blend.Row(y, rows[y] + 3 * a.Left, from, std::min(from + Block, bytes));
    });
}
