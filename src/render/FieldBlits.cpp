#include "render/FieldBlits.h"

#include "platform/Canvas.h"
#include "platform/CanvasRows.h"

#include <QImage>
#include <algorithm>
#include <cstring>

TFieldBlits::TFieldBlits(TBitmap& target) : FTarget(target) {
    if (target.Empty())
        return;
    QImage& image = target.Image();
    FBits = image.bits();
    FStride = image.bytesPerLine();
    FWidth = image.width();
    FHeight = image.height();
}

void TFieldBlits::Draw(int x, int y, const TBitmap& picture) {
    if (&picture == &FTarget)
        return FTarget.Canvas().Draw(x, y, picture);
    Copy(x, y, picture, 0, 0, picture.Width(), picture.Height(), picture.Transparent);
}

void TFieldBlits::CopyPart(const TBitmap& from, int left, int top, int right, int bottom) {
    if (&from == &FTarget) {
        const QRect part(left, top, right - left, bottom - top);
        return FTarget.Canvas().CopyRect(part, from, part);
    }
    Copy(left, top, from, left, top, right - left, bottom - top, false);
}

void TFieldBlits::Copy(int dx, int dy, const TBitmap& from, int sx, int sy, int w, int h,
                       bool keyed) {
    if (!FBits || w <= 0 || h <= 0 || from.Empty())
        return;
    const QImage& source = from.Image();
    const long long srcW = source.width(), srcH = source.height();
    // Target columns and rows whose source pixel lies on the source.
    const long long x0 =
        std::max({static_cast<long long>(dx), 0LL, static_cast<long long>(dx) - sx});
    const long long x1 = std::min({static_cast<long long>(dx) + w, static_cast<long long>(FWidth),
                                   static_cast<long long>(dx) - sx + srcW});
    const long long y0 =
        std::max({static_cast<long long>(dy), 0LL, static_cast<long long>(dy) - sy});
    const long long y1 = std::min({static_cast<long long>(dy) + h, static_cast<long long>(FHeight),
                                   static_cast<long long>(dy) - sy + srcH});
    if (x0 >= x1 || y0 >= y1)
        return;
    const std::size_t n = static_cast<std::size_t>(x1 - x0);
    const long long sStride = source.bytesPerLine();
    const std::uint8_t* s = source.constBits() + (sy + (y0 - dy)) * sStride + 3 * (sx + (x0 - dx));
    std::uint8_t* d = FBits + y0 * FStride + 3 * x0;
    if (keyed) {
        const std::uint8_t key[3] = {static_cast<std::uint8_t>(GetBValue(from.TransparentColor)),
                                     static_cast<std::uint8_t>(GetGValue(from.TransparentColor)),
                                     static_cast<std::uint8_t>(GetRValue(from.TransparentColor))};
        const CanvasRows::TKeyedCopy copy(key);
        for (long long y = y0; y < y1; ++y, s += sStride, d += FStride)
            copy(d, s, n);
    } else {
        for (long long y = y0; y < y1; ++y, s += sStride, d += FStride)
            std::memcpy(d, s, 3 * n);
    }
}
