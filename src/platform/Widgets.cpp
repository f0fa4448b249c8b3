#include "platform/Widgets.h"

#include "platform/PictureScaling.h"

#include <QMouseEvent>
#include <QPainter>

TSpeedButton::TSpeedButton(const QString& name, int tag, QWidget* parent)
    : QToolButton(parent), Tag(tag) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(false);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

void TSpeedButton::mousePressEvent(QMouseEvent* event) {
    QToolButton::mousePressEvent(event);
    emit MouseDown(event->button(), event->position().toPoint());
}

void TSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    QToolButton::mouseReleaseEvent(event);
    emit MouseUp(event->button(), event->position().toPoint());
}

TLabel::TLabel(const QString& name, int tag, QWidget* parent) : QLabel(parent), Tag(tag) {
    setObjectName(name);
    // Captions come from theme and language files: markup would let them load any file
    // (even a pipe or /dev/zero) as a picture.
    setTextFormat(Qt::PlainText);
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    // A label takes the mouse only for layout editing; the presses, moves and wheel turns it
    // leaves (a plain-text label ignores them) go on to the window.
}

void TLabel::SetCaption(const QString& text) {
    setText(text);
    adjustSize();
}

void TLabel::SetFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

TImage::TImage(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

void TImage::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Sharp on scaled screens (at 1.5 nearest pixel), smooth in a window scaled to fit.
    SetPictureScaling(painter);
    const QRect r = event->rect();
    painter.drawImage(r, Shown.Sync(Picture, r), r);
}

void TImage::PictureChanged(const QRect& area) {
    // Not on screen yet (the window being made): its first paint converts what it shows, once.
    if (isVisible())
        Shown.Sync(Picture, area);
    update(area);
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown)
        OnMouseDown(event);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove)
        OnMouseMove(event);
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp)
        OnMouseUp(event);
}

void TImage::wheelEvent(QWheelEvent* event) {
    if (OnMouseWheel)
        OnMouseWheel(event);
}
