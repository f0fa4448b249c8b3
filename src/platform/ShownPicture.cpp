#include "platform/ShownPicture.h"

#include "platform/Bitmap.h"

#include <cstdint>

void ConvertToScreenFormat(const QImage& from, QImage& to, const QRect& area) {
    const QRect part = area & from.rect() & to.rect();
    if (part.isEmpty())
        return;
    const int x0 = part.left(), width = part.width();
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const std::uint8_t* s = from.constScanLine(y) + 3 * x0;
        auto* d = reinterpret_cast<std::uint32_t*>(to.scanLine(y)) + x0;
        for (int x = 0; x < width; ++x, s += 3)
            d[x] = 0xff000000u | std::uint32_t(s[2]) << 16 | std::uint32_t(s[1]) << 8 | s[0];
    }
}

const QImage& TShownPicture::Sync(const TBitmap& picture, const QRect& area) {
    const QImage& image = picture.Image();
    if (picture.Empty()) {
        Shown = QImage();
        Key = 0;
        return Shown;
    }
    if (image.format() != QImage::Format_BGR888) {
        // Not drawn by the rules (none of the program's bitmaps): Qt converts it once.
        if (image.cacheKey() != Key || Shown.size() != image.size()) {
            Shown = image.convertToFormat(QImage::Format_RGB32);
            Key = image.cacheKey();
        }
        Stale = QRegion();
        return Shown;
    }
    if (Shown.size() != image.size()) {
        Shown = QImage(image.size(), QImage::Format_RGB32);
        if (Shown.isNull()) {
            Key = 0;
            return Shown; // out of memory: nothing is shown
        }
        Key = 0;
    }
    if (image.cacheKey() != Key) {
        // Changed where it is not known: all of it may differ now.
        Key = image.cacheKey();
        Stale = QRegion(image.rect());
    }
    const QRegion due = Stale.intersected(area);
    for (const QRect& r : due)
        ConvertToScreenFormat(image, Shown, r);
    Stale -= area;
    return Shown;
}

const QImage& TShownPicture::Sync(const TBitmap& picture) {
    return Sync(picture, picture.Image().rect());
}
