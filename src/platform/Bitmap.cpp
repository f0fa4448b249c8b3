/*
 * Holds a picture in a QImage and pairs it with a canvas that draws on that same bitmap. Copying a
 * bitmap carries over the pixels, transparency and drawing tools, but each bitmap keeps a canvas
 * of its own. SetSize and Assign replace the whole image, so row pointers taken earlier must be
 * fetched again. A size of zero, one above the limit or a failed allocation leaves a null image,
 * which Empty reports.
 */
#include "platform/Bitmap.h"

#include "platform/Canvas.h"
#include "platform/SystemColors.h"

#include <QColorSpace>
#include <algorithm>
#include <cstring>

namespace {

// Far above any window or picture the program makes; keeps a bad size from asking for
// gigabytes.
constexpr long long MaxPixels = 8192LL * 8192LL;

} // namespace

TBitmap::TBitmap() : FCanvas(std::make_unique<TCanvas>(*this)) {}

TBitmap::TBitmap(int width, int height) : TBitmap() {
    SetSize(width, height);
}

// The canvas refers to its bitmap, so a new one is built for this object and only pen, brush and
// font are copied. The pen position is not carried over.
TBitmap::TBitmap(const TBitmap& other)
    : Transparent(other.Transparent), TransparentColor(other.TransparentColor),
      FImage(other.FImage), FCanvas(std::make_unique<TCanvas>(*this)) {
    FCanvas->Pen = other.FCanvas->Pen;
    FCanvas->Brush = other.FCanvas->Brush;
    FCanvas->Font = other.FCanvas->Font;
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this == &other)
        return *this;
    FImage = other.FImage;
    Transparent = other.Transparent;
    TransparentColor = other.TransparentColor;
    FCanvas->Pen = other.FCanvas->Pen;
    FCanvas->Brush = other.FCanvas->Brush;
    FCanvas->Font = other.FCanvas->Font;
    return *this;
}

TBitmap::~TBitmap() = default;

int TBitmap::Width() const {
    return FImage.width();
}
int TBitmap::Height() const {
    return FImage.height();
}
bool TBitmap::Empty() const {
    return FImage.isNull() || Width() == 0 || Height() == 0;
}

void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // The product is taken in 64 bits: 70000 by 70000 would overflow an int. 10000 by 10000 is
    // 100000000 pixels, above the limit of 67108864, and gives an empty bitmap.
    if (width == 0 || height == 0 || static_cast<long long>(width) * height > MaxPixels) {
        FImage = QImage();
        return;
    }
    FImage = QImage(width, height, QImage::Format_BGR888);
    if (FImage.isNull())
        return;                                  // out of memory: stays empty
    FImage.fill(ToQColor(FCanvas->Brush.Color)); // a system colour as the palette gives it
}

// Qt shares pixels between image copies; this call detaches first, so writing leaves the other
// copies alone. The const version reads without that copy.
std::uint8_t* TBitmap::ScanLine(int row) {
    return FImage.scanLine(row);
}
const std::uint8_t* TBitmap::ScanLine(int row) const {
    return FImage.constScanLine(row);
}

TColor TBitmap::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return clBlack;
    const std::uint8_t* p = ScanLine(y) + 3 * x;
    return RGB(p[2], p[1], p[0]);
}

void TBitmap::SetPixel(int x, int y, TColor color) {
    if (x < 0 || y < 0 || x >= Width() || y >= Height())
        return;
    // Three bytes per pixel: column 5 starts at byte 15, blue first.
    std::uint8_t* p = ScanLine(y) + 3 * x;
    p[0] = static_cast<std::uint8_t>(GetBValue(color));
    p[1] = static_cast<std::uint8_t>(GetGValue(color));
    p[2] = static_cast<std::uint8_t>(GetRValue(color));
}

TCanvas& TBitmap::Canvas() {
    return *FCanvas;
}

QImage& TBitmap::Image() {
    return FImage;
}
const QImage& TBitmap::Image() const {
    return FImage;
}

void TBitmap::Assign(const QImage& image) {
    FImage = image.isNull() ? QImage() : WithoutText(image.convertToFormat(QImage::Format_BGR888));
}

QImage WithoutText(const QImage& image) {
    // Without text the same image is returned and its pixels stay shared.
    if (image.textKeys().isEmpty())
        return image;
    QImage clean(image.size(), image.format());
    if (clean.isNull())
        return clean;
    // Indexed pixels are only numbers into this table, so the copied bytes would lose their
    // colours without it.
    clean.setColorTable(image.colorTable());
    clean.setColorSpace(image.colorSpace());
    clean.setDevicePixelRatio(image.devicePixelRatio());
    // Rows can be padded differently, so the shorter length keeps the copy inside both images.
    const auto row = static_cast<std::size_t>(std::min(image.bytesPerLine(), clean.bytesPerLine()));
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(clean.scanLine(y), image.constScanLine(y), row);
    return clean;
}
