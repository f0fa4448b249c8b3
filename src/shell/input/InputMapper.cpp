#include "shell/input/InputMapper.h"

#include "platform/WindowPlacement.h"
#include "shell/screen/ShownWindow.h"

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

TInputMapper::TInputMapper(TGame& game, QWidget& window, std::function<QRect()> field)
    : QObject(&window), PlatformName(QGuiApplication::platformName()), SystemMove(StartSystemMove),
      Game(game), Window(window), Field(std::move(field)) {
    // Key preview: the window sees the keys of all its children first.
    qApp->installEventFilter(this);
    KeyRepeat.OnTimer = [this] {
        if (!RepeatedAction) {
            StopKeyRepeat();
            return;
        }
        KeyRepeat.SetInterval(ShiftRepeatPeriod());
        ActionRepeat(*RepeatedAction);
    };
}

void TInputMapper::SetHandling(const THandling& handling) {
    Game.SetHandling(handling);
}

void TInputMapper::StopKeyRepeat() {
    KeyRepeat.SetEnabled(false);
    RepeatedAction.reset();
}

TInputMapper::~TInputMapper() {
    qApp->removeEventFilter(this);
}

bool TInputMapper::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    // A key released while another program has the keyboard never reports its release.
    if (type == QEvent::ApplicationDeactivate || type == QEvent::WindowDeactivate)
        StopKeyRepeat();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || watched == &Window ||
        !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // Only the window's own children; menus and other windows keep their keys.
    if (widget->window() != &Window || !Window.isAncestorOf(widget))
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers();
    // Game keys are the game's whatever child has the focus. Other keys (digits for the spin
    // edit, Tab, ...) go to the child; what it leaves reaches the window's own handler.
    if (!FKeys.ActionOf(key->key(), modifiers))
        return false;
    if (type == QEvent::KeyPress)
        KeyDown(key->key(), modifiers, key->isAutoRepeat());
    else if (!key->isAutoRepeat())
        KeyUp(key->key(), modifiers);
    return true;
}

bool TInputMapper::KeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    const std::optional<TGameAction> action = FKeys.ActionOf(key, modifiers);
    const bool shift = action == TGameAction::Left || action == TGameAction::Right;
    if (autoRepeat && shift && RepeatedAction == action)
        return true; // the handling repeats the held key
    // Every key press passes the gate, also one that is no game key: any key resumes.
    const bool gate = Game.KeyOn();
    if (!action || (!gate && *action != TGameAction::NewGame)) {
        if (OnHotkey)
            OnHotkey(key, modifiers);
        return false;
    }
    Perform(*action);
    if (shift) {
        RepeatedAction = action;
        const int delay = ShiftDelay();
        if (delay == 0) {
            ActionRepeat(*action);
            KeyRepeat.SetInterval(ShiftRepeatPeriod());
        } else {
            KeyRepeat.SetInterval(delay);
        }
        KeyRepeat.SetEnabled(false); // a new press starts the delay afresh
        KeyRepeat.SetEnabled(true);
    }
    return true;
}

void TInputMapper::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (const std::optional<TGameAction> action = FKeys.ActionOf(key, modifiers)) {
        if (action == RepeatedAction)
            StopKeyRepeat();
        ActionUp(*action);
    }
}

void TInputMapper::ActionRepeat(TGameAction action) {
    // A shut gate (no game, an animation) takes no step; the hold lasts until the release.
    if (!Game.KeyOn())
        return;
    if (action == TGameAction::Left || action == TGameAction::Right)
        Game.RepeatShift(action == TGameAction::Left ? -1 : +1);
    else
        Perform(action);
}

void TInputMapper::ActionDown(TGameAction action) {
    if (Game.KeyOn() || action == TGameAction::NewGame)
        Perform(action);
}

void TInputMapper::ActionUp(TGameAction action) {
    if (Game.BeginGame && action == TGameAction::FallFast)
        Game.NormalFall();
}

void TInputMapper::Perform(TGameAction action) {
    switch (action) {
    case TGameAction::Drop:
        Game.FallingNow();
        break;
    case TGameAction::Left:
        Game.ShiftFigure(-1);
        break;
    case TGameAction::Right:
        Game.ShiftFigure(+1);
        break;
    case TGameAction::Turn:
        Game.RotationFigure();
        break;
    case TGameAction::FallFast:
        Game.FastFall();
        break;
    case TGameAction::Pause:
        Game.PauseGame();
        break;
    case TGameAction::NewGame:
        Game.NewGame();
        break;
    }
}

