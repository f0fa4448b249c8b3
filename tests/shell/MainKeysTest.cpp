// The player's keys and the landing shadow on the real window: boot.ini read at start,
// remapped keys through the window's key events, the menu items and their shortcuts.
#include "platform/IniFile.h"
#include "shell/input/KeysDialog.h"
#include "shell/keys/FixedKeys.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Runs `act` on the Keys dialog once it is shown (exec() waits for it to close).
void OnKeysDialog(std::function<void(TKeysDialog&)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        auto* dialog = qobject_cast<TKeysDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        act(*dialog);
    });
    timer->start();
}

struct MainKeys : MainWindowFixture {
    void StartWith(const QByteArray& bootIni) {
        QDir().mkpath(Settings.SettingsFolder());
        QFile f(Settings.SettingsFolder() + "/boot.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bootIni);
        f.close();
        Start({});
        Form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        TGame& g = Form->Game;
        ChoiceFigure(1, g.XFigure, g.YFigure, g.LastElement);
        g.Bomb = 0;
    }
    TGame& Game() { return Form->Game; }
    int LeftColumn() { return *std::min_element(Game().XFigure, Game().XFigure + 4); }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Form.get(), key, mods);
    }
    // A key as the window system sends it while it is held: repeated presses.
    void Repeat(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Form.get(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(Form.get(), &release);
    }
    QAction* Item(const char* name) { return Form->findChild<QAction*>(name); }
};

const QByteArray Remapped = "[Keys]\nLeft=J\nRight=L\nTurn=I\nFallFast=K\nDrop=X\nPause=Q\n"
                            "NewGame=N\n";

// Why: remapped keys must do their actions through the window's own key events, and the
// old keys must stop doing them.
TEST_F(MainKeys, RemappedKeysPlayAndTheOldOnesNoLonger) {
    StartWith(Remapped);
    const int start = LeftColumn();
    Key(Qt::Key_J);
    EXPECT_EQ(LeftColumn(), start - 1);
    Key(Qt::Key_L);
    Key(Qt::Key_L);
    EXPECT_EQ(LeftColumn(), start + 1);
    Key(Qt::Key_Left);
    Key(Qt::Key_A);
    EXPECT_EQ(LeftColumn(), start + 1);
    const std::vector<int> before(Game().YFigure, Game().YFigure + 4);
    Key(Qt::Key_I);
    EXPECT_NE(std::vector<int>(Game().YFigure, Game().YFigure + 4), before); // turned
    Key(Qt::Key_Space);                                                      // no longer a drop
    EXPECT_EQ(Game().Score, 0);
    Key(Qt::Key_X);
    EXPECT_GT(Game().Score, 0);
    Game().EndGame();
    Key(Qt::Key_Return); // no longer a new game
    EXPECT_FALSE(Game().BeginGame);
    Key(Qt::Key_N);
    EXPECT_TRUE(Game().BeginGame);
    EXPECT_TRUE(Game().FallingT.Enabled());
}

// Why: the held fall must work for a remapped key as for Down: fast while held, the level's
// interval for the next figure until the key repeats, back to normal on the real release.
TEST_F(MainKeys, HeldFallWithARemappedKey) {
    StartWith(Remapped);
    Game().Person = false; // the drop below must not land on him
    QTest::keyPress(Form.get(), Qt::Key_K);
    EXPECT_EQ(Game().FallingT.Interval(), 60);
    Game().FallingNow(); // the next figure starts at the level's interval
    EXPECT_EQ(Game().FallingT.Interval(), 780);
    Repeat(Qt::Key_K);
    EXPECT_EQ(Game().FallingT.Interval(), 60); // the repeated press; its release is ignored
    QTest::keyRelease(Form.get(), Qt::Key_K);
    EXPECT_EQ(Game().FallingT.Interval(), 780);
    QTest::keyPress(Form.get(), Qt::Key_Down); // Down is no game key now
    EXPECT_EQ(Game().FallingT.Interval(), 780);
    QTest::keyRelease(Form.get(), Qt::Key_Down);
}

