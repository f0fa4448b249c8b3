// Styles 5..29: a bevelled square (dark outline, light top-left, dark bottom-right, two pixels
// each) around an interior of lines whose colour runs linearly (5..19) or from light edges to a
// dark middle (20..29).
#include "render/CellStylesDetail.h"

namespace cellstyles {

namespace {

struct TBevel {
    int A = 48;           // strength of the frame
    bool Vertical = true; // interior lines run top to bottom
    bool Valley = false;  // light edges, dark middle
};

TBevel BevelOf(int style) {
    if (style <= 12)
        return {48 * (style == 5 ? 1 : style - 5), true, false};
    if (style <= 19)
        return {48 * (style - 12), false, false};
    if (style <= 24)
        return {48 * (style - 19), false, true};
    return {48 * (style - 24), true, true};
}

void DrawFrame(TCanvas& c, int F, const TFColor& C, float a) {
    c.Pen.Color = (C - 2 * a).Pen();
    c.Rectangle(0, 0, F, F);
    c.Pen.Color = (C + a).Pen();
    c.MoveTo(1, F - 2);
    c.LineTo(1, 1);
    c.LineTo(F - 1, 1);
    c.MoveTo(2, F - 3);
    c.LineTo(2, 2);
    c.LineTo(F - 2, 2);
    c.Pen.Color = (C - a).Pen();
    c.MoveTo(F - 2, 2);
    c.LineTo(F - 2, F - 2);
    c.LineTo(1, F - 2);
    c.MoveTo(F - 3, 3);
    c.LineTo(F - 3, F - 3);
    c.LineTo(2, F - 3);
}

} // namespace

void DrawBevelStyle(TCanvas& c, int style, int F, const TBaseColor& color) {
    const TBevel bevel = BevelOf(style);
    const TFColor C(color);
    const float a = static_cast<float>(bevel.A);
    const float inner = static_cast<float>(F - 6);
    DrawFrame(c, F, C, a);

    TFColor cur = bevel.Valley ? C + a : C - a;
    float step = (bevel.Valley ? 4 * a : 2 * a) / inner;
    if (style == 5) { // the mildest style spans only 48 around the colour
        cur = C - 24;
        step = 48 / inner;
    }
    for (int k = 3; k <= F - 4; ++k) {
        c.Pen.Color = cur.Pen();
        if (bevel.Vertical)
            Line(c, k, 3, k, F - 3);
        else
            Line(c, 3, k, F - 3, k);
        if (bevel.Valley && k < F / 2)
            cur -= step;
        else
            cur += step;
    }
}

} // namespace cellstyles
