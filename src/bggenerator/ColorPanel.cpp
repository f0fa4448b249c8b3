#include "bggenerator/ColorPanel.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TColorPanel::TColorPanel(const QString& name, TColor color, QWidget* parent)
    : QFrame(parent), FColor(color) {
    setObjectName(name);
    setFixedSize(23, 22);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus); // chosen with Tab and Space or Enter as well
}

void TColorPanel::SetColor(TColor color) {
    FColor = color;
    update();
}

void TColorPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A thin inset keeps neighbouring panels apart on the tool bar; the rest is the colour.
    p.fillRect(rect(), palette().color(QPalette::Mid));
    p.fillRect(rect().adjusted(1, 1, -1, -1),
               QColor(GetRValue(FColor), GetGValue(FColor), GetBValue(FColor)));
    if (!isEnabled())
        p.fillRect(rect(), QColor(255, 255, 255, 140));
}

void TColorPanel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Clicked();
    QFrame::mouseReleaseEvent(event);
}

void TColorPanel::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit Clicked();
        break;
    default:
        QFrame::keyPressEvent(event);
    }
}

void TColorPanel::contextMenuEvent(QContextMenuEvent* event) {
    // Handled here, so the window's popup menu does not open over a colour panel.
    event->accept();
    emit RightClicked();
}
