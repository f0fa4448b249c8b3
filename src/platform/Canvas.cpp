#include "platform/Canvas.h"

#include "platform/Bitmap.h"
#include "platform/CanvasRows.h"
#include "platform/SystemColors.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Text is drawn without antialiasing: shadows, contours and colour-keyed pictures need
// pixels of exactly the font colour.
QFont AliasedFont(const QFont& font) {
    QFont f = font;
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// Writes pixels straight into the rows of a bitmap, clipped to it.
class PixelWriter {
public:
    // System colours are resolved like everywhere else (ColorToRGB).
    PixelWriter(TBitmap& bitmap, TColor color)
        : FBitmap(bitmap), FW(bitmap.Width()), FH(bitmap.Height()),
          FB(static_cast<std::uint8_t>(GetBValue(ColorToRGB(color)))),
          FG(static_cast<std::uint8_t>(GetGValue(ColorToRGB(color)))),
          FR(static_cast<std::uint8_t>(GetRValue(ColorToRGB(color)))) {}

    void Put(int x, int y) {
        if (x < 0 || y < 0 || x >= FW || y >= FH)
            return;
        // The rows fetched once: a line puts thousands of single pixels.
        if (!FRows) {
            FRows = FBitmap.ScanLine(0);
            FStride = FBitmap.Image().bytesPerLine();
        }
        std::uint8_t* p = FRows + y * FStride + 3 * static_cast<std::ptrdiff_t>(x);
        p[0] = FB;
        p[1] = FG;
        p[2] = FR;
    }

    // Columns x0 .. x1 - 1 of row y.
    void Span(long long x0, long long x1, long long y) {
        if (y < 0 || y >= FH)
            return;
        x0 = std::max<long long>(x0, 0);
        x1 = std::min<long long>(x1, FW);
        if (x0 >= x1)
            return;
        const std::uint8_t colour[3] = {FB, FG, FR};
        CanvasRows::FillPixels(FBitmap.ScanLine(static_cast<int>(y)) + 3 * x0,
                               static_cast<std::size_t>(x1 - x0), colour);
    }

    // Columns x0 .. x1 - 1 of rows y0 .. y1 - 1: the first row filled, the others copied.
    void Block(long long x0, long long y0, long long x1, long long y1) {
        y0 = std::max<long long>(y0, 0);
        y1 = std::min<long long>(y1, FH);
        x0 = std::max<long long>(x0, 0);
        x1 = std::min<long long>(x1, FW);
        if (y0 >= y1 || x0 >= x1)
            return;
        Span(x0, x1, y0);
        QImage& image = FBitmap.Image();
        std::uint8_t* first = image.bits() + y0 * image.bytesPerLine() + 3 * x0;
        const std::size_t bytes = static_cast<std::size_t>(3 * (x1 - x0));
        for (long long y = y0 + 1; y < y1; ++y)
            std::memcpy(first + (y - y0) * image.bytesPerLine(), first, bytes);
    }

    // A square of the pen's width around (x, y); a one-pixel pen puts just that pixel.
    void Stamp(int x, int y, int width) {
        if (width <= 1) {
            Put(x, y);
            return;
        }
        const long long lo = -(width / 2);
        Block(x + lo, y + lo, x + lo + width, y + lo + width);
    }

    int Height() const { return FH; }

private:
    TBitmap& FBitmap;
    int FW, FH;
    std::uint8_t FB, FG, FR;
    std::uint8_t* FRows = nullptr;
    std::ptrdiff_t FStride = 0;
};

// A one-pixel rectangle outline over l..r-1 and t..b-1.
void Outline(PixelWriter& w, long long l, long long t, long long r, long long b) {
    if (r <= l || b <= t)
        return;
    w.Span(l, r, t);
    if (b - 1 > t)
        w.Span(l, r, b - 1);
    // Only the rows that can be on the bitmap.
    const long long yEnd = std::min<long long>(b - 1, w.Height());
    for (long long y = std::max<long long>(t + 1, -1); y < yEnd; ++y) {
        w.Span(l, l + 1, y);
        if (r - 1 > l)
            w.Span(r - 1, r, y);
    }
}

} // namespace

TCanvas::TCanvas(TBitmap& bitmap) : FBitmap(bitmap) {}

void TCanvas::MoveTo(int x, int y) {
    FPenPos = QPoint(x, y);
}

