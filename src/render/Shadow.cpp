#include "platform/Canvas.h"
#include "render/BitmapEffects.h"

void SetShadow(TCanvas& canvas, int X, int Y, int Depth, TColor ShadowColor, bool Contour,
               TColor ContourColor, const QString& Text) {
    canvas.Brush.Style = TBrushStyle::Clear;
    if (Depth != 0) {
        // A 2 x 2 block of copies, or with a contour the ring of a 3 x 3 block, so that the
        // shadow is as thick as the outlined text.
        canvas.Font.Color = ShadowColor;
        const int s = Contour ? 2 : 1;
        for (int i = 0; i <= s; ++i)
            for (int j = 0; j <= s; ++j)
                if (i == 0 || j == 0 || i == s || j == s)
                    canvas.TextOut(X + Depth - 1 + i, Y + Depth - 1 + j, Text);
    }
    if (Contour) {
        canvas.Font.Color = ContourColor;
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j)
                if (i != 0 || j != 0)
                    canvas.TextOut(X + i, Y + j, Text);
    }
}
