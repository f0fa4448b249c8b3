#include "platform/ShownPicture.h"

#include "platform/Bitmap.h"

#include <bit>
#include <cstdint>
#include <cstring>

void ConvertToScreenFormat(const QImage& from, QImage& to, const QRect& area) {
    const QRect part = area & from.rect() & to.rect();
    if (part.isEmpty())
        return;
    const int x0 = part.left(), width = part.width();
    constexpr std::uint32_t Opaque = 0xff000000u;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        const std::uint8_t* s = from.constScanLine(y) + 3 * x0;
        auto* d = reinterpret_cast<std::uint32_t*>(to.scanLine(y)) + x0;
        int x = 0;
        // Four pixels from three words: blue, green, red in memory are 0x00RRGGBB read as a
        // little-endian word, the 32-bit format's order.
        for (; std::endian::native == std::endian::little && x + 4 <= width; x += 4, s += 12) {
            std::uint32_t w[3];
            std::memcpy(w, s, sizeof w);
            d[x] = Opaque | (w[0] & 0xffffffu);
            d[x + 1] = Opaque | w[0] >> 24 | (w[1] & 0xffffu) << 8;
            d[x + 2] = Opaque | w[1] >> 16 | (w[2] & 0xffu) << 16;
            d[x + 3] = Opaque | w[2] >> 8;
        }
        for (; x < width; ++x, s += 3)
            d[x] = Opaque | std::uint32_t(s[2]) << 16 | std::uint32_t(s[1]) << 8 | s[0];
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
