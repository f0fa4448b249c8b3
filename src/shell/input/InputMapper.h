#pragma once
// The player's input mapped onto the game: keys, the on-screen buttons, the mouse over the
// field and the window background, all through the engine's resume gate. It also gives the
// window key preview: keys typed into any child of the window reach the game first.
#include "game/Game.h"
#include "platform/Timer.h"
#include "shell/keys/KeyMap.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QAction;
class QWidget;

class TInputMapper : public QObject {
    Q_OBJECT
public:
    // `window` is moved by background drags and receives the key preview of its children;
    // `field` gives the field's place in the window's client area when asked.
    TInputMapper(TGame& game, QWidget& window, std::function<QRect()> field);
    ~TInputMapper() override;

    // Keys that the game does not take: the application hotkeys.
    std::function<void(int key, Qt::KeyboardModifiers modifiers)> OnHotkey;

    // The player's keys; the defaults are the keys of the rules.
    const TKeyMap& Keys() const { return FKeys; }
    void SetKeys(const TKeyMap& keys) { FKeys = keys; }

    // How held keys, buttons and gamepads repeat (the player's handling), for the game and
    // for the keyboard's own repeat.
    void SetHandling(const THandling& handling);
    const THandling& Handling() const { return Game.Handling(); }
    // When a held shift repeats first, and then how often (ms).
    int ShiftDelay() const { return Game.Handling().ShiftDelay; }
    int ShiftRepeatPeriod() const { return Game.ShiftRepeatPeriod(); }
    // The repeat of a held shift key runs on `clock` instead of the event loop (tests).
    void UseClock(TManualClock* clock) { KeyRepeat.UseClock(clock); }

    // Key down: the gate, then the key's game action; false when the key went to the hotkeys.
    // A new game needs no open gate (it also starts one after the last has ended). A held shift
    // key repeats by the handling, so the desktop's repeats of it (autoRepeat) are not steps.
    bool KeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
    void KeyUp(int key, Qt::KeyboardModifiers modifiers);
    // A game action pressed or released on another device (a gamepad): the gate and the
    // action exactly as for one of the action's keys.
    void ActionDown(TGameAction action);
    void ActionUp(TGameAction action);
    // A held action's repeat: through the gate, a shift by the handling (to the wall with a
    // 0 ms repeat), any other action as when pressed.
    void ActionRepeat(TGameAction action);

    void StartClick();
    void PauseClick();
    void RotateClick();
    void DropClick();
    void ArrowPressed(int direction);
    void ArrowReleased();
    void DownPressed();
    void DownReleased();

    void MouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos);
    void MouseMove(Qt::MouseButtons buttons, QPoint pos);
    void MouseUp(Qt::MouseButton button, QPoint pos);
    void Click();
    // One wheel notch over the field (the sign of delta says which way).
    void Wheel(int delta);
    // Raw wheel angle: whole notches gathered from smooth wheels, at most one column a time.
    void WheelAngle(int angle);

    // Strictly inside the field rectangle, in client coordinates.
    bool PointOnField(QPoint p) const;
    bool MouseOnField() const;

    // The last press on the background fell on the field; where it was (window drags).
    bool FieldClick() const { return FFieldClick; }
    QPoint PressPoint() const { return {XMF, YMF}; }

    // The Qt platform plugin in use: it decides whether a background drag moves the window
    // here or hands the move to the compositor (see WindowPlacement). Replaceable by tests.
    QString PlatformName;
    // Hands the move in progress to the compositor; false when it declined. Replaceable by
    // tests.
    std::function<bool(QWidget& window)> SystemMove;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Perform(TGameAction action);
    void StopKeyRepeat();

    // The held shift key's repeat: first after the delay, then at the repeat period.
    TTimer KeyRepeat;
    std::optional<TGameAction> RepeatedAction;

    TGame& Game;
    QWidget& Window;
    TKeyMap FKeys;
    std::function<QRect()> Field;
    bool FFieldClick = false;
    int XMF = 0, YMF = 0;
    int WheelRest = 0;
    bool ClickArmed = false;
    bool SystemMoveStarted = false;
};

// The player's keys: the mapper's game keys, and the keys of the new-game action as the
// shortcuts of the Start item.
void UseGameKeys(TInputMapper& input, QAction& startItem, const TKeyMap& keys);
