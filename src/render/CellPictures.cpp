// Loading and drawing the cell pictures.
#include "render/CellPictures.h"
#include "platform/Canvas.h"
#include "render/Appearance.h"
#include "render/CellStyles.h"
#include "render/Faces.h"

#include <QFileInfo>
#include <QImageReader>
#include <algorithm>

namespace {

bool SizeFits(const QSize& size, int kind, int F) {
    const int w = size.width();
    const int h = size.height();
    switch (kind) {
    case pkCell:
        return w == F && h == F;
    case pkDigit:
        return w >= 3 && w <= 64 && h >= 5 && h <= 128;
    case pkButton:
        return w >= 10 && w <= 400 && h >= 5 && h <= 200;
    default:
        return false;
    }
}

// Pixels that the file marks as see-through become the key colour, so the picture draws with
// its transparency like the built-in faces.
void KeyOutAlpha(QImage& image, TBitmap& out) {
    bool any = false;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage rgb = argb.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) < 128) {
                rgb.setPixel(x, y, qRgb(255, 0, 255));
                any = true;
            }
    out.Assign(rgb);
    out.TransparentColor = clFuchsia;
    out.Transparent = any;
}

} // namespace

bool LoadPicture(const QString& fileName, TBitmap& out, int kind, int figureSize) {
    if (fileName.isEmpty() || !QFileInfo(fileName).isFile())
        return false;
    QImageReader reader(fileName);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead() || !SizeFits(reader.size(), kind, figureSize))
        return false;
    QImage image = reader.read();
    // The header may promise another size than the data gives.
    if (image.isNull() || !SizeFits(image.size(), kind, figureSize))
        return false;
    if (image.hasAlphaChannel()) {
        KeyOutAlpha(image, out);
    } else {
        out.Assign(image);
        out.Transparent = false;
    }
    return true;
}

void IncColor(TPictureList& pictures, int index, int& colorIndex, bool append,
              const TBitmap& bitmap, int maxColorA) {
    ++colorIndex;
    if (append) {
        pictures.push_back(bitmap);
        return;
    }
    if (colorIndex >= maxColorA)
        colorIndex = 0;
    if (index >= 0 && index < static_cast<int>(pictures.size()))
        pictures[static_cast<std::size_t>(index)] = bitmap;
}

void DrawFigure(TPictureList& pictures, int lastColor, int style, int figureSize, int maxColorA) {
    // More colours than the table has would read past it.
    maxColorA = std::clamp(maxColorA, 1, BaseColorCount);
    const bool append = lastColor <= 0;
    const int count = append ? maxColorA : std::min(lastColor, static_cast<int>(pictures.size()));
    const int F = std::max(figureSize, 1);

    // The working bitmap starts white and is not cleared between colours.
    TBitmap bitmap;
    bitmap.SetSize(F, F);
    PrepareCellStyle(bitmap, style, F);
    int colorIndex = 0;
    for (int i = 0; i < count; ++i) {
        DrawCellStyle(bitmap, style, F, BaseColorA[static_cast<std::size_t>(colorIndex)]);
        IncColor(pictures, i, colorIndex, append, bitmap, maxColorA);
    }
}

TCellPictures LoadPictureA(const QStringList& figureFiles, const QStringList& personFiles,
                           bool person, bool bombs, const TAppearance& appearance) {
    const int F = appearance.FigureSize;
    TCellPictures result;
    TPictureList& pictures = result.PictureA;

    const auto loadAll = [&](const QStringList& files, int limit) {
        for (int i = 0; i < std::min(static_cast<int>(files.size()), limit); ++i) {
            TBitmap picture;
            if (LoadPicture(files[i], picture, pkCell, F))
                pictures.push_back(picture);
        }
    };

    loadAll(figureFiles, 33);
    if (pictures.empty())
        DrawFigure(pictures, 0, appearance.FigureGradient, F, appearance.MaxColorA);
    result.LastColor = static_cast<int>(pictures.size());

    if (person || bombs) {
        loadAll(personFiles, 3);
        if (static_cast<int>(pictures.size()) < result.LastColor + 3)
            DrawFaces(pictures, F);
        result.LastPerson = static_cast<int>(pictures.size());
    }
    return result;
}
