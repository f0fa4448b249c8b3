#include "render/LandingShadow.h"

#include "game/Landing.h"
#include "render/Appearance.h"
#include "render/FieldDrawing.h"

#include <algorithm>

namespace {

bool FigureCovers(const TGameView& g, int x, int y) {
    for (int i = 0; i < std::clamp(g.LastElement, 0, MaxElements); ++i)
        if (g.XFigure[i] == x && g.YFigure[i] == y && g.FieldA[x][y] == EmptyCell)
            return true;
    return false;
}

struct TTarget {
    std::uint8_t* Bits;
    long long Stride;
    int Width, Height;
};

// One cell: the picture's pixels mixed into the target by `alpha` (0..256). With an outline
// only the ring of `ring` pixels along the cell's edges is touched.
void BlendCell(const TTarget& t, int left, int top, const TBitmap& picture, int alpha, int ring) {
    const QImage& source = picture.Image();
    const int w = source.width(), h = source.height();
    const std::uint8_t keyB = static_cast<std::uint8_t>(GetBValue(picture.TransparentColor));
    const std::uint8_t keyG = static_cast<std::uint8_t>(GetGValue(picture.TransparentColor));
    const std::uint8_t keyR = static_cast<std::uint8_t>(GetRValue(picture.TransparentColor));
    const int y0 = std::max(0, -top), y1 = std::min(h, t.Height - top);
    const int x0 = std::max(0, -left), x1 = std::min(w, t.Width - left);
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* s = source.constScanLine(y);
        std::uint8_t* d = t.Bits + (top + y) * t.Stride;
        const bool edgeRow = y < ring || y >= h - ring;
        for (int x = x0; x < x1; ++x) {
            if (ring > 0 && !edgeRow && x >= ring && x < w - ring) {
                x = w - ring - 1; // skip the inside of the ring
                continue;
            }
            const std::uint8_t* sp = s + 3 * x;
            if (picture.Transparent && sp[0] == keyB && sp[1] == keyG && sp[2] == keyR)
                continue;
            std::uint8_t* dp = d + 3 * (left + x);
            for (int k = 0; k < 3; ++k)
                dp[k] = static_cast<std::uint8_t>(dp[k] + (((sp[k] - dp[k]) * alpha) >> 8));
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
    const int alpha = std::clamp(a.LandingShadowStrength, 0, 100) * 256 / 100;
    const int ring = a.LandingShadowStyle == LandingShadowOutline ? ShadowOutlineWidth(F) : 0;
    QImage& image = fieldBM2.Image();
    const TTarget target{image.bits(), image.bytesPerLine(), image.width(), image.height()};
    for (int i = 0; i < place.Count; ++i) {
        const int x = place.X[i], y = place.Y[i];
        if (x < 0 || x >= FieldColumns || y < EntryRows || y >= FieldRows || FigureCovers(g, x, y))
            continue;
        BlendCell(target, CellLeft(x, F), CellTop(y, F), picture, alpha, ring);
    }
}
