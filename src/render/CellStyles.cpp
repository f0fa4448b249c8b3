// Dispatch of the cell styles, and the first five: a lit edge with brightening columns, lit rows,
// a sunken frame, diagonal bands and concentric rings.
#include "render/CellStyles.h"
#include "render/CellStylesDetail.h"

using namespace cellstyles;

int NormalizeCellStyle(int style) {
    return style >= 0 && style < CellStyleCount ? style : 0;
}

void PrepareCellStyle(TBitmap& bitmap, int style, int F) {
    TCanvas& c = bitmap.Canvas();
    switch (NormalizeCellStyle(style)) {
    case 4: // rings: outlines only, twice as thick
        c.Brush.Style = TBrushStyle::Clear;
        c.Pen.Width = 2;
        break;
    case 31: // a black frame that no colour paints over
        c.Pen.Color = clBlack;
        c.Rectangle(0, 0, F, F);
        break;
    default:
        break;
    }
}

void DrawCellStyle(TBitmap& bitmap, int style, int F, const TBaseColor& color) {
    if (F < 1)
        return;
    style = NormalizeCellStyle(style);
    if (style <= 4)
        DrawPlainStyle(bitmap.Canvas(), style, F, color);
    else if (style <= 29)
        DrawBevelStyle(bitmap.Canvas(), style, F, color);
    else
        DrawFlatStyle(bitmap, style, F, color);
}

namespace cellstyles {

void DrawPlainStyle(TCanvas& c, int style, int F, const TBaseColor& color) {
    const TFColor C(color);
    const float f = static_cast<float>(F);
    switch (style) {
    case 1: {
        c.Pen.Color = (C + 32).Pen();
        c.MoveTo(F - 1, F - 2);
        c.LineTo(0, F - 2);
        c.LineTo(0, 0);
        c.LineTo(F, 0);
        c.Pen.Color = (C - 32).Pen();
        c.MoveTo(F - 1, 1);
        c.LineTo(F - 1, F - 1);
        c.LineTo(-1, F - 1);
        TFColor cur = C + 32;
        for (int y = 1; y <= F - 3; ++y) {
            c.Pen.Color = cur.Pen();
            Line(c, 1, y, F - 1, y);
            cur -= 64 / f;
        }
        break;
    }
    case 2: {
        c.Pen.Color = (C - 64).Pen();
        c.Rectangle(0, 0, F, F);
        c.Pen.Color = (C - 32).Pen();
        c.MoveTo(1, 1);
        c.LineTo(1, F - 2);
        c.LineTo(F - 1, F - 2);
        c.Pen.Color = (C + 32).Pen();
        c.MoveTo(2, 1);
        c.LineTo(2, F - 3);
        c.LineTo(F - 1, F - 3);
        c.Pen.Color = (C + 64).Pen();
        Line(c, 3, F - 4, F - 1, F - 4);
        TFColor cur = C + 64;
        for (int y = 1; y <= F - 5; ++y) {
            c.Pen.Color = cur.Pen();
            Line(c, 3, y, F - 1, y);
            cur -= 192 / f;
        }
        break;
    }
    case 3: {
        // Diagonals from lower left to upper right; the bitmap clips what lies outside.
        TFColor cur = C + 64;
        for (int k = 1; k <= 2 * F - 4; ++k) {
            c.Pen.Color = cur.Pen();
            Line(c, 1, k, k + 1, 0);
            cur -= 73 / f;
        }
        OuterBevel(c, F, (C + 64).Pen(), (C - 64).Pen());
        break;
    }
    case 4: {
        // Rings around a point up and left of the middle give the highlight.
        const int m = F / 3;
        TFColor cur = C + 64;
        for (int k = 0; k <= F - 1; ++k) {
            c.Pen.Color = cur.Pen();
            c.Ellipse(m - k, m - k, m + k, m + k);
            cur -= 192 / f;
        }
        break;
    }
    default: { // style 0
        c.Pen.Color = (C + 32).Pen();
        c.MoveTo(0, F);
        c.LineTo(0, 0);
        c.LineTo(F, 0);
        c.Pen.Color = (C - 32).Pen();
        c.MoveTo(F - 1, 1);
        c.LineTo(F - 1, F - 1);
        c.LineTo(0, F - 1);
        TFColor cur = C;
        for (int x = 1; x <= F - 2; ++x) {
            c.Pen.Color = cur.Pen();
            Line(c, x, 1, x, F - 1);
            cur += 16 / f;
        }
        break;
    }
    }
}

} // namespace cellstyles
