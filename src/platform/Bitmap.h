#pragma once
// A 24-bit bitmap with direct row access (blue, green, red bytes per pixel) and a canvas.
#include "platform/Color.h"

#include <QImage>
#include <cstdint>
#include <memory>

class TCanvas;

class TBitmap {
public:
    TBitmap();
    // A bitmap of that size filled with white.
    TBitmap(int width, int height);
    TBitmap(const TBitmap& other);
    TBitmap& operator=(const TBitmap& other);
    ~TBitmap();

    int Width() const;
    int Height() const;
    bool Empty() const;

    // Gives the bitmap a new size. A freshly sized bitmap is filled with the canvas' brush
    // colour (white unless the brush was set before sizing); nothing of the old content stays.
    void SetSize(int width, int height);

    // Row `row`: Width() pixels of three bytes each, blue, green, red.
    std::uint8_t* ScanLine(int row);
    const std::uint8_t* ScanLine(int row) const;

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    TCanvas& Canvas();

    // When drawn onto another canvas, pixels of TransparentColor are left out.
    bool Transparent = false;
    TColor TransparentColor = clFuchsia;

    QImage& Image();
    const QImage& Image() const;
    // Replaces the content by a copy of `image` converted to 24 bits, without its text.
    void Assign(const QImage& image);

private:
    QImage FImage;
    std::unique_ptr<TCanvas> FCanvas;
};

// The pixels of `image` (with their format, colour table and colour space) without the text
// it carries: a picture file's comments and metadata are never shown, and every copy of the
// picture would carry them along.
QImage WithoutText(const QImage& image);
