/*
 * Text is rasterised once into a list of covered pixels, and each effect is that list stamped
 * again at other offsets or colours. TextToBitmap builds the mask, then paints from back to front:
 * shadow, contour, relief, text. Later stamps overwrite earlier ones, so this order decides what
 * stays visible. The shadow is built in a separate bitmap, softened by SetAverageR and then mixed
 * into the picture.
 */
#include "bggenerator/TextLayer.h"

#include "bggenerator/Rounding.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cstdlib>

namespace {

QFont Aliased(QFont font) {
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

std::uint8_t Clamp255(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// Each channel is clamped on its own, so a strong shift can change the hue: red 250 raised by 20
// stops at 255 while a green of 100 becomes 120.
TColor Shifted(TColor c, int delta) {
    return RGB(Clamp255(GetRValue(c) + delta), Clamp255(GetGValue(c) + delta),
               Clamp255(GetBValue(c) + delta));
}

} // namespace

TTextMask::TTextMask(const QFont& font, const QString& text, int orientation) {
    if (text.isEmpty())
        return;
    const QFont f = Aliased(font);
    const QFontMetrics fm(f);
    QTransform turn;
    turn.rotate(-orientation);
    // Room for everything the glyphs, the text cell and the lines under and through it cover.
    QPainterPath path;
    path.addText(0, fm.ascent(), f, text);
    QRectF area = path.boundingRect().united(QRectF(0, 0, fm.horizontalAdvance(text), fm.height()));
    // The turned area can reach into negative coordinates. A 40 by 12 cell turned by 90 degrees
    // covers x 0..12 and y -40..0, so with the margin box.top() is -44, provided the glyphs stay
    // inside the cell.
    area = turn.mapRect(area).adjusted(-4, -4, 4, 4);
    const QRect box = area.toAlignedRect();
    QImage image(box.size(), QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setFont(f);
        p.setPen(Qt::white);
        // The painter applies the later call first: the text turns around its corner, then moves
        // by the box offset into the image. The loop below adds that offset back to each point.
        p.translate(-box.left(), -box.top());
        p.rotate(-orientation);
        p.drawText(QPoint(0, fm.ascent()), text);
    }
    for (int y = 0; y < image.height(); ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < image.width(); ++x)
            if (row[x] >= 128)
                FPoints.emplace_back(x + box.left(), y + box.top());
    }
}

void TTextMask::Stamp(TBitmap& bitmap, int x, int y, TColor color) const {
    const std::uint8_t b = static_cast<std::uint8_t>(GetBValue(color)),
                       g = static_cast<std::uint8_t>(GetGValue(color)),
                       r = static_cast<std::uint8_t>(GetRValue(color));
    const int W = bitmap.Width(), H = bitmap.Height();
    for (const QPoint& p : FPoints) {
        const int px = p.x() + x, py = p.y() + y;
        // Clipping is done per pixel, so callers may stamp text that lies partly or wholly outside
        // the bitmap.
        if (px < 0 || py < 0 || px >= W || py >= H)
            continue;
        // Pixels are three bytes wide in the order blue, green, red.
        std::uint8_t* pixel = bitmap.ScanLine(py) + 3 * px;
        pixel[0] = b;
        pixel[1] = g;
        pixel[2] = r;
    }
}

void SetAverageR(TBitmap& bitmap, std::uint8_t r) {
    const int W = bitmap.Width(), H = bitmap.Height();
    // Without this return the clamps below would get an upper bound of -1, below their lower
    // bound.
    if (W == 0 || H == 0)
        return;
    const int n = 2 * r + 1;
    const float area = static_cast<float>(n) * static_cast<float>(n);
    // Sums over rows first, then over columns: the same whole-number sums as adding the
    // box's pixels one by one, so the means are exactly those of the plain rule.
    std::vector<int> rows(size_t(W) * H);
    for (int y = 0; y < H; ++y) {
        const std::uint8_t* line = bitmap.ScanLine(y);
        const auto red = [&](int x) { return int(line[3 * std::clamp(x, 0, W - 1) + 2]); };
        // The window starts centred on x = 0, then slides by adding the value entering and
        // dropping the one leaving. With r = 1 and reds 0, 30, 60 the sums are 30, 90, 150.
        int sum = 0;
        for (int x = -r; x <= r; ++x)
            sum += red(x);
        for (int x = 0; x < W; ++x) {
            rows[size_t(y) * W + x] = sum;
            sum += red(x + r + 1) - red(x - r);
        }
    }
    std::vector<int> column(size_t(W), 0);
    const auto rowAt = [&](int y) { return &rows[size_t(std::clamp(y, 0, H - 1)) * W]; };
    for (int y = -r; y <= r; ++y) {
        const int* in = rowAt(y);
        for (int x = 0; x < W; ++x)
            column[size_t(x)] += in[x];
    }
    // Writing in place is possible because the sums in `rows` were all taken before the first red
    // value is replaced.
    for (int y = 0; y < H; ++y) {
        std::uint8_t* line = bitmap.ScanLine(y);
        for (int x = 0; x < W; ++x)
            line[3 * x + 2] = static_cast<std::uint8_t>(
                RoundHalfAway(static_cast<float>(column[size_t(x)]) / area));
        const int* add = rowAt(y + r + 1);
        const int* sub = rowAt(y - r);
        for (int x = 0; x < W; ++x)
            column[size_t(x)] += add[x] - sub[x];
    }
}

void TextToBitmap(TBitmap& bitmap, const QString& text, int X, int Y, int Orientation, int Relief,
                  int ReliefBrightness, int ContourWidth, TColor ContourColor, int Shadow,
                  int ShadowX, int ShadowY, int ShadowSize, int ShadowBlur) {
    if (bitmap.Empty() || text.isEmpty())
        return;
    const TFont& font = bitmap.Canvas().Font;
    const TTextMask mask(font.Font, text, Orientation);
    const int W = bitmap.Width(), H = bitmap.Height();

    if (Shadow != 0) {
        TBitmap shade(W, H);
        for (int y = 0; y < H; ++y)
            std::fill_n(shade.ScanLine(y), size_t(3) * W, std::uint8_t{0});
        const int g = std::min(std::abs(Shadow), 255);
        // The stamps fill a whole square of offsets: Relief 2, ContourWidth 1 and ShadowSize 1
        // give u = 4, hence 81 stamps. Overlaps store the same grey again and do not add up.
        const int u = Relief + ContourWidth + ShadowSize;
        for (int i = -u; i <= u; ++i)
            for (int j = -u; j <= u; ++j)
                mask.Stamp(shade, X + i + ShadowX, Y + j + ShadowY, RGB(g, g, g));
        // Blurring red alone is enough, since the mixing loop below reads only that channel of the
        // grey shade.
        if (ShadowBlur > 0)
            SetAverageR(shade, static_cast<std::uint8_t>(std::min(ShadowBlur, 255)));
        const int sign = Shadow > 0 ? -1 : 1;
        for (int y = 0; y < H; ++y) {
            const std::uint8_t* s = shade.ScanLine(y);
            std::uint8_t* out = bitmap.ScanLine(y);
            for (int x = 0; x < W; ++x) {
                const int v = s[3 * x + 2];
                if (v == 0)
                    continue;
                for (int c = 0; c < 3; ++c)
                    out[3 * x + c] = Clamp255(out[3 * x + c] + sign * v);
            }
        }
    }

    if (ContourWidth > 0) {
        const int n = Relief + ContourWidth;
        // Only the outline of the offset square is stamped, 24 offsets instead of 49 for n = 3.
        for (int l = -n; l <= n; ++l)
            for (int m = -n; m <= n; ++m)
                if (std::max(std::abs(l), std::abs(m)) == n)
                    mask.Stamp(bitmap, X + l, Y + m, ContourColor);
    }

    // Relief above zero also protects the division below.
    if (Relief > 0 && (ReliefBrightness < -1 || ReliefBrightness > 1)) {
        const int step = ReliefBrightness / Relief;
        // Outer rings go first so that inner ones cover them. Relief 3 with brightness 30 gives a
        // step of 10, so the shifts are 30, 20 and 10 going inwards.
        for (int o = Relief; o >= 1; --o)
            for (int n = -Relief; n <= Relief; ++n)
                for (int v = -Relief; v <= Relief; ++v) {
                    if (std::max(std::abs(n), std::abs(v)) != o)
                        continue;
                    // The two mixed corners of a ring, such as n = -o with v = o, count as lit.
                    const bool lit = n == -o || v == -o;
                    mask.Stamp(bitmap, X + n, Y + v,
                               Shifted(font.Color, lit ? o * step : -o * step));
                }
    }

    mask.Stamp(bitmap, X, Y, font.Color);
}
