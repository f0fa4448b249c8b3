/*
 * Fills a rectangle with a vertical gradient drawn as one canvas line per row, or with two solid
 * halves for Type 3. The right and bottom edges are first cut to the bitmap, then the colour is
 * carried from row to row in floats and becomes bytes just for the pen. An empty rectangle or any
 * other Type draws nothing.
 */
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"

#include <algorithm>

namespace {

struct FloatColor {
    float R, G, B;
};

TColor PenColor(const FloatColor& c) {
    return RGB(FloatToByte(c.R), FloatToByte(c.G), FloatToByte(c.B));
}

} // namespace

void SetGradient(TBitmap& bitmap, int X, int Y, int W, int H, int Type, std::uint8_t R1,
                 std::uint8_t G1, std::uint8_t B1, std::uint8_t R2, std::uint8_t G2,
                 std::uint8_t B2) {
    if (H <= 0 || W <= 0 || Type < 1 || Type > 3)
        return;
    TCanvas& canvas = bitmap.Canvas();
    // The sum is made in 64 bits because X + W may not fit an int.
    const int xEnd =
        static_cast<int>(std::min<long long>(static_cast<long long>(X) + W, bitmap.Width()));
    const int mid = Y + H / 2;
    // Rows below the bitmap would be discarded by the canvas; they come after every visible
    // row, so stopping there changes nothing.
    const int yEnd =
        static_cast<int>(std::min<long long>(static_cast<long long>(Y) + H, bitmap.Height()));

    if (Type == 3) {
        canvas.Brush.Style = TBrushStyle::Solid;
        canvas.Brush.Color = canvas.Pen.Color = RGB(R1, G1, B1);
        canvas.FillRect(QRect(X, Y, xEnd - X, mid - Y));
        canvas.Brush.Color = canvas.Pen.Color = RGB(R2, G2, B2);
        canvas.FillRect(QRect(X, mid, xEnd - X, yEnd - mid));
        return;
    }

    // Running sums, as the bands are defined by repeated addition of the step.
    const float scale = Type == 2 ? 2.0f : 1.0f;
    // With Type 1, H = 4 and red going from 0 to 100 the step is 25 and the rows get 0, 25, 50 and
    // 75.
    const FloatColor step{scale * static_cast<float>(R2 - R1) / static_cast<float>(H),
                          scale * static_cast<float>(G2 - G1) / static_cast<float>(H),
                          scale * static_cast<float>(B2 - B1) / static_cast<float>(H)};
    FloatColor cur{static_cast<float>(R1), static_cast<float>(G1), static_cast<float>(B1)};
    // Starts at Y even when that lies above the bitmap: hidden rows still have to advance the
    // sums.
    for (int row = Y; row < yEnd; ++row) {
        canvas.Pen.Color = PenColor(cur);
        canvas.MoveTo(X, row);
        canvas.LineTo(xEnd, row);
        if (Type == 1 || row <= mid) {
            cur.R += step.R;
            cur.G += step.G;
            cur.B += step.B;
        } else {
            cur.R -= step.R;
            cur.G -= step.G;
            cur.B -= step.B;
        }
    }
}
