/*
 * Turns a dialog's filter choice into a picture format and a file name, and loads, halves, mirrors
 * and tiles bitmaps. The filter texts, the extension table and the format switch all follow one
 * 1-based order, so a change to one must be made in the others. Tiling is built from the smaller
 * steps: the picture is halved once, then that half-size copy is mirrored in place between draws.
 */
#include "bggenerator/PictureCommands.h"

#include "bggenerator/GeneratorTexts.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/PictureFile.h"

#include <array>
#include <cmath>
#include <cstring>

namespace {

const std::array<const char*, 5> Extensions{".png", ".jpg", ".jpeg", ".gif", ".bmp"};

// Keeps the table lookup in SaveName within bounds: 0, -1 or 6 all become 1, the PNG entry.
int FilterIndex(int index) {
    return index >= 1 && index <= 5 ? index : 1;
}

} // namespace

QString SavePictureFilter() {
    return GeneratorText("FilterPng") + QStringLiteral(" (*.png);;") + GeneratorText("FilterJpeg") +
           QStringLiteral(" (*.jpg);;") + GeneratorText("FilterJpeg") +
           QStringLiteral(" (*.jpeg);;") + GeneratorText("FilterGif") +
           QStringLiteral(" (*.gif);;") + GeneratorText("FilterBmp") + QStringLiteral(" (*.bmp)");
}

QString OpenPictureFilter() {
    return GeneratorText("FilterAll") + QStringLiteral(" (*.png *.jpg *.jpeg *.gif *.bmp);;") +
           SavePictureFilter();
}

TPictureFormat SaveFormat(int filterIndex) {
    switch (FilterIndex(filterIndex)) {
    case 2:
    case 3:
        return TPictureFormat::Jpeg;
    case 4:
        return TPictureFormat::Gif;
    case 5:
        return TPictureFormat::Bmp;
    default:
        return TPictureFormat::Png;
    }
}

QString SaveName(const QString& fileName, int filterIndex) {
    const QString ext = QLatin1String(Extensions[size_t(FilterIndex(filterIndex) - 1)]);
    // Only the last extension counts: "sky.png.jpg" with filter 1 is not a PNG name.
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A dot in a folder name is no extension: in "a.b/sky" the dot is at 1 and the slash at 3, so
    // the name counts as having none.
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const QString current = dot > slash ? fileName.mid(dot).toLower() : QString();
    return current == ext ? fileName : fileName + ext;
}

bool LoadBitmapW(std::unique_ptr<TBitmap>& bitmap, const QString& fileName) {
    TBitmap picture;
    if (!LoadPictureFile(fileName, picture, FileMinSize, FileMaxSize))
        return false;
    auto loaded = std::make_unique<TBitmap>(picture.Width(), picture.Height());
    loaded->Canvas().Draw(0, 0, picture);
    // Reached only after loading and drawing have succeeded, so a failure leaves the caller's
    // bitmap alone.
    bitmap = std::move(loaded);
    return true;
}

void DrawOnto(TBitmap& target, const TBitmap& source, int x, int y) {
    // The flag is cleared on a copy because the source is const and must keep its own setting.
    TBitmap opaque = source;
    opaque.Transparent = false;
    target.Canvas().Draw(x, y, opaque);
}

void BMDiv2(TBitmap& target, const TBitmap& source) {
    const int W = source.Width(), H = source.Height();
    for (int r = 0; r < target.Height(); ++r) {
        // The clamp repeats the last row at an odd height: with H = 5, target row 2 reads source
        // row 4 twice. Columns do the same below.
        const std::uint8_t* a = source.ScanLine(std::min(2 * r, H - 1));
        const std::uint8_t* b = source.ScanLine(std::min(2 * r + 1, H - 1));
        std::uint8_t* out = target.ScanLine(r);
        for (int i = 0; i < target.Width(); ++i) {
            const int x0 = 3 * std::min(2 * i, W - 1), x1 = 3 * std::min(2 * i + 1, W - 1);
            for (int c = 0; c < 3; ++c) {
                // Adding 2 before the division rounds to nearest: a sum of 6 (mean 1.5) gives 8 /
                // 4 = 2, a sum of 5 gives 7 / 4 = 1.
                const int sum = a[x0 + c] + a[x1 + c] + b[x0 + c] + b[x1 + c];
                // sum / 4.0 rounded, halves away from zero; the sum is never negative.
                out[3 * i + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
}

void SetReflect(TBitmap& bitmap, bool horizontal) {
    // Reading from a copy is needed because the rows are written in place; otherwise the second
    // half would mirror pixels already replaced.
    const TBitmap copy = bitmap;
    const int W = bitmap.Width(), H = bitmap.Height();
    for (int r = 0; r < H; ++r) {
        std::uint8_t* out = bitmap.ScanLine(r);
        if (horizontal) {
            const std::uint8_t* in = copy.ScanLine(r);
            for (int x = 0; x < W; ++x)
                std::memcpy(out + 3 * x, in + 3 * (W - 1 - x), 3);
        } else {
            std::memcpy(out, copy.ScanLine(H - 1 - r), size_t(3) * W);
        }
    }
}

void SetMultiplication(TBitmap& bitmap) {
    if (bitmap.Empty())
        return;
    // Rounded up so that two copies cover an odd size: a width of 5 gives 3, and the right copy,
    // starting at 3, loses its last column at the edge.
    const int sw = static_cast<int>(std::ceil(bitmap.Width() / 2.0f));
    const int sh = static_cast<int>(std::ceil(bitmap.Height() / 2.0f));
    TBitmap s(sw, sh);
    BMDiv2(s, bitmap);
    DrawOnto(bitmap, s, 0, 0);
    // Each flip builds on the one before: mirrored sideways for the top right, then also upside
    // down for the bottom right; the second sideways flip undoes the first, leaving the bottom
    // left only upside down.
    SetReflect(s, true);
    DrawOnto(bitmap, s, sw, 0);
    SetReflect(s, false);
    DrawOnto(bitmap, s, sw, sh);
    SetReflect(s, true);
    DrawOnto(bitmap, s, 0, sh);
}
