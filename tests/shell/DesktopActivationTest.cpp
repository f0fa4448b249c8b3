// Losing the focus to another window pauses the game; getting it back resumes it. Runs on the
// offscreen platform and again under a Wayland compositor, where the compositor, not the
// program, decides which window has the focus.
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using DesktopActivation = MainWindowFixture;

// Asks for the focus and waits until the window has it. (Qt's own wait for activation falls
// back to waiting for exposure where the platform does not report activation support.)
bool ActiveWithin(QWidget& w) {
    w.activateWindow();
    return QTest::qWaitFor([&w] { return w.isActiveWindow(); }, 5000);
}

} // namespace

TEST_F(DesktopActivation, AnotherWindowTakingTheFocusPausesTheGameAndItsReturnResumes) {
    Start({});
    ASSERT_TRUE(ActiveWithin(*Form)) << QGuiApplication::platformName().toStdString();
    TGame& game = Form->Game;
    ASSERT_TRUE(game.FallingT.Enabled());
    const bool personWalks = game.PersonT.Enabled();

    {
        QWidget other;
        other.resize(200, 100);
        other.show();
        ASSERT_TRUE(ActiveWithin(other));
        EXPECT_FALSE(Form->isActiveWindow());
        EXPECT_FALSE(game.FallingT.Enabled());
        EXPECT_FALSE(game.PersonT.Enabled());
    }

    ASSERT_TRUE(ActiveWithin(*Form));
    EXPECT_TRUE(game.FallingT.Enabled());
    EXPECT_EQ(game.PersonT.Enabled(), personWalks);
}