// Why: the shadow is off by default, Shift+G and the menu item switch it and the settings
// file remembers it; on, the field image shows it.
TEST_F(MainKeys, LandingShadowSwitchedByShiftGAndRemembered) {
    StartWith("[Boot]\nTools=1\n");
    QAction* item = Item("LandingShadowMI");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Form->Pieces().View.LandingShadow());
    Game().PaintField();
    const QImage plain = Form->Pieces().View.FieldImage().Image().copy();

    QTest::keySequence(Form->windowHandle(), QKeySequence(Qt::SHIFT | Qt::Key_G));
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Form->Pieces().View.LandingShadow());
    EXPECT_NE(Form->Pieces().View.FieldImage().Image(), plain);
    EXPECT_EQ(TMemIniFile(Settings.SettingsFolder() + "/boot.ini")
                  .ReadString("Options", "LandingShadow", {}),
              "1");
    EXPECT_TRUE(Game().FallingT.Enabled()); // a menu shortcut, not a game key

    item->trigger();
    EXPECT_FALSE(Form->Pieces().View.LandingShadow());
    EXPECT_EQ(Form->Pieces().View.FieldImage().Image(), plain);
    EXPECT_EQ(TMemIniFile(Settings.SettingsFolder() + "/boot.ini")
                  .ReadString("Options", "LandingShadow", {}),
              "0");
}

TEST_F(MainKeys, LandingShadowFromTheSettingsFile) {
    StartWith("[Options]\nLandingShadow=1\n");
    EXPECT_TRUE(Item("LandingShadowMI")->isChecked());
    EXPECT_TRUE(Form->Pieces().View.LandingShadow());
}

// Why: Ctrl+K opens the dialog; the keys chosen there play at once and are remembered,
// a cancelled dialog changes nothing.
TEST_F(MainKeys, CtrlKOpensTheDialogAndItsKeysPlay) {
    StartWith("");
    bool shown = false;
    OnKeysDialog([&](TKeysDialog& dialog) {
        shown = true;
        QTableWidget* t = dialog.Table();
        const QRect cell = t->visualRect(t->model()->index(static_cast<int>(TGameAction::Left), 1));
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClick(t, Qt::Key_J);
        dialog.accept();
    });
    QTest::keySequence(Form->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_K));
    ASSERT_TRUE(shown);
    EXPECT_EQ(Form->Pieces().Input.Keys().ActionOf(Qt::Key_J, {}), TGameAction::Left);
    EXPECT_EQ(Form->Pieces().Input.Keys().ActionOf(Qt::Key_Left, {}), std::nullopt);
    EXPECT_EQ(TMemIniFile(Settings.SettingsFolder() + "/boot.ini").ReadString("Keys", "Left", {}),
              "J A Num+4");
    const int start = LeftColumn();
    Key(Qt::Key_J);
    EXPECT_EQ(LeftColumn(), start - 1);

    OnKeysDialog([](TKeysDialog& dialog) { QTest::keyClick(dialog.Table(), Qt::Key_Escape); });
    Item("KeysMI")->trigger();
    EXPECT_EQ(Form->Pieces().Input.Keys().ActionOf(Qt::Key_J, {}), TGameAction::Left);
}

} // namespace

namespace {

// Why: a menu shortcut the dialog did not know about could be given to a game action and
// then never reach the game; every window shortcut but Start's must count as fixed.
TEST_F(MainKeys, EveryMenuShortcutButStartsIsAFixedKey) {
    StartWith("");
    int checked = 0;
    for (QAction* action : Form->actions()) {
        if (action->objectName() == "StartMI")
            continue;
        for (const QKeySequence& s : action->shortcuts()) {
            EXPECT_TRUE(FixedKeyOwner(s[0]).has_value()) << action->objectName().toStdString();
            ++checked;
        }
    }
    EXPECT_EQ(checked, 15); // with the statistics window's
}

} // namespace
