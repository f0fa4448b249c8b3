/*
 * Copies rectangles between bitmaps of three bytes per pixel, scaling by nearest pixel and
 * optionally leaving out one colour. Draw, StretchDraw and CopyRect only choose the rectangles and
 * the keying for Blit, which clips to the target and maps each remaining pixel back to the source.
 * Target pixels whose source position lies outside the picture keep their old colour. Fill stands
 * apart and sets its pixels singly.
 */
#pragma once
// The canvas blits as they were first written: a column map, a shared copy of the source and
// a per-pixel loop. The faster canvas must give the same pixels; the tests compare the two.
#include "platform/Bitmap.h"

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cstring>
#include <vector>

namespace Reference {

inline void Blit(TBitmap& target, const QRect& dest, const TBitmap& from, const QRect& source,
                 bool keyed) {
    if (dest.width() <= 0 || dest.height() <= 0 || source.width() <= 0 || source.height() <= 0 ||
        from.Empty() || target.Empty())
        return;
    const QImage src = from.Image();
    const std::uint8_t kb = static_cast<std::uint8_t>(GetBValue(from.TransparentColor));
    const std::uint8_t kg = static_cast<std::uint8_t>(GetGValue(from.TransparentColor));
    const std::uint8_t kr = static_cast<std::uint8_t>(GetRValue(from.TransparentColor));
    // 64-bit values keep the products of the scaling below from overflowing an int.
    const long long dw = dest.width(), dh = dest.height();
    const long long sw = source.width(), sh = source.height();
    const long long srcW = src.width(), srcH = src.height();
    const long long W = target.Width(), H = target.Height();
    const long long x0 = std::max<long long>(dest.left(), 0);
    const long long x1 = std::min<long long>(dest.left() + dw, W);
    // Must come before the vector: a negative width would turn into a huge size.
    if (x0 >= x1)
        return;
    std::vector<int> column(static_cast<std::size_t>(x1 - x0));
    bool straight = dw == sw;
    for (long long x = x0; x < x1; ++x) {
        // The division rounds down, as x is never left of dest: 2 source columns on 4 target
        // columns give 0, 0, 1, 1.
        const long long sx = source.left() + (x - dest.left()) * sw / dw;
        column[x - x0] = sx >= 0 && sx < srcW ? static_cast<int>(sx) : -1;
        // One column outside the source rules out the row copy, which would read past the row.
        if (column[x - x0] < 0)
            straight = false;
    }
    const long long y0 = std::max<long long>(dest.top(), 0);
    const long long y1 = std::min<long long>(dest.top() + dh, H);
    for (long long y = y0; y < y1; ++y) {
        const long long sy = source.top() + (y - dest.top()) * sh / dh;
        if (sy < 0 || sy >= srcH)
            continue;
        const std::uint8_t* s = src.constScanLine(static_cast<int>(sy));
        std::uint8_t* d = target.ScanLine(static_cast<int>(y)) + 3 * x0;
        // Equal widths make the columns consecutive, so column[0] is enough to place the whole
        // run.
        if (straight && !keyed) {
            std::memcpy(d, s + 3 * column[0], static_cast<std::size_t>(3 * (x1 - x0)));
            continue;
        }
        // d moves on in the loop header, so that skipped pixels advance it too.
        for (long long x = x0; x < x1; ++x, d += 3) {
            const int sx = column[x - x0];
            if (sx < 0)
                continue;
            const std::uint8_t* p = s + 3 * sx;
            if (keyed && p[0] == kb && p[1] == kg && p[2] == kr)
                continue;
            d[0] = p[0];
            d[1] = p[1];
            d[2] = p[2];
        }
    }
}

inline void Draw(TBitmap& target, int x, int y, const TBitmap& picture) {
    Blit(target, QRect(x, y, picture.Width(), picture.Height()), picture,
         QRect(0, 0, picture.Width(), picture.Height()), picture.Transparent);
}

inline void StretchDraw(TBitmap& target, const QRect& dest, const TBitmap& picture) {
    Blit(target, dest, picture, QRect(0, 0, picture.Width(), picture.Height()),
         picture.Transparent);
}

// Keying is off whatever from.Transparent says, so pixels in the transparent colour are copied as
// well.
inline void CopyRect(TBitmap& target, const QRect& dest, const TBitmap& from, const QRect& source) {
    Blit(target, dest, from, source, false);
}

// Columns x0 .. x1 - 1 of rows y0 .. y1 - 1 in one colour, pixel by pixel, clipped.
inline void Fill(TBitmap& target, long long x0, long long y0, long long x1, long long y1,
                 TColor color) {
    // Clipping happens in 64 bits, so the casts to int only see coordinates inside the target.
    for (long long y = std::max<long long>(y0, 0); y < std::min<long long>(y1, target.Height());
         ++y)
        for (long long x = std::max<long long>(x0, 0); x < std::min<long long>(x1, target.Width());
             ++x)
            target.SetPixel(static_cast<int>(x), static_cast<int>(y), color);
}

} // namespace Reference
