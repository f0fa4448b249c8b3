#include "shell/input/LayoutDrag.h"

#include <QMouseEvent>

TLayoutDrag::TLayoutDrag(QObject* parent) : QObject(parent) {}

void TLayoutDrag::EnableLayoutDrag(QWidget* source, QWidget* control, bool pressByOwner) {
    if (!source)
        return;
    TSource s;
    s.Source = source;
    s.Control = control ? control : source;
    s.PressByOwner = pressByOwner;
    Sources.push_back(s);
    source->installEventFilter(this);
}

TLayoutDrag::TSource* TLayoutDrag::Find(QObject* source) {
    for (TSource& s : Sources)
        if (s.Source == source)
            return &s;
    return nullptr;
}

void TLayoutDrag::ControlMouseEnter(QWidget* sender) {
    FControl = sender;
}

void TLayoutDrag::ControlMouseDown(QWidget* sender, Qt::MouseButton button,
                                   Qt::KeyboardModifiers shift, QPoint pos) {
    if (button != Qt::LeftButton || !(shift & Qt::ControlModifier) || !sender)
        return;
    Mouse_Point = pos;
    Mouse_Down = true;
    Moving = sender;
}

void TLayoutDrag::ControlMouseMove(QWidget* sender, QPoint pos) {
    if (!Mouse_Down || !sender)
        return;
    MoveBy(sender, pos - Mouse_Point);
}

void TLayoutDrag::ControlMouseUp() {
    Mouse_Down = false;
    Moving = nullptr;
}

void TLayoutDrag::PressAfterOwner(QWidget* source) {
    TSource* s = Find(source);
    if (s && s->Button != Qt::NoButton)
        ControlMouseDown(s->Control, s->Button, s->Modifiers, s->Pos);
}

void TLayoutDrag::MoveBy(QWidget* control, QPoint delta) {
    if (delta.isNull())
        return;
    control->move(control->pos() + delta);
    for (const TSource& s : Sources)
        if (s.Control == control && s.Source && s.Source != control)
            s.Source->move(s.Source->pos() + delta);
    emit Moved();
}

bool TLayoutDrag::eventFilter(QObject* watched, QEvent* event) {
    TSource* s = Find(watched);
    if (!s || !s->Control)
        return false;
    QWidget* control = s->Control;
    // A picture standing for a control reports positions in its own coordinates; it stands
    // where the control stands, so they are the control's too.
    switch (event->type()) {
    case QEvent::Enter:
        ControlMouseEnter(control);
        return false;
    case QEvent::MouseButtonPress: {
        auto* e = static_cast<QMouseEvent*>(event);
        const QPoint pos = e->position().toPoint();
        FLastPressCtrl = e->modifiers() & Qt::ControlModifier;
        if (s->PressByOwner) {
            s->Button = e->button();
            s->Modifiers = e->modifiers();
            s->Pos = pos;
            return false;
        }
        ControlMouseDown(control, e->button(), e->modifiers(), pos);
        // Taken here: a label would hand the press on to the window (a window drag), and a
        // button would act on it when released.
        return Mouse_Down && Moving == control;
    }
    case QEvent::MouseMove:
        if (Mouse_Down && Moving == control) {
            ControlMouseMove(control, static_cast<QMouseEvent*>(event)->position().toPoint());
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease: {
        const bool wasMoving = Mouse_Down && Moving == control;
        s->Button = Qt::NoButton;
        ControlMouseUp();
        // A button whose press was taken here must not see a release (no click); one whose
        // owner took the press needs it to end its own work.
        return wasMoving && !s->PressByOwner;
    }
    default:
        return false;
    }
}
