/*
 * Blends a cell picture into the field image at each cell where the falling figure would land.
 * DrawLandingShadow gets the landing place, turns the appearance into a blend strength and ring
 * width, and skips cells outside the playing rows or under the figure. BlendCell clips the picture
 * to the image and passes pixel spans to BlendSpan, which does the mixing.
 */
#include "render/LandingShadow.h"

#include "game/Landing.h"
#include "render/Appearance.h"
#include "render/FieldDrawing.h"

#include <algorithm>

namespace {

// Reads FieldA at x and y without a range check, so the caller must have checked both. A figure
// cell counts just where the field cell is empty.
bool FigureCovers(const TGameView& g, int x, int y) {
    for (int i = 0; i < std::clamp(g.LastElement, 0, MaxElements); ++i)
        if (g.XFigure[i] == x && g.YFigure[i] == y && g.FieldA[x][y] == EmptyCell)
            return true;
    return false;
}

// Stride is the distance between rows in bytes and may exceed 3 * Width; being 64-bit it also
// widens the row offset computed from it.
struct TTarget {
    std::uint8_t* Bits;
    long long Stride;
    int Width, Height;
};

// Pixels [x0, x1) of one row: each channel moves towards the picture's by alpha / 256; with
// a key colour its pixels are left out.
void BlendSpan(std::uint8_t* d, const std::uint8_t* s, int x0, int x1, int alpha,
               const std::uint8_t* key) {
    if (!key) {
        // Strength 256 gives the picture exactly and 0 changes nothing. From 100 towards 200 at
        // 128 the result is 100 + (100 * 128 >> 8) = 150; the shift rounds down, so the result
        // stays between both values.
        for (int i = 3 * x0; i < 3 * x1; ++i)
            d[i] = static_cast<std::uint8_t>(d[i] + (((s[i] - d[i]) * alpha) >> 8));
        return;
    }
    for (int x = x0; x < x1; ++x) {
        const std::uint8_t* sp = s + 3 * x;
        if (sp[0] == key[0] && sp[1] == key[1] && sp[2] == key[2])
            continue;
        std::uint8_t* dp = d + 3 * x;
        for (int k = 0; k < 3; ++k)
            dp[k] = static_cast<std::uint8_t>(dp[k] + (((sp[k] - dp[k]) * alpha) >> 8));
    }
}

// One cell: the picture mixed into the target by `alpha` (0..256). With an outline only the
// ring of `ring` pixels along the cell's edges is touched.
void BlendCell(const TTarget& t, int left, int top, const TBitmap& picture, int alpha, int ring) {
    const QImage& source = picture.Image();
    const int w = source.width(), h = source.height();
    const std::uint8_t key[3] = {static_cast<std::uint8_t>(GetBValue(picture.TransparentColor)),
                                 static_cast<std::uint8_t>(GetGValue(picture.TransparentColor)),
                                 static_cast<std::uint8_t>(GetRValue(picture.TransparentColor))};
    const std::uint8_t* keyed = picture.Transparent ? key : nullptr;
    // Limits in picture coordinates: left = -5 starts at column 5, and a cell wholly outside
    // leaves an empty range.
    const int y0 = std::max(0, -top), y1 = std::min(h, t.Height - top);
    const int x0 = std::max(0, -left), x1 = std::min(w, t.Width - left);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* s = source.constScanLine(y);
        // The row of the target shifted so that picture column x lands on it.
        std::uint8_t* d = t.Bits + (top + y) * t.Stride + 3 * left;
        if (ring == 0 || y < ring || y >= h - ring) {
            BlendSpan(d, s, x0, x1, alpha, keyed);
        } else {
            // The left and right edges of a middle row. For w = 30 and ring = 3 they are columns
            // 0..2 and 27..29; ring must not exceed half of w, or shared pixels would be blended
            // twice.
            BlendSpan(d, s, x0, std::min(ring, x1), alpha, keyed);
            BlendSpan(d, s, std::max(w - ring, x0), x1, alpha, keyed);
        }
    }
}

} // namespace

void DrawLandingShadow(TBitmap& fieldBM2, const TGameView& g, const TBitmap& picture,
                       const TAppearance& a) {
    if (fieldBM2.Empty() || picture.Empty())
        return;
    const TLandingPlace place = LandingPlace(g);
    if (place.Count == 0)
        return;
    const int F = a.FigureSize;
    // Percent to 256ths: 50 becomes 128 and 100 becomes 256.
    const int alpha = std::clamp(a.LandingShadowStrength, 0, 100) * 256 / 100;
    const int ring = a.LandingShadowStyle == LandingShadowOutline ? ShadowOutlineWidth(F) : 0;
    QImage& image = fieldBM2.Image();
    // QImage::bits() detaches shared pixel data, so the pointer is taken once here and holds while
    // the image is not reassigned or resized.
    const TTarget target{image.bits(), image.bytesPerLine(), image.width(), image.height()};
    for (int i = 0; i < place.Count; ++i) {
        const int x = place.X[i], y = place.Y[i];
        // The range tests must stay ahead of FigureCovers, which indexes the field with x and y.
        if (x < 0 || x >= FieldColumns || y < EntryRows || y >= FieldRows || FigureCovers(g, x, y))
            continue;
        BlendCell(target, CellLeft(x, F), CellTop(y, F), picture, alpha, ring);
    }
}
