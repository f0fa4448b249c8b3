#pragma once
// The mouse on the window, as the player's input: presses (a double click is a second press,
// as a widget takes it by default), moves, releases and the wheel, handed on as calls. It
// watches the window's own events and takes those another control hands on (the field's
// picture, which covers the window).
#include <QObject>
#include <QPoint>
#include <functional>

class QMouseEvent;
class QWheelEvent;

class TWindowMouse : public QObject {
public:
    explicit TWindowMouse(QObject& window);

    std::function<void(Qt::MouseButton, Qt::MouseButtons, QPoint)> OnDown;
    std::function<void(Qt::MouseButtons, QPoint)> OnMove;
    std::function<void(Qt::MouseButton, QPoint)> OnUp;
    std::function<void(int angle)> OnWheel; // eighths of a degree, up positive

    // Hands on a press, move or release; false for other events.
    bool Mouse(QMouseEvent& event);
    void Wheel(QWheelEvent& event);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
