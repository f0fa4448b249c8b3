// The input mapper on a bare window with a fake host: the key table, the gate, the held
// buttons, the key preview of the window's children and background drags.
#include "shell/input/InputMapper.h"
#include "game/Figures.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/skin/MainWidgets.h"
#include "support/FakeHost.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>

namespace {

struct InputMapperTest : GameFixture {
    QWidget Window;
    QLineEdit* Child = new QLineEdit(&Window);
    TInputMapper Input{Game, Window, [] { return QRect(10, 20, 100, 200); }};
    std::vector<int> Hotkeys;

    InputMapperTest() {
        Input.OnHotkey = [this](int key, Qt::KeyboardModifiers) { Hotkeys.push_back(key); };
        Start(false);
        SetFigure({{4, 10}});
    }
};

// A plain T in the middle of an empty field, played with the keys.
struct InputMapperKeys : InputMapperTest {
    InputMapperKeys() {
        ChoiceFigure(1, Game.XFigure, Game.YFigure, Game.LastElement);
        Game.Bomb = 0;
    }
    int LeftColumn() const { return *std::min_element(Game.XFigure, Game.XFigure + 4); }
    // A key pressed and let go.
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        Input.KeyDown(key, mods);
        Input.KeyUp(key, mods);
    }
    // The keys as a settings file with these contents gives them.
    static TKeyMap KeysOfSettingsFile(const QByteArray& bootIni) {
        TRedirectedSettings settings;
        EXPECT_TRUE(QDir().mkpath(settings.SettingsFolder()));
        QFile f(settings.SettingsFolder() + "/boot.ini");
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bootIni);
        f.close();
        return ReadPlayerSettings().Keys;
    }
};

const QByteArray Remapped = "[Keys]\nLeft=J\nRight=L\nTurn=I\nFallFast=K\nDrop=X\nPause=Q\n"
                            "NewGame=N\n";

// The default keys are the keys of the rules, on the main keyboard and the keypad (also
// without NumLock); anything else is no game key.
TEST(GameKeys, MapTheKeysOfTheRules) {
    using A = TGameAction;
    const struct {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        std::optional<TGameAction> Expected;
    } cases[] = {
        {Qt::Key_Space, Qt::NoModifier, A::Drop},
        {Qt::Key_5, Qt::KeypadModifier, A::Drop},
        {Qt::Key_Clear, Qt::KeypadModifier, A::Drop},
        {Qt::Key_Left, Qt::NoModifier, A::Left},
        {Qt::Key_A, Qt::NoModifier, A::Left},
        {Qt::Key_4, Qt::KeypadModifier, A::Left},
        {Qt::Key_Left, Qt::KeypadModifier, A::Left},
        {Qt::Key_Right, Qt::NoModifier, A::Right},
        {Qt::Key_D, Qt::NoModifier, A::Right},
        {Qt::Key_6, Qt::KeypadModifier, A::Right},
        {Qt::Key_Up, Qt::NoModifier, A::Turn},
        {Qt::Key_W, Qt::NoModifier, A::Turn},
        {Qt::Key_8, Qt::KeypadModifier, A::Turn},
        {Qt::Key_Down, Qt::NoModifier, A::FallFast},
        {Qt::Key_S, Qt::NoModifier, A::FallFast},
        {Qt::Key_2, Qt::KeypadModifier, A::FallFast},
        {Qt::Key_P, Qt::NoModifier, A::Pause},
        {Qt::Key_G, Qt::NoModifier, A::Pause},
        {Qt::Key_H, Qt::NoModifier, A::Pause},
        {Qt::Key_Return, Qt::NoModifier, A::NewGame},
        {Qt::Key_Enter, Qt::KeypadModifier, A::NewGame},
        {Qt::Key_5, Qt::NoModifier, std::nullopt}, // a digit on the main keyboard
        {Qt::Key_P, Qt::KeypadModifier, std::nullopt},
        {Qt::Key_Left, Qt::ShiftModifier, std::nullopt},
        {Qt::Key_F1, Qt::NoModifier, std::nullopt},
    };
    const TKeyMap keys;
    for (const auto& c : cases)
        EXPECT_EQ(keys.ActionOf(c.Key, c.Modifiers), c.Expected) << c.Key;
}

