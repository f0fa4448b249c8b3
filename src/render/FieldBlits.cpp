/*
 * Turns each drawing into a clipped row copy by CanvasRows::CopyClipped. The constructor fetches
 * the target's row pointer, stride and size once, and Draw and CopyPart pass their rectangles to
 * Copy, which reuses them. The target must therefore not be resized while the object is in use.
 */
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
    // FBits stays null when the target was empty at construction, so such copies end here.
    if (!FBits || from.Empty())
        return;
    const QImage& source = from.Image();
    // The key is laid out like a pixel in its row: blue, green, red.
    const std::uint8_t key[3] = {static_cast<std::uint8_t>(GetBValue(from.TransparentColor)),
                                 static_cast<std::uint8_t>(GetGValue(from.TransparentColor)),
                                 static_cast<std::uint8_t>(GetRValue(from.TransparentColor))};
    CanvasRows::CopyClipped(
        {FBits, FStride, FWidth, FHeight}, dx, dy,
        {source.constBits(), source.bytesPerLine(), source.width(), source.height()}, sx, sy, w, h,
        keyed ? key : nullptr);
}
