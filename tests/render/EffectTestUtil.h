#pragma once
// Small helpers for the effect tests.
#include "platform/Bitmap.h"

#include <QImage>
#include <QString>
#include <functional>

// A bitmap whose every pixel has its own colour, so that any change shows.
inline TBitmap Varied(int w, int h) {
    TBitmap bmp(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp.SetPixel(x, y, RGB(7 * x + 3 * y, 200 - 9 * y, (31 * x + 17 * y) % 256));
    return bmp;
}

inline TBitmap Filled(int w, int h, TColor c) {
    TBitmap bmp(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            bmp.SetPixel(x, y, c);
    return bmp;
}

inline bool SamePixels(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.Pixel(x, y) != b.Pixel(x, y))
                return false;
    return true;
}

// Saves a w x h picture whose pixel colours come from `color(x, y)` (QRgb with alpha).
inline bool SavePicture(const QString& path, int w, int h,
                        const std::function<QRgb(int, int)>& color) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, color(x, y));
    return img.save(path);
}