// Key preview: a game key sent to a child goes to the game and not to the child; other keys
// go to the child.
TEST_F(InputMapperTest, ChildrenSeeOnlyTheKeysTheGameDoesNotTake) {
    QTest::keyClick(Child, Qt::Key_Left);
    EXPECT_EQ(Figure(), (TCellList{{3, 10}}));
    QTest::keyClicks(Child, QStringLiteral("12"));
    EXPECT_EQ(Child->text(), QStringLiteral("12"));
    QTest::keyClick(Child, Qt::Key_D); // a game key: not typed
    EXPECT_EQ(Child->text(), QStringLiteral("12"));
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
    QTest::keyClick(Child, Qt::Key_Left, Qt::ShiftModifier); // modified: the child's
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
}

// Keys that are not the game's, a modifier, or a closed gate go to the hotkeys.
TEST_F(InputMapperTest, OtherKeysGoToTheHotkeys) {
    EXPECT_TRUE(Input.KeyDown(Qt::Key_Left, Qt::NoModifier));
    EXPECT_FALSE(Input.KeyDown(Qt::Key_F1, Qt::NoModifier));
    EXPECT_FALSE(Input.KeyDown(Qt::Key_Left, Qt::AltModifier));
    Game.EndGame();
    EXPECT_FALSE(Input.KeyDown(Qt::Key_Right, Qt::NoModifier));
    EXPECT_EQ(Hotkeys, (std::vector<int>{Qt::Key_F1, Qt::Key_Left, Qt::Key_Right}));
    EXPECT_EQ(Figure(), (TCellList{{3, 10}}));
}

// The field test is strict on all four sides.
TEST_F(InputMapperTest, PointOnFieldIsStrictlyInside) {
    EXPECT_TRUE(Input.PointOnField({11, 21}));
    EXPECT_TRUE(Input.PointOnField({109, 219}));
    EXPECT_FALSE(Input.PointOnField({10, 50}));
    EXPECT_FALSE(Input.PointOnField({50, 220}));
}

// The held arrow and down buttons go through the gate, and their release ends what they began.
TEST_F(InputMapperTest, HeldButtonsUseTheGate) {
    Input.ArrowPressed(+1);
    EXPECT_EQ(Figure(), (TCellList{{5, 10}}));
    EXPECT_TRUE(Game.ShiftT.Enabled());
    Input.ArrowReleased();
    EXPECT_FALSE(Game.ShiftT.Enabled());

    Input.DownPressed();
    EXPECT_EQ(Game.FallingT.Interval(), FastFallInterval);
    Input.DownReleased();
    EXPECT_EQ(Game.FallingT.Interval(), 780);

    Game.PauseGame();
    Input.PauseClick(); // the pause button toggles without the gate
    EXPECT_TRUE(Game.FallingT.Enabled());
}

// Smooth wheels gather whole notches; one event never moves more than one column.
TEST_F(InputMapperTest, WheelGathersNotches) {
    Window.show();
    QCursor::setPos(Window.mapToGlobal(QPoint(50, 100)));
    if (!Input.MouseOnField())
        GTEST_SKIP() << "the platform does not place the cursor";
    Input.WheelAngle(60);
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
    Input.WheelAngle(60);
    EXPECT_EQ(Figure(), (TCellList{{3, 10}}));
    Input.WheelAngle(-480);
    EXPECT_EQ(Figure(), (TCellList{{4, 10}}));
}

