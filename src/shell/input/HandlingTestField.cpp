/*
 * Moves a block along ten columns on its own timer, so a handling can be felt without a game
 * running. A press steps once and starts the timer with the delay; the first timeout switches it
 * to the repeat period, and each later one steps again until a release or loss of focus stops it.
 */
#include "shell/input/HandlingTestField.h"

#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

THandlingTestField::THandlingTestField(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    connect(&Repeat, &QTimer::timeout, this, [this] {
        Repeat.setInterval(FHandling.ShiftRepeat);
        if (FHandling.ShiftRepeat == 0) {
            FColumn = FDirection < 0 ? 0 : Columns - 1; // to the wall at once
            Repeat.stop();
            update();
        } else {
            Step();
        }
    });
}

QSize THandlingTestField::sizeHint() const {
    return {Columns * 24 + 2, 26};
}

void THandlingTestField::Step() {
    FColumn = std::clamp(FColumn + FDirection, 0, Columns - 1);
    update();
}

void THandlingTestField::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (event->isAutoRepeat())
        return; // the handling repeats, not the desktop
    FDirection = key == Qt::Key_Left ? -1 : +1;
    Step();
    Repeat.setInterval(FHandling.ShiftDelay);
    Repeat.start();
}

void THandlingTestField::keyReleaseEvent(QKeyEvent* event) {
    if (!event->isAutoRepeat() && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right))
        Repeat.stop();
    else
        QWidget::keyReleaseEvent(event);
}

void THandlingTestField::focusOutEvent(QFocusEvent* event) {
    // The release would go to the widget that now has the focus, and the block would run on.
    Repeat.stop();
    QWidget::focusOutEvent(event);
}

void THandlingTestField::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // At the hinted size of 242 by 26 both limits give 24; a smaller widget gets a smaller block,
    // down to 4 pixels.
    const int cell = std::max(4, std::min((width() - 2) / Columns, height() - 2));
    const QPalette& pal = palette();
    p.fillRect(rect(), pal.base());
    p.setPen(hasFocus() ? pal.highlight().color() : pal.mid().color());
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    p.fillRect(1 + FColumn * cell, 1, cell, cell, pal.text());
}