void TInputMapper::StartClick() {
    Game.NewGame();
}

void TInputMapper::PauseClick() {
    Game.PauseButton();
}

void TInputMapper::RotateClick() {
    if (Game.KeyOn())
        Game.RotationFigure();
}

void TInputMapper::DropClick() {
    if (Game.KeyOn() && !Game.FigureFalled)
        Game.FallingNow();
}

void TInputMapper::ArrowPressed(int direction) {
    Game.ShiftButtonDown(direction);
}

void TInputMapper::ArrowReleased() {
    Game.ShiftButtonUp();
}

void TInputMapper::DownPressed() {
    if (Game.KeyOn())
        Game.FastFall();
}

void TInputMapper::DownReleased() {
    if (Game.KeyOn())
        Game.NormalFall();
}

bool TInputMapper::PointOnField(QPoint p) const {
    const QRect f = Field();
    return f.x() < p.x() && p.x() < f.x() + f.width() && f.y() < p.y() &&
           p.y() < f.y() + f.height();
}

bool TInputMapper::MouseOnField() const {
    return PointOnField(Window.mapFromGlobal(QCursor::pos()));
}

void TInputMapper::MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
    FFieldClick = PointOnField(pos);
    if (FFieldClick && (buttons & Qt::MiddleButton) && Game.KeyOn())
        Game.FastFall();
    XMF = pos.x();
    YMF = pos.y();
    ClickArmed = button == Qt::LeftButton;
    SystemMoveStarted = false;
}

void TInputMapper::MouseMove(Qt::MouseButtons buttons, QPoint pos) {
    if (FFieldClick || !(buttons & Qt::LeftButton))
        return;
    ClickArmed = false; // a drag is no click
    QWidget& shown = ShownWindow(Window);
    if (shown.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
        return; // a window that fills the screen stays where it is
    if (!PlacesWindows(PlatformName)) {
        // The compositor moves the window itself, once asked for this press.
        if (!SystemMoveStarted && SystemMove)
            SystemMoveStarted = SystemMove(shown);
        return;
    }
    // The pointer moved in the window's own pixels; the window moves in the screen's.
    const double scale = ShownScale(Window);
    QPoint to(shown.x() + qRound((pos.x() - XMF) * scale),
              shown.y() + qRound((pos.y() - YMF) * scale));
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    const QSize size = shown.frameGeometry().size();
    to.setX(std::max(to.x(), desktop.left()));
    to.setY(std::max(to.y(), desktop.top()));
    if (to.x() + size.width() > desktop.left() + desktop.width())
        to.setX(desktop.left() + desktop.width() - size.width());
    if (to.y() + size.height() > desktop.top() + desktop.height())
        to.setY(desktop.top() + desktop.height() - size.height());
    shown.move(to);
}

void TInputMapper::MouseUp(Qt::MouseButton button, QPoint pos) {
    if (Game.BeginGame)
        Game.NormalFall();
    if (button == Qt::LeftButton && ClickArmed && Window.rect().contains(pos))
        Click();
    ClickArmed = false;
}

void TInputMapper::Click() {
    if (MouseOnField() && Game.KeyOn())
        Game.RotationFigure();
}

void TInputMapper::Wheel(int delta) {
    if (delta == 0 || !MouseOnField() || !Game.KeyOn())
        return;
    Game.ShiftFigure(delta > 0 ? -1 : +1);
}

void TInputMapper::WheelAngle(int angle) {
    // Smooth wheels and touchpads report fractions of a notch: they move a column once a whole
    // notch has gathered. One event never moves more than one column.
    WheelRest += angle;
    if (WheelRest >= 120 || WheelRest <= -120) {
        const int delta = WheelRest;
        WheelRest = 0;
        Wheel(delta);
    }
}

void UseGameKeys(TInputMapper& input, QAction& startItem, const TKeyMap& keys) {
    input.SetKeys(keys);
    QList<QKeySequence> start;
    for (const QKeyCombination& key : keys.Keys(TGameAction::NewGame))
        start << QKeySequence(key);
    startItem.setShortcuts(start);
}
