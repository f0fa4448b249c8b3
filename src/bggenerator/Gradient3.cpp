/*
 * Paints a gradient as a series of numbered steps, each in one colour. MakeSteps turns the colours
 * and the number of steps into changes per channel, and StepColor works out any step from them
 * without depending on the step before. The radial form collects the colours and hands them to
 * PaintRings; the linear form draws a line for each step, or two when mirrored.
 */
#include "bggenerator/Gradient3.h"

#include "bggenerator/RadialRings.h"
#include "bggenerator/Rounding.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "render/ByteMath.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Half is the length of the first run, from C1 to C2 by D1 per step; later steps go on from C2 by
// D2. With two colours Half is the whole count and D2 stays 0.
struct Steps {
    int Half = 1;
    float D1[3] = {}, D2[3] = {};
    int C1[3] = {}, C2[3] = {};
};

void Channels(TColor c, int out[3]) {
    out[0] = GetRValue(c);
    out[1] = GetGValue(c);
    out[2] = GetBValue(c);
}

// n must be at least 1, as Half is a divisor. For n = 100 with yellow, red and dark red (128, 0,
// 0), Half is 50, green changes by -5.1 per step in the first run and red by -2.54 in the second.
Steps MakeSteps(const Gradient3Params& p, int n) {
    Steps s;
    int c3[3];
    Channels(p.C1, s.C1);
    Channels(p.C2, s.C2);
    Channels(p.C3, c3);
    s.Half = n;
    // With a single step, n / 2 would be 0, so that case is treated as two colours.
    if (p.Colors3 && n > 1) {
        s.Half = n / 2;
        for (int k = 0; k < 3; ++k)
            s.D2[k] = static_cast<float>(static_cast<double>(c3[k] - s.C2[k]) / s.Half);
    }
    for (int k = 0; k < 3; ++k)
        s.D1[k] = static_cast<float>(static_cast<double>(s.C2[k] - s.C1[k]) / s.Half);
    return s;
}

// With those numbers step 10 has green 255 - 51 = 204, and step 60 has red 255 - 25 = 230.
// Multiplying from the run's start keeps rounding errors from adding up.
TColor StepColor(const Steps& s, int i) {
    int c[3];
    for (int k = 0; k < 3; ++k) {
        if (i <= s.Half)
            c[k] = IntToUInt8(s.C1[k] + RoundHalfAway(static_cast<float>(i) * s.D1[k]));
        else
            c[k] = IntToUInt8(s.C2[k] + RoundHalfAway(static_cast<float>(i - s.Half) * s.D2[k]));
    }
    return RGB(c[0], c[1], c[2]);
}

void Line(TCanvas& canvas, int x0, int y0, int x1, int y1) {
    canvas.MoveTo(x0, y0);
    canvas.LineTo(x1, y1);
}

// Step i of a linear gradient; `mirror` draws the extra line of the mirrored run.
void LinearStep(TCanvas& canvas, int d, int i, int W, int H, bool mirror) {
    // Diagonals are numbered over W + H steps, and j counts the same diagonals from the opposite
    // corner.
    const int F = W + H;
    const int j = F - i;
    switch (d) {
    case 0:
        // With W = 100, step 10 lies at x = 89 and its mirrored line at x = 10.
        mirror ? Line(canvas, i, 0, i, H) : Line(canvas, W - 1 - i, 0, W - 1 - i, H);
        break;
    case 1:
        mirror ? Line(canvas, W - 1, j, W - j, -1) : Line(canvas, W - 1, i, W - i, -1);
        break;
    case 2:
        mirror ? Line(canvas, 0, H - i, W, H - i) : Line(canvas, 0, i, W, i);
        break;
    case 3:
        mirror ? Line(canvas, -1, j, j, -1) : Line(canvas, -1, i, i, -1);
        break;
    case 4:
        mirror ? Line(canvas, W - i, 0, W - i, H) : Line(canvas, i, 0, i, H);
        break;
    case 5:
        mirror ? Line(canvas, W - 1, i, W - i, -1) : Line(canvas, W - 1, j, W - j, -1);
        break;
    case 6:
        mirror ? Line(canvas, 0, i, W, i) : Line(canvas, 0, H - 1 - i, W, H - 1 - i);
        break;
    case 7:
        mirror ? Line(canvas, -1, i, i, -1) : Line(canvas, -1, j, j, -1);
        break;
    // Any other direction draws nothing.
    default:
        break;
    }
}

} // namespace

void Gradient3(TBitmap& bitmap, const Gradient3Params& p) {
    if (bitmap.Empty())
        return;
    const int W = bitmap.Width(), H = bitmap.Height();
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Width = 1;
    if (p.Radial) {
        const int cx = RoundHalfAway(static_cast<float>(W * p.X) / 100.0f);
        const int cy = RoundHalfAway(static_cast<float>(H * p.Y) / 100.0f);
        const float hw = static_cast<float>(W) / 2.0f;
        const float hh = static_cast<float>(H / 2);
        // The squared distance from the centre to the farthest corner, so the rings reach the
        // whole picture wherever the centre lies. For 200 by 100 with the centre in the middle it
        // is 12500, which gives 112 + 1 = 113 rings.
        const float sum = sqrf(hw + std::fabs(static_cast<float>(cx) - hw)) +
                          sqrf(hh + std::fabs(static_cast<float>(cy) - hh));
        const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(sum)))) + 1;
        const Steps s = MakeSteps(p, n);
        // The pixels the canvas' rings would give, in one pass; the canvas is left as the
        // last ring would leave it.
        std::vector<TColor> colours(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i)
            colours[static_cast<std::size_t>(i)] = StepColor(s, i);
        PaintRings(bitmap, cx, cy, colours);
        canvas.Brush.Style = TBrushStyle::Clear;
        canvas.Pen.Width = 2;
        canvas.Pen.Color = colours.back();
        return;
    }
    const int d = p.Direction;
    // Odd directions are diagonal and need W + H steps; 0 and 4 cross the width, the others the
    // height.
    int n = (d % 2 == 1) ? W + H : (d == 0 || d == 4) ? W : H;
    if (p.Double)
        n = n / 2 + 1;
    const Steps s = MakeSteps(p, n);
    for (int i = 0; i < n; ++i) {
        canvas.Pen.Color = StepColor(s, i);
        LinearStep(canvas, d, i, W, H, false);
        if (p.Double)
            LinearStep(canvas, d, i, W, H, true);
    }
}