// A background drag: where the compositor places windows (Wayland) each press asks it once
// to move the window (asking again per motion event would restart the move) and the program
// never sets a position itself; on X11 the window follows the pointer and the compositor is
// never asked. A press on the field drags nothing anywhere.
TEST_F(InputMapperTest, BackgroundDragsMoveTheWindowOrHandTheMoveToTheCompositor) {
    const struct {
        const char* Platform;
        bool HandsOver;
    } cases[] = {{"wayland", true}, {"wayland-egl", true}, {"xcb", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Platform);
        int asked = 0;
        Input.PlatformName = QString::fromLatin1(c.Platform);
        Input.SystemMove = [&asked](QWidget&) {
            ++asked;
            return true;
        };
        Window.move(100, 100);
        const QPoint background(5, 5), onField(50, 100);
        for (int press = 1; press <= 2; ++press) {
            Input.MouseDown(Qt::LeftButton, Qt::LeftButton, background);
            for (int step = 1; step <= 3; ++step)
                Input.MouseMove(Qt::LeftButton, background + QPoint(4, 2));
            Input.MouseUp(Qt::LeftButton, background + QPoint(4, 2));
            EXPECT_EQ(asked, c.HandsOver ? press : 0);
        }
        EXPECT_EQ(Window.pos(), c.HandsOver ? QPoint(100, 100) : QPoint(124, 112));

        const QPoint before = Window.pos();
        Input.MouseDown(Qt::LeftButton, Qt::LeftButton, onField);
        Input.MouseMove(Qt::LeftButton, onField + QPoint(4, 2));
        EXPECT_EQ(asked, c.HandsOver ? 2 : 0);
        EXPECT_EQ(Window.pos(), before);
    }
}

// The keys of the rules move the figure: arrows, letters and the keypad (also without NumLock).
TEST_F(InputMapperKeys, ArrowsLettersAndKeypadMoveTheFigure) {
    const int start = LeftColumn();
    Key(Qt::Key_Left);
    EXPECT_EQ(LeftColumn(), start - 1);
    Key(Qt::Key_D);
    EXPECT_EQ(LeftColumn(), start);
    Key(Qt::Key_4, Qt::KeypadModifier);
    EXPECT_EQ(LeftColumn(), start - 1);
    Key(Qt::Key_Right, Qt::KeypadModifier); // keypad 6 without NumLock
    EXPECT_EQ(LeftColumn(), start);
}

TEST_F(InputMapperKeys, ShiftWithAnArrowDoesNotMove) {
    const int start = LeftColumn();
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(LeftColumn(), start);
}

TEST_F(InputMapperKeys, PausePressedTwiceStaysPausedAndAnArrowResumes) {
    Key(Qt::Key_P);
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_FALSE(Game.PersonT.Enabled());
    Key(Qt::Key_P);
    EXPECT_FALSE(Game.FallingT.Enabled());
    const int start = LeftColumn();
    Key(Qt::Key_Left);
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_EQ(LeftColumn(), start - 1);
}

// The Pause button toggles, without the gate.
TEST_F(InputMapperKeys, PauseButtonToggles) {
    Input.PauseClick();
    EXPECT_FALSE(Game.FallingT.Enabled());
    Input.PauseClick();
    EXPECT_TRUE(Game.FallingT.Enabled());
}

