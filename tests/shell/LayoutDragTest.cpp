// Moving buttons and labels with Ctrl + left drag on the real window: the grabbed point stays
// under the cursor, nothing moves without Ctrl, the control entered last is the selected one,
// the arrow buttons play before they are moved; and on the drag alone, a widget standing for
// a control moves with it.
#include "shell/input/LayoutDrag.h"
#include "platform/Widgets.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>

namespace {

// Mouse events as the window system sends them: positions in the widget's coordinates.
void Send(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button,
          Qt::MouseButtons buttons, Qt::KeyboardModifiers mods) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
    QApplication::sendEvent(w, &e);
}
// Presses at `grab`, moves the cursor to `to` (both in the widget's coordinates at the
// time of pressing) in two steps, releases.
void Drag(QWidget* w, QPoint grab, QPoint to, Qt::KeyboardModifiers mods) {
    const QPoint origin = w->pos();
    Send(w, QEvent::MouseButtonPress, grab, Qt::LeftButton, Qt::LeftButton, mods);
    const QPoint mid = grab + (to - grab) / 2;
    for (QPoint p : {mid, to}) // the cursor, in the widget's coordinates as it is now
        Send(w, QEvent::MouseMove, p + origin - w->pos(), Qt::NoButton, Qt::LeftButton, mods);
    Send(w, QEvent::MouseButtonRelease, to + origin - w->pos(), Qt::LeftButton, Qt::NoButton, mods);
}

class DragWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
    }
    void SetUp() override {
        MainWindowFixture::SetUp();
        Start({Write("t.ini", "[Stakkato]\nGameType=1\n")});
    }
};

// The drag alone over a bare window with one button.
struct LayoutDragPiece : ::testing::Test {
    QWidget Window;
    TSpeedButton* Pause = new TSpeedButton(QStringLiteral("PauseSB"), 0, &Window);
    TLayoutDrag Layout;

    LayoutDragPiece() {
        Window.resize(400, 300);
        Pause->setGeometry(100, 100, 80, 30);
        Window.show();
    }
};

} // namespace

// Why: buttons and labels follow the mouse with the grabbed point under the cursor, and only
// a Ctrl + left drag moves them; moving a label must not also move the window.
TEST_F(DragWindow, CtrlDragMovesButtonsAndLabels) {
    struct Case {
        const char* Name;
        Qt::KeyboardModifiers Mods;
        bool Moves;
    };
    const Case cases[] = {
        {"ScoreTL", Qt::ControlModifier, true},
        {"LinesVL", Qt::ControlModifier | Qt::ShiftModifier, true},
        {"PauseSB", Qt::ControlModifier, true},
        {"ScoreTL", Qt::NoModifier, false},
        {"PauseSB", Qt::ShiftModifier, false},
    };
    for (const Case& c : cases) {
        QWidget* w = Find<QWidget>(c.Name);
        const QPoint before = w->pos();
        const QPoint windowBefore = Form->pos();
        Drag(w, QPoint(3, 4), QPoint(33, -6), c.Mods);
        EXPECT_EQ(w->pos(), c.Moves ? before + QPoint(30, -10) : before) << c.Name;
        if (c.Moves) { // a plain drag over a label goes on to the window, which it moves
            EXPECT_EQ(Form->pos(), windowBefore) << c.Name;
        }
        EXPECT_FALSE(Form->Pieces().Editor.Drag().Mouse_Down);
    }
    // A right drag with Ctrl moves nothing.
    QWidget* label = Find<QWidget>("ScoreTL");
    const QPoint before = label->pos();
    Send(label, QEvent::MouseButtonPress, {3, 3}, Qt::RightButton, Qt::RightButton,
         Qt::ControlModifier);
    Send(label, QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(label->pos(), before);
}

// Why: a Ctrl-drag of the start button moves it without starting a new game.
TEST_F(DragWindow, MovingTheStartButtonDoesNotPressIt) {
    auto* start = Find<TSpeedButton>("StartSB");
    Form->Game.EndGame();
    Drag(start, {5, 5}, {25, 5}, Qt::ControlModifier);
    EXPECT_FALSE(Form->Game.FallingT.Enabled());
}

// Why: the control the mouse entered last is the target of the editing keys.
TEST_F(DragWindow, EnteringSelectsTheControl) {
    EXPECT_EQ(Form->Pieces().Editor.Control(), Find<QWidget>("StartSB"));
    for (const char* name : {"LevelTL", "SpaceSB", "HighScoreVL"}) {
        QWidget* w = Find<QWidget>(name);
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(w->mapToGlobal(QPoint(2, 2))));
        QApplication::sendEvent(w, &enter);
        EXPECT_EQ(Form->Pieces().Editor.Control(), w) << name;
    }
}

// Why: the arrow and down buttons still play when pressed with Ctrl, and are moved after
// that; their release ends both.
TEST_F(DragWindow, ArrowButtonsPlayThenMove) {
    Form->Game.NewGame();
    auto* left = Find<TSpeedButton>("LeftSB");
    const QPoint before = left->pos();
    const int column = Form->Game.XFigure[0];
    Drag(left, {4, 4}, {14, 24}, Qt::ControlModifier);
    EXPECT_EQ(left->pos(), before + QPoint(10, 20));
    EXPECT_EQ(Form->Game.XFigure[0], column - 1); // the press shifted the figure
    EXPECT_FALSE(Form->Pieces().Editor.Drag().Mouse_Down);
    EXPECT_FALSE(Form->Game.ShiftT.Enabled()); // the release stopped the repeat

    auto* down = Find<TSpeedButton>("DownSB");
    const QPoint downBefore = down->pos();
    Drag(down, {4, 4}, {-6, 4}, Qt::ControlModifier);
    EXPECT_EQ(down->pos(), downBefore + QPoint(-10, 0));
}

// Why: a widget that stands for a control (a picture shown instead of a button) selects and
// moves that control, and moves along with it.
TEST_F(LayoutDragPiece, RegisteredStandInMovesItsControl) {
    auto* picture = new TImage(&Window);
    picture->setGeometry(Pause->geometry());
    picture->show();
    Layout.EnableLayoutDrag(picture, Pause);
    const QPoint before = Pause->pos();
    Drag(picture, {2, 2}, {12, 7}, Qt::ControlModifier);
    EXPECT_EQ(Pause->pos(), before + QPoint(10, 5));
    EXPECT_EQ(picture->pos(), Pause->pos());
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(picture->mapToGlobal(QPoint(2, 2))));
    QApplication::sendEvent(picture, &enter);
    EXPECT_EQ(Layout.Control(), Pause);
}
