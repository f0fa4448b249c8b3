// Loading and drawing the cell pictures.
#include "render/CellPictures.h"
#include "platform/Canvas.h"
#include "platform/PictureFile.h"
#include "render/Appearance.h"
#include "render/CellStyles.h"
#include "render/Faces.h"

#include <algorithm>

namespace {

// The smallest and largest size a picture of each kind may have.
bool SizeLimits(int kind, int F, QSize& minSize, QSize& maxSize) {
    switch (kind) {
    case pkCell:
        // Equal limits admit only one size: with F = 32 a cell picture must be exactly 32 x 32,
        // and it is never scaled here.
        minSize = maxSize = QSize(F, F);
        return F > 0;
    case pkDigit:
        minSize = QSize(3, 5);
        maxSize = QSize(64, 128);
        return true;
    case pkButton:
        minSize = QSize(10, 5);
        maxSize = QSize(400, 200);
        return true;
    default:
        return false;
    }
}

} // namespace

// An empty name, an unknown kind or a cell side of zero or less gives false before the file is
// looked at.
bool LoadPicture(const QString& fileName, TBitmap& out, int kind, int figureSize) {
    QSize minSize, maxSize;
    if (fileName.isEmpty() || !SizeLimits(kind, figureSize, minSize, maxSize))
        return false;
    return LoadPictureFile(fileName, out, minSize, maxSize);
}

// Stores one drawn cell and steps colorIndex to the palette entry of the next one. Appending does
// not wrap the index, so the caller must append no more than maxColorA pictures in a run.
void IncColor(TPictureList& pictures, int index, int& colorIndex, bool append,
              const TBitmap& bitmap, int maxColorA) {
    ++colorIndex;
    if (append) {
        pictures.push_back(bitmap);
        return;
    }
    // With 24 colours, picture 23 raises the index to 24, which wraps to 0, so picture 24 repeats
    // the first colour.
    if (colorIndex >= maxColorA)
        colorIndex = 0;
    if (index >= 0 && index < static_cast<int>(pictures.size()))
        pictures[static_cast<std::size_t>(index)] = bitmap;
}

void DrawFigure(TPictureList& pictures, int lastColor, int style, int figureSize, int maxColorA) {
    DrawFigure(pictures, lastColor, style, figureSize, maxColorA, BaseColorA);
}

void DrawFigure(TPictureList& pictures, int lastColor, int style, int figureSize, int maxColorA,
                std::span<const TBaseColor> palette) {
    // This also keeps the upper bound of the clamp below at 1 or more, as std::clamp requires.
    if (palette.empty())
        return;
    // More colours than the table has would read past it.
    maxColorA = std::clamp(maxColorA, 1, static_cast<int>(palette.size()));
    // With no colours yet, one picture per palette colour is appended; otherwise the first
    // lastColor pictures are redrawn in place and those after them stay untouched.
    const bool append = lastColor <= 0;
    const int count = append ? maxColorA : std::min(lastColor, static_cast<int>(pictures.size()));
    const int F = std::max(figureSize, 1);

    // The working bitmap starts white and is not cleared between colours.
    TBitmap bitmap;
    bitmap.SetSize(F, F);
    PrepareCellStyle(bitmap, style, F);
    int colorIndex = 0;
    for (int i = 0; i < count; ++i) {
        DrawCellStyle(bitmap, style, F, palette[static_cast<std::size_t>(colorIndex)]);
        IncColor(pictures, i, colorIndex, append, bitmap, maxColorA);
    }
}

TCellPictures LoadPictureA(const QStringList& figureFiles, const QStringList& personFiles,
                           bool person, bool bombs, const TAppearance& appearance) {
    const int F = appearance.FigureSize;
    TCellPictures result;
    TPictureList& pictures = result.PictureA;

    // The limit counts files tried, not pictures loaded. A refused file leaves no gap: the next
    // good picture takes its index.
    const auto loadAll = [&](const QStringList& files, int limit) {
        for (int i = 0; i < std::min(static_cast<int>(files.size()), limit); ++i) {
            TBitmap picture;
            if (LoadPicture(files[i], picture, pkCell, F))
                pictures.push_back(picture);
        }
    };

    loadAll(figureFiles, FigurePictureCount);
    if (pictures.empty())
        DrawFigure(pictures, 0, appearance.FigureGradient, F, appearance.MaxColorA);
    // Taken before the person pictures join the same list, so colours are 0 .. LastColor-1 and
    // persons start at LastColor.
    result.LastColor = static_cast<int>(pictures.size());

    if (person || bombs) {
        loadAll(personFiles, PersonPictureCount);
        // A single missing or refused person file is enough to call DrawFaces, with the pictures
        // that did load still in the list.
        if (static_cast<int>(pictures.size()) < result.LastColor + PersonPictureCount)
            DrawFaces(pictures, F);
        result.LastPerson = static_cast<int>(pictures.size());
    }
    return result;
}