void TCanvas::LineTo(int x, int y) {
    // Steps along the longer axis from the pen position to (x, y), leaving the end point out;
    // the other coordinate is rounded to the nearest pixel, ties towards the start. Only the
    // steps that can reach the bitmap are walked, so far-away end points cost nothing.
    const int width = std::max(Pen.Width, 1);
    PixelWriter w(FBitmap, Pen.Color);
    const long long x0 = FPenPos.x(), y0 = FPenPos.y();
    const long long dx = std::llabs(x - x0), dy = std::llabs(y - y0);
    const int sx = x0 < x ? 1 : -1, sy = y0 < y ? 1 : -1;
    if ((dx == 0) != (dy == 0)) {
        // Horizontal or vertical: one block, up to the pixel before the end point.
        const long long lastX = dy == 0 ? x - sx : x, lastY = dx == 0 ? y - sy : y;
        const long long lo = width > 1 ? -(width / 2) : 0;
        w.Block(std::min(x0, lastX) + lo, std::min(y0, lastY) + lo,
                std::max(x0, lastX) + lo + width, std::max(y0, lastY) + lo + width);
        FPenPos = QPoint(x, y);
        return;
    }
    const bool xMajor = dx >= dy;
    const long long steps = xMajor ? dx : dy, minor = xMajor ? dy : dx;
    const long long start = xMajor ? x0 : y0;
    const int dir = xMajor ? sx : sy;
    const long long size = xMajor ? FBitmap.Width() : FBitmap.Height();
    // Major coordinates that can touch the bitmap with this pen.
    const long long lo = -width, hi = size + width;
    long long first = dir > 0 ? lo - start : start - hi;
    long long last = dir > 0 ? hi - start : start - lo; // inclusive
    first = std::max<long long>(first, 0);
    last = std::min<long long>(last, steps - 1);
    if (first > last) {
        FPenPos = QPoint(x, y);
        return;
    }
    const long long bitmapWidth = FBitmap.Width(), bitmapHeight = FBitmap.Height();
    // The minor offset of step i is (2 i minor + steps - 1) / (2 steps), rounded down. It
    // grows by at most one per step (minor <= steps): worked out once, then carried along.
    const long long twiceSteps = 2 * steps;
    const __int128 num = static_cast<__int128>(2) * first * minor + steps - 1;
    long long offset = static_cast<long long>(num / twiceSteps);
    long long rest = static_cast<long long>(num % twiceSteps);
    for (long long i = first; i <= last; ++i) {
        if (i > first) {
            rest += 2 * minor;
            if (rest >= twiceSteps) {
                rest -= twiceSteps;
                ++offset;
            }
        }
        const long long major = start + dir * i;
        const long long px = xMajor ? major : x0 + sx * offset;
        const long long py = xMajor ? y0 + sy * offset : major;
        if (px < lo || py < -width || px > bitmapWidth + width || py > bitmapHeight + width)
            continue;
        w.Stamp(static_cast<int>(px), static_cast<int>(py), width);
    }
    FPenPos = QPoint(x, y);
}

void TCanvas::Rectangle(int left, int top, int right, int bottom) {
    long long l = std::min(left, right), r = std::max(left, right);
    long long t = std::min(top, bottom), b = std::max(top, bottom);
    if (r <= l || b <= t)
        return;
    const int width = std::max(Pen.Width, 1);
    // A wider pen is centred on the one-pixel outline; the fill lies inside it.
    const int inner = (width - 1) / 2;
    if (Brush.Style == TBrushStyle::Solid) {
        PixelWriter fill(FBitmap, Brush.Color);
        fill.Block(l + 1 + inner, t + 1 + inner, r - 1 - inner, b - 1 - inner);
    }
    PixelWriter pen(FBitmap, Pen.Color);
    for (long long d = -(width / 2); d <= inner; ++d)
        Outline(pen, l + d, t + d, r - d, b - d);
}

void TCanvas::FillRect(const QRect& rect) {
    if (Brush.Style != TBrushStyle::Solid)
        return;
    PixelWriter fill(FBitmap, Brush.Color);
    const long long l = rect.left(), t = rect.top();
    fill.Block(l, t, l + rect.width(), t + rect.height());
}

