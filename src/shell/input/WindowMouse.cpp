/*
 * Turns Qt's mouse events into calls of the four handlers. Events reach it through the filter on
 * the window, or directly through Mouse and Wheel when another control hands them on.
 */
#include "shell/input/WindowMouse.h"

#include <QMouseEvent>
#include <QWheelEvent>

// The window is also the parent: it deletes this object, and eventFilter compares the watched
// object with it.
TWindowMouse::TWindowMouse(QObject& window) : QObject(&window) {
    window.installEventFilter(this);
}

bool TWindowMouse::Mouse(QMouseEvent& event) {
    // The position stays in the coordinates of the widget that got the event; nothing maps it to
    // the window.
    const QPoint pos = event.position().toPoint();
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (OnDown)
            OnDown(event.button(), event.buttons(), pos);
        // The event counts as taken even when no handler is set, so the filter keeps it from the
        // window's own handling.
        return true;
    case QEvent::MouseMove:
        if (OnMove)
            OnMove(event.buttons(), pos);
        return true;
    case QEvent::MouseButtonRelease:
        if (OnUp)
            OnUp(event.button(), pos);
        return true;
    default:
        return false;
    }
}

void TWindowMouse::Wheel(QWheelEvent& event) {
    if (OnWheel)
        OnWheel(event.angleDelta().y());
    // An accepted wheel event does not travel on to the parent widget.
    event.accept();
}

bool TWindowMouse::eventFilter(QObject* watched, QEvent* event) {
    if (watched != parent())
        return false;
    if (event->type() == QEvent::Wheel) {
        Wheel(static_cast<QWheelEvent&>(*event));
        return true;
    }
    auto* mouse = dynamic_cast<QMouseEvent*>(event);
    return mouse && Mouse(*mouse);
}
