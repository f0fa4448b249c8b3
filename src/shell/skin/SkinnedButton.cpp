#include "shell/skin/SkinnedButton.h"

#include "platform/PictureScaling.h"
#include "platform/Widgets.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <memory>

TSkinnedButton::TSkinnedButton(TSpeedButton& button, std::array<TBitmap, 3> pictures,
                               QWidget* parent)
    : QWidget(parent), FButton(&button), Pictures(std::move(pictures)) {
    setObjectName(button.objectName() + QStringLiteral("Image"));
    setContextMenuPolicy(Qt::PreventContextMenu);
    setGeometry(button.x(), button.y(), Pictures[Normal].Width(), Pictures[Normal].Height());
    button.hide();
    button.resize(size());
    show();
}

void TSkinnedButton::SetPictures(std::array<TBitmap, 3> pictures) {
    Pictures = std::move(pictures);
    update();
}

void TSkinnedButton::Show(TState state) {
    FState = state;
    update();
}

void TSkinnedButton::Forward(const QEvent& event) {
    // The button has this control's place and size, so the event's coordinates hold for it.
    if (!FButton)
        return;
    const std::unique_ptr<QEvent> copy(event.clone());
    QCoreApplication::sendEvent(FButton, copy.get());
}

void TSkinnedButton::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    SetPictureScaling(painter);
    // A button held down by the program (the Pause button of a paused game) shows pressed.
    const TState state = FButton && FButton->isDown() ? Pressed : FState;
    const QImage& image = Pictures[state].Image();
    painter.drawImage(event->rect(), image, event->rect());
}

void TSkinnedButton::enterEvent(QEnterEvent* event) {
    Show(Hot);
    Forward(*event);
}

void TSkinnedButton::leaveEvent(QEvent* event) {
    Show(Normal);
    Forward(*event);
}

void TSkinnedButton::mousePressEvent(QMouseEvent* event) {
    event->accept(); // other buttons do nothing, nor reach the window
    if (event->button() != Qt::LeftButton)
        return;
    Image_Down = true;
    Show(Pressed);
    Forward(*event);
}

void TSkinnedButton::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    if (!Image_Down)
        return;
    Forward(*event);
    // Layout editing moves the button while it is dragged; the picture goes with it.
    if (FButton)
        move(FButton->pos());
}

void TSkinnedButton::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (!Image_Down || event->button() != Qt::LeftButton)
        return;
    Image_Down = false;
    Show(Hot);
    Forward(*event);
}

void TSkinnedButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A second press in quick succession is a press like the first.
    mousePressEvent(event);
}

void TSkinnedButton::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
}