namespace {

// Whether the centre of pixel (x, y) lies in the ellipse inscribed in l..r-1, t..b-1, worked
// in half pixels so that it is exact.
bool InEllipse(long long x, long long y, long long l, long long t, long long r, long long b) {
    if (r <= l || b <= t)
        return false;
    const __int128 w = r - l, h = b - t;
    const __int128 dx = 2 * x + 1 - (l + r), dy = 2 * y + 1 - (t + b);
    return dx * dx * h * h + dy * dy * w * w <= w * w * h * h;
}

// The columns of row y whose pixel centres lie in that ellipse: [first, last), empty when
// first >= last. The ellipse is convex and symmetric about its middle column, so the row
// is one run: its right end is found near the float estimate and settled by the exact test.
std::pair<long long, long long> EllipseRow(long long y, long long l, long long t, long long r,
                                           long long b) {
    if (r <= l || b <= t)
        return {0, 0};
    const long long twice = l + r - 1; // column x is 2x - twice half pixels off the middle
    const long long middle = twice >= 0 ? twice / 2 : -((1 - twice) / 2);
    if (!InEllipse(middle, y, l, t, r, b))
        return {0, 0};
    const double w = static_cast<double>(r - l), h = static_cast<double>(b - t);
    const double dy = 2.0 * static_cast<double>(y) + 1.0 - static_cast<double>(t + b);
    const double reach = w * std::sqrt(std::max(0.0, 1.0 - dy * dy / (h * h)));
    long long right = std::max(
        middle, static_cast<long long>(std::floor((static_cast<double>(twice) + reach) / 2)));
    while (InEllipse(right + 1, y, l, t, r, b))
        ++right;
    while (!InEllipse(right, y, l, t, r, b))
        --right;
    return {twice - right, right + 1};
}

} // namespace

void TCanvas::Ellipse(int left, int top, int right, int bottom) {
    const int l = std::min(left, right), r = std::max(left, right);
    const int t = std::min(top, bottom), b = std::max(top, bottom);
    if (r <= l || b <= t || FBitmap.Empty())
        return;
    const int width = std::max(Pen.Width, 1);
    if (width == 1) {
        // A one-pixel pen takes the integer rectangle, which Qt's aliased rasteriser draws
        // symmetrically over exactly the pixels of the box.
        QPainter p(&FBitmap.Image());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(ToQColor(Pen.Color), 1));
        if (Brush.Style == TBrushStyle::Solid)
            p.setBrush(ToQColor(Brush.Color));
        else
            p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(l, t, r - l - 1, b - t - 1));
        return;
    }
    // A wider pen paints the band between the ellipse of the box and the ellipse of the box
    // shrunk by the pen's width, and the brush the inside of that: the whole disc is covered,
    // also where the band is as wide as the disc (no pixel is left in the middle).
    const long long il = static_cast<long long>(l) + width, ir = static_cast<long long>(r) - width;
    const long long it = static_cast<long long>(t) + width, ib = static_cast<long long>(b) - width;
    PixelWriter pen(FBitmap, Pen.Color);
    PixelWriter brush(FBitmap, Brush.Color);
    const bool fill = Brush.Style == TBrushStyle::Solid;
    const int x0 = std::max(l, 0), x1 = std::min(r, FBitmap.Width());
    const int y0 = std::max(t, 0), y1 = std::min(b, FBitmap.Height());
    // Row by row: the pen on the outer run less the inner one, the brush on the inner one.
    const auto put = [](PixelWriter& writer, int y, long long from, long long to) {
        for (long long x = from; x < to; ++x)
            writer.Put(static_cast<int>(x), y);
    };
    for (int y = y0; y < y1; ++y) {
        auto [ol, orr] = EllipseRow(y, l, t, r, b);
        ol = std::max<long long>(ol, x0);
        orr = std::min<long long>(orr, x1);
        if (ol >= orr)
            continue;
        auto [inl, inr] = EllipseRow(y, il, it, ir, ib);
        if (inl >= inr)
            inl = inr = orr;
        put(pen, y, ol, std::min(orr, inl));
        if (fill)
            put(brush, y, std::max(ol, inl), std::min(orr, inr));
        put(pen, y, std::max(ol, inr), orr);
    }
}

void TCanvas::TextOut(int x, int y, const QString& text) {
    const QFont font = AliasedFont(Font.Font);
    const QFontMetrics fm(font);
    FPenPos = QPoint(x + fm.horizontalAdvance(text), y); // the pen ends after the text
    if (FBitmap.Empty() || text.isEmpty())
        return;
    QPainter p(&FBitmap.Image());
    if (Brush.Style == TBrushStyle::Solid)
        p.fillRect(QRect(x, y, fm.horizontalAdvance(text), fm.height()), ToQColor(Brush.Color));
    p.setFont(font);
    p.setPen(ToQColor(Font.Color));
    p.drawText(QPoint(x, y + fm.ascent()), text);
}

int TCanvas::TextWidth(const QString& text) const {
    return QFontMetrics(AliasedFont(Font.Font)).horizontalAdvance(text);
}

int TCanvas::TextHeight(const QString&) const {
    return QFontMetrics(AliasedFont(Font.Font)).height();
}

