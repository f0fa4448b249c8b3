// The player's input: keys, the on-screen buttons, the mouse over the field and the level menu.
#include "shell/MainUnit.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

namespace {

enum class TGameKey { None, Drop, Left, Right, Rotate, FastFall, Pause };

// Letters regardless of case; keypad digits also without NumLock, where they arrive as the
// arrow keys, Clear and so on with the keypad flag.
TGameKey GameKeyOf(int key, bool keypad) {
    // The keypad is answered here in full and never reaches the table below, so keypad + comes
    // back as None and gets to SetStyle through FormKey.
    if (keypad) {
        switch (key) {
        case Qt::Key_5:
        case Qt::Key_Clear:
            return TGameKey::Drop;
        case Qt::Key_4:
        case Qt::Key_Left:
            return TGameKey::Left;
        case Qt::Key_6:
        case Qt::Key_Right:
            return TGameKey::Right;
        case Qt::Key_8:
        case Qt::Key_Up:
            return TGameKey::Rotate;
        case Qt::Key_2:
        case Qt::Key_Down:
            return TGameKey::FastFall;
        default:
            return TGameKey::None;
        }
    }
    switch (key) {
    case Qt::Key_Space:
        return TGameKey::Drop;
    case Qt::Key_Left:
    case Qt::Key_A:
        return TGameKey::Left;
    case Qt::Key_Right:
    case Qt::Key_D:
        return TGameKey::Right;
    case Qt::Key_Up:
    case Qt::Key_W:
        return TGameKey::Rotate;
    case Qt::Key_Down:
    case Qt::Key_S:
        return TGameKey::FastFall;
    case Qt::Key_P:
    case Qt::Key_G:
    case Qt::Key_H:
        return TGameKey::Pause;
    default:
        return TGameKey::None;
    }
}

} // namespace

// The game gets a key only while KeyOn() holds and no Shift, Ctrl or Alt is down. The rest goes to
// FormKey, which has no case for the game keys, so they do nothing while the gate is closed.
void TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const bool gate = Game.KeyOn();
    const bool modifier = modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const TGameKey action = GameKeyOf(key, modifiers & Qt::KeypadModifier);
    if (!gate || modifier || action == TGameKey::None) {
        FormKey(key, modifiers);
        return;
    }
    switch (action) {
    case TGameKey::Drop:
        Game.FallingNow();
        break;
    case TGameKey::Left:
        Game.ShiftFigure(-1);
        break;
    case TGameKey::Right:
        Game.ShiftFigure(+1);
        break;
    case TGameKey::Rotate:
        Game.RotationFigure();
        break;
    case TGameKey::FastFall:
        Game.FastFall();
        break;
    case TGameKey::Pause:
        Game.PauseGame();
        break;
    case TGameKey::None:
        break;
    }
}

// Tests BeginGame instead of KeyOn() and looks at no modifier but the keypad flag, so letting go
// of the key ends a fast fall even if Shift went down meanwhile.
void TMainForm::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    if (Game.BeginGame && GameKeyOf(key, modifiers & Qt::KeypadModifier) == TGameKey::FastFall)
        Game.NormalFall();
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key(), event->modifiers());
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
    // X11 repeats a held key as release/press pairs; only the real release ends a fast fall.
    if (event->isAutoRepeat())
        return;
    FormKeyUp(event->key(), event->modifiers());
}

void TMainForm::StartSBClick() {
    Game.NewGame();
}

void TMainForm::PauseSBClick() {
    if (Game.BeginGame && Game.NoShow)
        Game.PauseGame();
}

void TMainForm::UpSBClick() {
    if (Game.KeyOn())
        Game.RotationFigure();
}

void TMainForm::SpaceSBClick() {
    if (Game.KeyOn() && !Game.FigureFalled)
        Game.FallingNow();
}

// Serves both arrow buttons, told apart by Tag. The figure is shifted once straight away; ShiftT
// keeps the direction in its own Tag and stays enabled until the release.
void TMainForm::LeftSBMouseDown(TSpeedButton* sender) {
    if (Game.KeyOn()) {
        Game.ShiftT.Tag = sender->Tag == LeftB ? -1 : +1;
        Game.ShiftFigure(Game.ShiftT.Tag);
        Game.ShiftT.SetEnabled(true);
    }
}

