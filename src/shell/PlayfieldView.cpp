/*
 * Composes the field and the next box off screen and brings them to the window. Each box has two
 * bitmaps: the first holds its empty background, the second that background with the game drawn
 * over it, recomposed only while its ready flag is false. The theme's boxes and pictures must be
 * set before drawing shows anything. A finished box then takes one of two routes, chosen by
 * whether BackgroundBM is set: into the picture of ImageBG, or through a window update that ends
 * in Paint.
 */
#include "shell/PlayfieldView.h"

#include "platform/Canvas.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "render/FieldDrawing.h"
#include "theme/ThemeBackground.h"

#include <QPainter>
#include <QWidget>

// Collects, row by row, the runs of pixels that differ from the key colour, each as a rectangle
// one pixel high. Rows are read as three bytes per pixel in blue, green, red order, so the bitmap
// must have that layout. In a row 6 wide with the key colour at 0, 1 and 5, the run starts at 2
// and ends before 5, which adds QRect(2, y, 3, 1).
QRegion SeeThroughShape(const TBitmap& screen, TColor key) {
    const TColor rgb = ColorToRGB(key);
    const std::uint8_t kb = static_cast<std::uint8_t>(GetBValue(rgb));
    const std::uint8_t kg = static_cast<std::uint8_t>(GetGValue(rgb));
    const std::uint8_t kr = static_cast<std::uint8_t>(GetRValue(rgb));
    QRegion shape;
    for (int y = 0; y < screen.Height(); ++y) {
        const std::uint8_t* p = screen.ScanLine(y);
        int x = 0;
        while (x < screen.Width()) {
            const auto isKey = [&](int at) {
                const std::uint8_t* q = p + 3 * at;
                return q[0] == kb && q[1] == kg && q[2] == kr;
            };
            while (x < screen.Width() && isKey(x))
                ++x;
            const int start = x;
            while (x < screen.Width() && !isKey(x))
                ++x;
            // A row that ends in the key colour leaves an empty run here, which must not be added.
            if (x > start)
                shape += QRect(start, y, x - start, 1);
        }
    }
    return shape;
}

TPlayfieldView::TPlayfieldView(const TGameView& game, const TAppearance& look, QWidget& window,
                               TImage& imageBG)
    : Game(game), Look(look), Window(window), ImageBG(imageBG) {}

void TPlayfieldView::MakeBoxes() {
    InitBM(FieldBM1, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(FieldBM2, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(NextBM1, Look.NextWidth, Look.NextHeight, Look);
    InitBM(NextBM2, Look.NextWidth, Look.NextHeight, Look);
    PreparePlainBoxes(FieldBM1, NextBM1, Look);
    FieldBM2Ready = false;
    NextBM2Ready = false;
}

void TPlayfieldView::ComposeBackground(TThemeValues& values, const TThemeReadContext& context) {
    InitBM(FieldBM1, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(FieldBM2, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(NextBM1, Look.NextWidth, Look.NextHeight, Look);
    InitBM(NextBM2, Look.NextWidth, Look.NextHeight, Look);
    FieldBM2Ready = false;
    NextBM2Ready = false;
    // The composer works on the freshly made empty boxes, so they must have their new sizes before
    // this call.
    std::unique_ptr<TBitmap> picture = ComposeThemeBackground(values, context, FieldBM1, NextBM1);
    if (picture) {
        SetBackground(*picture);
    } else {
        // Without a picture the widget must go too, as the window now paints the boxes itself.
        BackgroundBM.reset();
        ImageBG.hide();
    }
}

void TPlayfieldView::SetPictures(TCellPictures cells) {
    Cells = std::move(cells);
    FieldBM2Ready = false;
    NextBM2Ready = false;
}

// Changes the cell picture only; the composed boxes keep the old cells until PaintField and
// PaintNext mark them stale.
void TPlayfieldView::RedrawCells(int style) {
    DrawFigure(Cells.PictureA, Cells.LastColor, style, Look.FigureSize, Look.MaxColorA);
}

void TPlayfieldView::PaintField() {
    FieldBM2Ready = false;
    DrawField();
}

void TPlayfieldView::PaintNext() {
    NextBM2Ready = false;
    DrawNext();
}

void TPlayfieldView::DrawField() {
    if (FieldBM2.Empty())
        return; // before the theme made the boxes
    if (!FieldBM2Ready) {
        ComposeField(FieldBM2, FieldBM1, Game, Cells.PictureA, Cells.LastPerson, Look);
        FieldBM2Ready = true;
    }
    BlitToScreen(FieldBM2, Look.FieldLeft, Look.FieldTop);
}

void TPlayfieldView::DrawNext() {
    if (NextBM2.Empty())
        return;
    if (!NextBM2Ready) {
        ComposeNext(NextBM2, NextBM1, Game, Cells.PictureA, Look);
        NextBM2Ready = true;
    }
    BlitToScreen(NextBM2, Look.NextLeft, Look.NextTop);
}

void TPlayfieldView::BlitToScreen(const TBitmap& bitmap, int left, int top) {
    const QRect area(left, top, bitmap.Width(), bitmap.Height());
    if (BackgroundBM) {
        // The box becomes part of the widget's picture, so later repaints of the widget need no
        // help from Paint.
        ImageBG.Picture.Canvas().CopyRect(area, bitmap, bitmap.Image().rect());
        ImageBG.update(area);
    } else {
        Window.update(area);
    }
}

void TPlayfieldView::PrepareScreen(TColor windowColor) {
    ScreenBM.Canvas().Brush.Color = windowColor;
    ScreenBM.SetSize(Look.ClientWidthS, Look.ClientHeightS);
    DrawTable(ScreenBM.Canvas(), false, Look);
}

void TPlayfieldView::SetBackground(const TBitmap& picture) {
    // A copy apart from the widget's picture, which BlitToScreen draws the boxes into.
    BackgroundBM = std::make_unique<TBitmap>(picture);
    ImageBG.Picture = picture;
    ImageBG.show();
    FieldBM2Ready = false;
    NextBM2Ready = false;
}

void TPlayfieldView::Paint(QPainter& painter, const QRect& dirty) const {
    if (BackgroundBM || ScreenBM.Empty())
        return; // the background picture paints itself
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false); // sharp on scaled screens
    // The screen bitmap starts at the window's origin, so the same rectangle serves as source and
    // target. The boxes go on afterwards, or it would cover them.
    painter.drawImage(dirty, ScreenBM.Image(), dirty);
    if (!FieldBM2.Empty())
        painter.drawImage(Look.FieldLeft, Look.FieldTop, FieldBM2.Image());
    if (!NextBM2.Empty())
        painter.drawImage(Look.NextLeft, Look.NextTop, NextBM2.Image());
}

void TPlayfieldView::Clear() {
    Cells = TCellPictures();
    BackgroundBM.reset();
}