void TCanvas::Draw(int x, int y, const TBitmap& picture) {
    Blit(QRect(x, y, picture.Width(), picture.Height()), picture,
         QRect(0, 0, picture.Width(), picture.Height()), picture.Transparent);
}

void TCanvas::StretchDraw(const QRect& dest, const TBitmap& picture) {
    Blit(dest, picture, QRect(0, 0, picture.Width(), picture.Height()), picture.Transparent);
}

void TCanvas::CopyRect(const QRect& dest, const TBitmap& from, const QRect& source) {
    Blit(dest, from, source, false);
}

void TCanvas::Blit(const QRect& dest, const TBitmap& from, const QRect& source, bool keyed) {
    if (dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0 ||
        from.Empty() || FBitmap.Empty())
        return;
    const long long dw = dest.width(), dh = dest.height();
    const long long sw = source.width(), sh = source.height();
    const long long srcW = from.Width(), srcH = from.Height();
    const long long W = FBitmap.Width(), H = FBitmap.Height();

    // Target columns whose source column lies on the source.
    long long x0 = std::max<long long>(dest.left(), 0);
    long long x1 = std::min<long long>(dest.left() + dw, W);
    const bool straight = dw == sw; // neighbouring source columns: whole runs are copied
    if (straight) {
        x0 = std::max<long long>(x0, dest.left() - source.left());
        x1 = std::min<long long>(x1, dest.left() - source.left() + srcW);
    }
    const long long y0 = std::max<long long>(dest.top(), 0);
    const long long y1 = std::min<long long>(dest.top() + dh, H);
    if (x0 >= x1 || y0 >= y1)
        return;

    // A bitmap drawn onto itself must read its old pixels: a shared copy keeps them while the
    // target detaches. Other sources are read where they are.
    QImage own;
    if (&from == &FBitmap)
        own = from.Image();
    const QImage& src = &from == &FBitmap ? own : from.Image();
    const std::uint8_t* sBits = src.constBits();
    const long long sStride = src.bytesPerLine();
    QImage& target = FBitmap.Image();
    std::uint8_t* dBits = target.bits(); // detaches once, not per row
    const long long dStride = target.bytesPerLine();
    const std::uint8_t key[3] = {static_cast<std::uint8_t>(GetBValue(from.TransparentColor)),
                                 static_cast<std::uint8_t>(GetGValue(from.TransparentColor)),
                                 static_cast<std::uint8_t>(GetRValue(from.TransparentColor))};
    if (straight && dh == sh) {
        // Unscaled: the rows on the source, in one call (cell pictures have short rows).
        CanvasRows::CopyClipped({dBits, dStride, W, H}, dest.left(), dest.top(),
                                {sBits, sStride, srcW, srcH}, source.left(), source.top(), dw, dh,
                                keyed ? key : nullptr);
        return;
    }
    std::optional<CanvasRows::TKeyedCopy> copyKeyed;
    if (keyed)
        copyKeyed.emplace(key);

    // Scaled: the nearest source column of every target column (-1 where it falls outside).
    std::vector<int> column;
    if (!straight) {
        column.resize(static_cast<std::size_t>(x1 - x0));
        for (long long x = x0; x < x1; ++x) {
            const long long sx = source.left() + (x - dest.left()) * sw / dw;
            column[x - x0] = sx >= 0 && sx < srcW ? static_cast<int>(sx) : -1;
        }
    }
    const std::size_t n = static_cast<std::size_t>(x1 - x0);
    const long long sxFirst = source.left() + (x0 - dest.left());
    for (long long y = y0; y < y1; ++y) {
        const long long sy =
            source.top() + (dh == sh ? y - dest.top() : (y - dest.top()) * sh / dh);
        if (sy < 0 || sy >= srcH)
            continue;
        const std::uint8_t* s = sBits + sy * sStride;
        std::uint8_t* d = dBits + y * dStride + 3 * x0;
        if (straight) {
            if (keyed)
                (*copyKeyed)(d, s + 3 * sxFirst, n);
            else
                std::memcpy(d, s + 3 * sxFirst, 3 * n);
            continue;
        }
        for (std::size_t i = 0; i < n; ++i, d += 3) {
            const int sx = column[i];
            if (sx < 0)
                continue;
            const std::uint8_t* p = s + 3 * sx;
            if (keyed && p[0] == key[0] && p[1] == key[1] && p[2] == key[2])
                continue;
            d[0] = p[0];
            d[1] = p[1];
            d[2] = p[2];
        }
    }
}
