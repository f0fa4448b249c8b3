// Putting the game on the window: the double-buffered field and next box, the statistics
// values, and the cell style chosen with the spin edit.
#include "shell/MainUnit.h"

#include "render/CellPictures.h"
#include "render/FieldDrawing.h"
#include "render/FormatValue.h"

#include <QPaintEvent>
#include <QPainter>

void TMainForm::PaintField() {
    FieldBM2Ready = false;
    DrawField();
}

void TMainForm::PaintNext() {
    NextBM2Ready = false;
    DrawNext();
}

void TMainForm::DrawField() {
    if (FieldBM2.Empty())
        return; // before the theme made the boxes
    if (!FieldBM2Ready) {
        ComposeField(FieldBM2, FieldBM1, Game, PictureA, LastPerson, Look);
        FieldBM2Ready = true;
    }
    BlitToScreen(FieldBM2, Look.FieldLeft, Look.FieldTop);
}

void TMainForm::DrawNext() {
    if (NextBM2.Empty())
        return;
    if (!NextBM2Ready) {
        ComposeNext(NextBM2, NextBM1, Game, PictureA, Look);
        NextBM2Ready = true;
    }
    BlitToScreen(NextBM2, Look.NextLeft, Look.NextTop);
}

void TMainForm::BlitToScreen(const TBitmap& bitmap, int left, int top) {
    const QRect area(left, top, bitmap.Width(), bitmap.Height());
    if (BackgroundBM) {
        ImageBG->Picture.Canvas().CopyRect(area, bitmap, bitmap.Image().rect());
        ImageBG->update(area);
    } else {
        update(area);
    }
}

void TMainForm::paintEvent(QPaintEvent* event) {
    if (BackgroundBM || ScreenBM.Empty())
        return; // the background picture paints itself
    QPainter painter(this);
    const QRect dirty = event->rect();
    painter.drawImage(dirty, ScreenBM.Image(), dirty);
    if (!FieldBM2.Empty())
        painter.drawImage(Look.FieldLeft, Look.FieldTop, FieldBM2.Image());
    if (!NextBM2.Empty())
        painter.drawImage(Look.NextLeft, Look.NextTop, NextBM2.Image());
}

void TMainForm::OutStatistics() {
    const int numbers[ValueCount] = {Game.Score, Game.Lines, Game.Level, Game.Life, Game.HighScore};
    for (int i = 0; i < ValueCount; ++i)
        Values[i]->SetCaption(FormatValue(ValueFormat[i], numbers[i]));
}

void TMainForm::DrawFigure() {
    ::DrawFigure(PictureA, Game.LastColor, Look.FigureGradient, Look.FigureSize, Look.MaxColorA);
}

void TMainForm::MIFigureGradientClick() {
    FigureGradientSE->setVisible(!FigureGradientSE->isVisible());
    MIFigureGradient->setChecked(FigureGradientSE->isVisible());
    if (FigureGradientSE->isVisible())
        FigureGradientSE->raise();
    else
        setFocus(); // give the keys back to the game
}

void TMainForm::FigureGradientSEChange() {
    const int value = FigureGradientSE->value();
    if (!isVisible() || !FigureGradientSE->isVisible() || value < 0 ||
        value > FigureGradientSE->maximum())
        return;
    if (value == Look.FigureGradient)
        return;
    Look.FigureGradient = value;
    // The new pictures show with the next redraw of the field.
    DrawFigure();
}
