// Putting the game on the window: the playfield view's redraws, the statistics values, and
// the cell style chosen with the spin edit.
#include "shell/window/MainUnit.h"

#include "platform/Widgets.h"

#include <QPaintEvent>
#include <QPainter>
#include <QSpinBox>

// A seek in a replay plays thousands of steps at once: they are drawn once, at its end.
void TMainForm::PaintField() {
    if (Watch && Watch->Quiet())
        return;
    View.PaintField();
    NoticeShow.Update(); // a pause, its end or a new game shows with the next redraw at the latest
}

void TMainForm::PaintNext() {
    if (Watch && Watch->Quiet())
        return;
    View.PaintNext();
}

void TMainForm::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    Skin.Paint(painter, event->rect());
}

void TMainForm::OutStatistics() {
    if (Watch && Watch->Quiet())
        return;
    Skin.ShowStatistics();
}

void TMainForm::DrawFigure() {
    View.RedrawCells(Look.FigureGradient);
}

void TMainForm::MIFigureGradientClick() {
    QSpinBox* edit = W.FigureGradientSE;
    edit->setVisible(!edit->isVisible());
    W.MIFigureGradient->setChecked(edit->isVisible());
    if (edit->isVisible())
        edit->raise();
    else
        setFocus(); // give the keys back to the window
}

void TMainForm::FigureGradientSEChange() {
    QSpinBox* edit = W.FigureGradientSE;
    const int value = edit->value();
    if (!isVisible() || !edit->isVisible() || value < 0 || value > edit->maximum())
        return;
    if (value == Look.FigureGradient)
        return;
    Look.FigureGradient = value;
    // The new pictures show with the next redraw of the field.
    DrawFigure();
}
