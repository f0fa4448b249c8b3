/*
 * Draws a plain border as nested one-pixel outlines, its width first limited to fit the bitmap.
 */
#include "bggenerator/Borders.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>

// For 100 by 40, a request of 150 becomes 99, then 20; a side below 2 gives 0.
int Border1Width(int requested, int W, int H) {
    return std::min(std::clamp(requested, 1, 99), std::min(W / 2, H / 2));
}

void Border1(TBitmap& bitmap, int width, TColor color) {
    const int W = bitmap.Width(), H = bitmap.Height();
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Width = 1;
    canvas.Pen.Color = color;
    canvas.Brush.Style = TBrushStyle::Clear;
    for (int i = 0; i < width; ++i)
        canvas.Rectangle(i, i, W - i, H - i);
}
