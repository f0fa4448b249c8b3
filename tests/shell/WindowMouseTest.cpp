// The window's mouse as the player's input, by the piece alone on a plain widget: what each
// event is handed on as, and that a control's events reach it only when the control hands
// them on.
#include "shell/input/WindowMouse.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStringList>
#include <QWheelEvent>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

QString Name(Qt::MouseButton button) {
    return button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "other";
}

struct Recorded {
    QStringList Calls;
    void Watch(TWindowMouse& mouse) {
        mouse.OnDown = [this](Qt::MouseButton b, Qt::MouseButtons held, QPoint p) {
            Calls << QString("down %1 %2 %3,%4").arg(Name(b)).arg(int(held)).arg(p.x()).arg(p.y());
        };
        mouse.OnMove = [this](Qt::MouseButtons held, QPoint p) {
            Calls << QString("move %1 %2,%3").arg(int(held)).arg(p.x()).arg(p.y());
        };
        mouse.OnUp = [this](Qt::MouseButton b, QPoint p) {
            Calls << QString("up %1 %2,%3").arg(Name(b)).arg(p.x()).arg(p.y());
        };
        mouse.OnWheel = [this](int angle) { Calls << QString("wheel %1").arg(angle); };
    }
};

QMouseEvent MouseEvent(QEvent::Type type, QPoint at, Qt::MouseButton button,
                       Qt::MouseButtons held) {
    return QMouseEvent(type, QPointF(at), QPointF(at), button, held, Qt::NoModifier);
}

} // namespace

TEST(WindowMouse, EachEventIsHandedOnAsItsCall) {
    QWidget window;
    TWindowMouse mouse(window);
    Recorded r;
    r.Watch(mouse);
    const struct {
        QEvent::Type Type;
        Qt::MouseButton Button;
        Qt::MouseButtons Held;
        QString Call;
    } cases[] = {
        {QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, "down left 1 7,9"},
        // A double click is a second press, as a widget takes it by default.
        {QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton, "down left 1 7,9"},
        {QEvent::MouseMove, Qt::NoButton, Qt::RightButton, "move 2 7,9"},
        {QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, "up right 7,9"},
    };
    for (const auto& c : cases) {
        r.Calls.clear();
        QMouseEvent event = MouseEvent(c.Type, {7, 9}, c.Button, c.Held);
        QApplication::sendEvent(&window, &event);
        EXPECT_EQ(r.Calls, QStringList{c.Call}) << c.Call.toStdString();
    }

    r.Calls.clear();
    QWheelEvent wheel(QPointF(3, 4), QPointF(3, 4), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    wheel.ignore();
    QApplication::sendEvent(&window, &wheel);
    EXPECT_EQ(r.Calls, QStringList{"wheel -120"});
    EXPECT_TRUE(wheel.isAccepted()) << "the wheel goes no further than the window";
}

// A control that takes its press keeps it; one that does not hands it up to the window, as
// Qt hands any mouse event on; the field's picture hands its events on by calling the piece.
TEST(WindowMouse, AControlsPressArrivesOnlyWhenItIsNotTaken) {
    struct Taking : QWidget {
        using QWidget::QWidget;
        void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    };
    QWidget window;
    QWidget passing(&window);
    Taking taking(&window);
    TWindowMouse mouse(window);
    Recorded r;
    r.Watch(mouse);
    QMouseEvent press =
        MouseEvent(QEvent::MouseButtonPress, {2, 3}, Qt::LeftButton, Qt::LeftButton);
    QApplication::sendEvent(&taking, &press);
    EXPECT_TRUE(r.Calls.isEmpty()) << r.Calls.join("; ").toStdString();
    QApplication::sendEvent(&passing, &press);
    EXPECT_EQ(r.Calls.size(), 1) << "handed up to the window";

    r.Calls.clear();
    EXPECT_TRUE(mouse.Mouse(press));
    EXPECT_EQ(r.Calls, QStringList{"down left 1 2,3"});
    QMouseEvent frame =
        MouseEvent(QEvent::NonClientAreaMouseMove, {2, 3}, Qt::NoButton, Qt::NoButton);
    EXPECT_FALSE(mouse.Mouse(frame)) << "the frame's mouse is no player input";
    EXPECT_EQ(r.Calls.size(), 1);
}