// There is no KeyOn() test here: the timer must stop even if the gate closed while the button was
// held.
void TMainForm::LeftSBMouseUp() {
    Game.ShiftT.SetEnabled(false);
    Mouse_Down = false;
}

void TMainForm::DownSBMouseDown() {
    if (Game.KeyOn())
        Game.FastFall();
}

void TMainForm::DownSBMouseUp() {
    if (Game.KeyOn())
        Game.NormalFall();
    Mouse_Down = false;
}

// Strict on all four sides, so the outermost pixels do not count: with FieldLeft 10 and FieldWidth
// 100, x hits from 11 to 109.
bool TMainForm::PointOnField(QPoint p) const {
    return Look.FieldLeft < p.x() && p.x() < Look.FieldLeft + Look.FieldWidth &&
           Look.FieldTop < p.y() && p.y() < Look.FieldTop + Look.FieldHeight;
}

bool TMainForm::MouseOnField() const {
    return PointOnField(mapFromGlobal(QCursor::pos()));
}

void TMainForm::FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
    FieldClick = PointOnField(pos);
    if (FieldClick && (buttons & Qt::MiddleButton) && Game.KeyOn())
        Game.FastFall();
    XMF = pos.x();
    YMF = pos.y();
    ClickArmed = button == Qt::LeftButton;
}

// Drags the window by a spot outside the field. A press on the field returns before the click is
// disarmed, so the release can still rotate the figure after a small movement.
void TMainForm::FormMouseMove(Qt::MouseButtons buttons, QPoint pos) {
    if (FieldClick || !(buttons & Qt::LeftButton))
        return;
    ClickArmed = false; // a drag is no click
    // Keeps the grabbed point under the pointer: a window at x 300, grabbed at 40, with the
    // pointer now at 55, goes to 315.
    QPoint to(x() + pos.x() - XMF, y() + pos.y() - YMF);
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    // The frame is included because x(), y() and move() work with the framed position.
    const QSize size = frameGeometry().size();
    to.setX(std::max(to.x(), desktop.left()));
    to.setY(std::max(to.y(), desktop.top()));
    // left() + width() is used because QRect::right() is one less. On a desktop from 0 to 1920, a
    // window 400 wide stops at 1520. These far edges are clamped last, so they win over the near
    // ones if the window is larger than the desktop.
    if (to.x() + size.width() > desktop.left() + desktop.width())
        to.setX(desktop.left() + desktop.width() - size.width());
    if (to.y() + size.height() > desktop.top() + desktop.height())
        to.setY(desktop.top() + desktop.height() - size.height());
    move(to);
}

// Ends a fast fall on the release of any button, wherever the pointer is by then; a click needs
// the left button, no drag and a release inside the window.
void TMainForm::FormMouseUp(Qt::MouseButton button, QPoint pos) {
    if (Game.BeginGame)
        Game.NormalFall();
    if (button == Qt::LeftButton && ClickArmed && rect().contains(pos))
        FormClick();
    ClickArmed = false;
}

void TMainForm::FormClick() {
    if (MouseOnField() && Game.KeyOn())
        Game.RotationFigure();
}

void TMainForm::FormMouseWheel(int delta) {
    if (delta == 0 || !MouseOnField() || !Game.KeyOn())
        return;
    Game.ShiftFigure(delta > 0 ? -1 : +1);
}

void TMainForm::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(event->button(), event->buttons(), event->position().toPoint());
}

void TMainForm::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove(event->buttons(), event->position().toPoint());
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event) {
    FormMouseUp(event->button(), event->position().toPoint());
}

void TMainForm::wheelEvent(QWheelEvent* event) {
    // Smooth wheels and touchpads report fractions of a notch: they move a column once a whole
    // notch has gathered. One event never moves more than one column.
    WheelRest += event->angleDelta().y();
    // Three events of 50 gather 150: one column is moved and the surplus 30 is dropped.
    if (WheelRest >= 120 || WheelRest <= -120) {
        const int delta = WheelRest;
        WheelRest = 0;
        FormMouseWheel(delta);
    }
    event->accept();
}

// Levels count from 1, the menu array from 0. setChecked does not emit triggered, so this handler
// is not entered again.
void TMainForm::LevelMIClick(int level) {
    Game.InitialLevel = level;
    LevelMI[level - 1]->setChecked(true);
}
