// The hold of the game while the popup menu or a dialog of ours is open or the window is not
// active, by the hold piece alone on the engine with a fake host.
#include "shell/input/GameHold.h"
#include "support/FakeHost.h"

#include <QDialog>
#include <QMenu>
#include <QTest>
#include <QWidget>

namespace {

class GameHold : public GameFixture {
protected:
    QWidget Window;
    QMenu Menu{&Window};
    int Changes = 0;
};

// Each hold stops the falling; the game goes on only when the last one is gone, and a game the
// player paused stays paused.
TEST_F(GameHold, MenusAndDialogsHoldTheGameUntilTheLastGoes) {
    Start(false);
    TGameHold hold(Game, Window, Menu);
    hold.OnChange = [this] { ++Changes; };
    ASSERT_TRUE(Game.FallingT.Enabled());

    emit Menu.aboutToShow();
    EXPECT_FALSE(Game.FallingT.Enabled());
    EXPECT_TRUE(hold.Held());
    QDialog dialog;
    dialog.show();
    emit Menu.aboutToHide();
    EXPECT_FALSE(Game.FallingT.Enabled()) << "the dialog still holds it";
    dialog.hide();
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_FALSE(hold.Held());
    EXPECT_EQ(Changes, 2); // held once, let go once

    Game.PauseGame();
    emit Menu.aboutToShow();
    emit Menu.aboutToHide();
    EXPECT_FALSE(Game.FallingT.Enabled()) << "a paused game stays paused";
    Game.PauseGame();
    EXPECT_TRUE(Game.FallingT.Enabled());

    // Once stopped, nothing reaches the game.
    hold.Stop();
    emit Menu.aboutToShow();
    EXPECT_TRUE(Game.FallingT.Enabled());
}

// The window losing the activation holds the game; getting it back lets it go on.
TEST_F(GameHold, TheWindowsActivationHoldsTheGame) {
    Start(false);
    TGameHold hold(Game, Window, Menu);
    Window.show();
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    EXPECT_TRUE(Game.FallingT.Enabled());
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_FALSE(Game.FallingT.Enabled());
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    EXPECT_TRUE(Game.FallingT.Enabled());
}

} // namespace
