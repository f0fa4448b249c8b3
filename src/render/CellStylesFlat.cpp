// Styles 30..46: rows running from a tinted colour (30..33, with a raised frame for 32 and 33),
// flat squares with an outline or a bevel (34..38) and random marbling in the colour (39..46).
#include "render/CellStylesDetail.h"

namespace cellstyles {

namespace {

void DrawRows(TCanvas& c, int style, int F, const TBaseColor& color) {
    const TFColor C(color);
    const float p = style == 33 ? -64.0f : 24.0f;
    const float q = style == 33 ? -128.0f : 48.0f;
    // Blue is tinted twice as strongly as red and green.
    TFColor cur(C.R + p, C.G + p, C.B + q);
    const float step = q / static_cast<float>(F - 2);
    for (int y = 1; y <= F - 2; ++y) {
        c.Pen.Color = cur.Pen();
        Line(c, 1, y, F - 1, y);
        cur -= step;
    }
    if (style < 32)
        return;
    for (int k = 0; k < F / 5; ++k) {
        c.Pen.Color = (C + 128).Pen();
        Line(c, k, k, F - 1 - k, k);
        c.Pen.Color = (C - 96).Pen();
        Line(c, k + 1, F - 1 - k, F - k, F - 1 - k);
        c.Pen.Color = (C + 32).Pen();
        Line(c, k, k + 1, k, F - k);
        c.Pen.Color = (C - 32).Pen();
        Line(c, F - 1 - k, k, F - 1 - k, F - 1 - k);
    }
}

void DrawSquare(TCanvas& c, int style, int F, const TBaseColor& color) {
    const TFColor C(color);
    c.Brush.Style = TBrushStyle::Solid;
    c.Brush.Color = Exact(color);
    c.Pen.Color = style == 34 ? clWhite : style == 36 ? Exact(color) : clBlack;
    c.Rectangle(0, 0, F, F);
    if (style == 37) { // the bevel replaces the outline
        OuterBevel(c, F, (C + 32).Pen(), (C - 32).Pen());
    } else if (style == 38) { // the bevel lies inside the outline
        c.Pen.Color = (C + 32).Pen();
        c.MoveTo(1, F - 2);
        c.LineTo(1, 1);
        c.LineTo(F - 1, 1);
        c.Pen.Color = (C - 32).Pen();
        c.MoveTo(F - 2, 2);
        c.LineTo(F - 2, F - 2);
        c.LineTo(1, F - 2);
    }
}

void DrawMarble(TBitmap& bitmap, int style, int F, const TBaseColor& color) {
    const int m = 32 * (style <= 42 ? style - 38 : style - 42);
    SetGenerator(bitmap, 0, 0, F, F);
    SetGradient2(bitmap, 0, 0, F, F, IntToUInt8(color.R - m), IntToUInt8(color.G - m),
                 IntToUInt8(color.B - m), IntToUInt8(color.R + m), IntToUInt8(color.G + m),
                 IntToUInt8(color.B + m));
    if (style >= 43) {
        TCanvas& c = bitmap.Canvas();
        c.Pen.Color = clBlack;
        c.Brush.Style = TBrushStyle::Clear;
        c.Rectangle(0, 0, F, F);
    }
}

} // namespace

void DrawFlatStyle(TBitmap& bitmap, int style, int F, const TBaseColor& color) {
    if (style <= 33)
        DrawRows(bitmap.Canvas(), style, F, color);
    else if (style <= 38)
        DrawSquare(bitmap.Canvas(), style, F, color);
    else
        DrawMarble(bitmap, style, F, color);
}

} // namespace cellstyles