TEST_F(InputMapperKeys, FastFallLastsWhileTheKeyIsHeld) {
    Input.KeyDown(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(Game.FallingT.Interval(), 60);
    Input.KeyUp(Qt::Key_Down, Qt::NoModifier);
    EXPECT_EQ(Game.FallingT.Interval(), 780);
    Input.KeyDown(Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(Game.FallingT.Interval(), 60);
    Input.KeyUp(Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(Game.FallingT.Interval(), 780);
}

TEST_F(InputMapperKeys, ArrowButtonMovesAtOnceAndRepeatsUntilReleased) {
    const int start = LeftColumn();
    Input.ArrowPressed(-1);
    EXPECT_EQ(LeftColumn(), start - 1);
    EXPECT_TRUE(Game.ShiftT.Enabled());
    EXPECT_EQ(Game.ShiftT.Interval(), 120);
    Game.ShiftTTimer();
    EXPECT_EQ(LeftColumn(), start - 2);
    Input.ArrowReleased();
    EXPECT_FALSE(Game.ShiftT.Enabled());
}

TEST_F(InputMapperKeys, MiddleButtonOnTheFieldFallsFast) {
    const QPoint fieldCentre(60, 120);
    Input.MouseDown(Qt::MiddleButton, Qt::MiddleButton, fieldCentre);
    EXPECT_EQ(Game.FallingT.Interval(), 60);
    Input.MouseUp(Qt::MiddleButton, fieldCentre);
    EXPECT_EQ(Game.FallingT.Interval(), 780);
    // Beside the field the middle button does nothing.
    Input.MouseDown(Qt::MiddleButton, Qt::MiddleButton, QPoint(5, 5));
    EXPECT_EQ(Game.FallingT.Interval(), 780);
    Input.MouseUp(Qt::MiddleButton, QPoint(5, 5));
}

// Why: the resume gate works the same for remapped keys (here as the settings file gives
// them): the pause key always leaves the game paused, any other key resumes it, a game key
// also acts.
TEST_F(InputMapperKeys, ResumeGateWithRemappedKeys) {
    Input.SetKeys(KeysOfSettingsFile(Remapped));

    Key(Qt::Key_Q);
    EXPECT_FALSE(Game.FallingT.Enabled());
    Key(Qt::Key_Q);
    EXPECT_FALSE(Game.FallingT.Enabled());
    const int start = LeftColumn();
    Key(Qt::Key_J);
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_EQ(LeftColumn(), start - 1);
    Key(Qt::Key_Q);
    ASSERT_FALSE(Game.FallingT.Enabled());
    Key(Qt::Key_P); // the old pause key: now any other key, it resumes
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_EQ(LeftColumn(), start - 1);
}

// A drag on the background moves the window, one from the field does not; the window stops at
// the desktop's edges.
TEST_F(InputMapperKeys, DraggingTheBackgroundMovesTheWindowButNotFromTheField) {
    Window.show();
    Window.move(200, 150); // away from the desktop's edges
    const QPoint fieldCentre(60, 120);
    const QPoint start = Window.pos();
    Input.MouseDown(Qt::LeftButton, Qt::LeftButton, fieldCentre);
    Input.MouseMove(Qt::LeftButton, fieldCentre + QPoint(30, 20));
    EXPECT_EQ(Window.pos(), start);

    const QPoint beside(5, 5);
    Input.MouseDown(Qt::LeftButton, Qt::LeftButton, beside);
    Input.MouseMove(Qt::LeftButton, beside + QPoint(-100000, -100000));
    QRect desktop;
    for (const QScreen* screen : QGuiApplication::screens())
        desktop |= screen->geometry();
    // Far to the upper left: the window stops at the desktop's left and top edges unless it is
    // larger than the desktop, when its right and bottom edges stay on the desktop instead.
    const QSize size = Window.frameGeometry().size();
    EXPECT_EQ(Window.x(), std::min(desktop.left(), desktop.right() + 1 - size.width()));
    EXPECT_EQ(Window.y(), std::min(desktop.top(), desktop.bottom() + 1 - size.height()));
}

} // namespace

// Why: Enter reaches a new game through the Start item's shortcut; a remapped New game key
// becomes that shortcut.
TEST_F(InputMapperKeys, StartItemShortcutsAreTheNewGameKeys) {
    TMainWidgets w = CreateMainWidgets(Window);
    QObject::connect(w.StartMI, &QAction::triggered, &Window, [this] { Input.StartClick(); });
    UseGameKeys(Input, *w.StartMI, KeysOfSettingsFile(Remapped));
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window)) << "shortcuts reach an active window";
    EXPECT_EQ(w.StartMI->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::Key_N)});
    Game.EndGame();
    QTest::keySequence(Window.windowHandle(), QKeySequence(Qt::Key_N));
    EXPECT_TRUE(Game.BeginGame);
}
