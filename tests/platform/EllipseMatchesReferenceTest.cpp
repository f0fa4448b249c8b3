// Ellipses with a pen wider than one pixel are painted row by row; the pixels must be those of
// the per-pixel test over the whole box, kept here as it was first written.
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

// Tests the pixel's centre, with all lengths doubled to stay in whole numbers. In a box from 0 to
// 4, pixel (0, 0) gives 144 + 144 = 288, above 256 and outside; (1, 0) gives 16 + 144 = 160 and is
// inside.
bool PlainInEllipse(long long x, long long y, long long l, long long t, long long r, long long b) {
    if (r <= l || b <= t)
        return false;
    // The products are of fourth order, and sides of 65536 already give 2 to the power of 64,
    // hence the 128 bits.
    const __int128 w = r - l, h = b - t;
    const __int128 dx = 2 * x + 1 - (l + r), dy = 2 * y + 1 - (t + b);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

void Put(TBitmap& bmp, int x, int y, TColor c) {
    if (x >= 0 && y >= 0 && x < bmp.Width() && y < bmp.Height())
        bmp.SetPixel(x, y, c);
}

void PlainWideEllipse(TBitmap& bmp, int left, int top, int right, int bottom, int width, bool fill,
                      TColor pen, TColor brush) {
    const int l = std::min(left, right), r = std::max(left, right);
    const int t = std::min(top, bottom), b = std::max(top, bottom);
    if (r <= l || b <= t)
        return;
    // The inner box may turn out empty: from 0 to 10 with a pen of 6 it runs from 6 to 4. No pixel
    // is inside it then, and the whole ellipse gets the pen colour.
    const long long il = static_cast<long long>(l) + width, ir = static_cast<long long>(r) - width;
    const long long it = static_cast<long long>(t) + width, ib = static_cast<long long>(b) - width;
    for (int y = std::max(t, 0); y < std::min(b, bmp.Height()); ++y)
        for (int x = std::max(l, 0); x < std::min(r, bmp.Width()); ++x) {
            if (!PlainInEllipse(x, y, l, t, r, b))
                continue;
            if (!PlainInEllipse(x, y, il, it, ir, ib))
                Put(bmp, x, y, pen);
            else if (fill)
                Put(bmp, x, y, brush);
        }
}

TEST(Canvas, WideEllipseEqualsThePerPixelRuleOnRandomBoxes) {
    std::mt19937 rng(77);
    for (int round = 0; round < 400; ++round) {
        const int w = 1 + static_cast<int>(rng() % 60), h = 1 + static_cast<int>(rng() % 60);
        TBitmap start(w, h);
        // Random bytes as background also reveal pixels painted where nothing belongs.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < 3 * w; ++x)
                start.ScanLine(y)[x] = static_cast<std::uint8_t>(rng());
        // For size 60 this gives -40 to 99, so boxes hang over the edges, miss the bitmap or have
        // their corners swapped.
        const auto coord = [&rng](int size) {
            return static_cast<int>(rng() % (2 * size + 20)) - size / 2 - 10;
        };
        const int l = coord(w), t = coord(h), r = coord(w), b = coord(h);
        // Widths run from 2 to 9, often enough to close the inside of a small box.
        const int width = 2 + static_cast<int>(rng() % 8);
        const bool fill = rng() % 2 != 0;
        const TColor pen = RGB(rng() % 256, rng() % 256, rng() % 256);
        const TColor brush = RGB(rng() % 256, rng() % 256, rng() % 256);

        TBitmap fast = start, plain = start;
        TCanvas& c = fast.Canvas();
        c.Pen.Width = width;
        c.Pen.Color = pen;
        c.Brush.Color = brush;
        c.Brush.Style = fill ? TBrushStyle::Solid : TBrushStyle::Clear;
        c.Ellipse(l, t, r, b);
        PlainWideEllipse(plain, l, t, r, b, width, fill, pen, brush);
        // Only the three bytes of each pixel are compared, not anything that may follow them in
        // the row.
        for (int y = 0; y < h; ++y)
            ASSERT_EQ(0, std::memcmp(fast.ScanLine(y), plain.ScanLine(y),
                                     static_cast<std::size_t>(w) * 3))
                << "round " << round << " box " << l << "," << t << "," << r << "," << b << " pen "
                << width << " row " << y;
    }
}

} // namespace
