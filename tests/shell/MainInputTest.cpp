// The window's input handlers, driven through real key, mouse and wheel events on the
// offscreen platform.
#include "platform/Widgets.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QSpinBox>

#include <QCursor>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

struct TMainInputTest : MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        Start({});
        Form->activateWindow();
        // Menu shortcuts only reach an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        // A plain T in the middle of an empty field.
        TGame& g = Form->Game;
        ChoiceFigure(1, g.XFigure, g.YFigure, g.LastElement);
        g.Bomb = 0;
    }

    TGame& Game() { return Form->Game; }
    int LeftColumn() { return *std::min_element(Game().XFigure, Game().XFigure + 4); }
    void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(Form.get(), static_cast<Qt::Key>(key), mods);
    }
    QPoint FieldCentre() const {
        const TAppearance& l = Form->Pieces().Look;
        return QPoint(l.FieldLeft + l.FieldWidth / 2, l.FieldTop + l.FieldHeight / 2);
    }
    void Wheel(int delta) {
        const QPoint at = FieldCentre();
        QCursor::setPos(Form->mapToGlobal(at));
        QWheelEvent event(at, Form->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(Form.get(), &event);
    }
};

} // namespace

TEST_F(TMainInputTest, StartsWithARunningGame) {
    EXPECT_TRUE(Game().BeginGame);
    EXPECT_TRUE(Game().FallingT.Enabled());
    EXPECT_EQ(Game().FallingT.Interval(), 780);
}

TEST_F(TMainInputTest, AfterTheGameEndedKeysReachTheHotkeys) {
    Game().EndGame();
    const int start = LeftColumn();
    Key(Qt::Key_Left);
    Key(Qt::Key_Space);
    EXPECT_EQ(LeftColumn(), start);
    EXPECT_FALSE(Game().BeginGame);
    Key(Qt::Key_Return); // the Start item's shortcut
    EXPECT_TRUE(Game().BeginGame);
    EXPECT_TRUE(Game().FallingT.Enabled());
}

TEST_F(TMainInputTest, CtrlPPausesThroughTheMenuShortcut) {
    // Through the window system, as a real key press goes, so that the shortcut map sees it.
    QTest::keySequence(Form->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_FALSE(Game().FallingT.Enabled());
    // Ctrl pressed alone passes the resume gate, so the shortcut always ends paused, like P.
    QTest::keySequence(Form->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_P));
    EXPECT_FALSE(Game().FallingT.Enabled());
    Key(Qt::Key_Up);
    EXPECT_TRUE(Game().FallingT.Enabled());
}

TEST_F(TMainInputTest, WheelMovesOneColumnPerEvent) {
    const int start = LeftColumn();
    Wheel(120); // away from the player: left
    EXPECT_EQ(LeftColumn(), start - 1);
    Wheel(480); // a fast turn still moves one column
    EXPECT_EQ(LeftColumn(), start - 2);
    Wheel(-120);
    EXPECT_EQ(LeftColumn(), start - 1);
    Wheel(60); // half a notch waits for the other half
    EXPECT_EQ(LeftColumn(), start - 1);
    Wheel(60);
    EXPECT_EQ(LeftColumn(), start - 2);
}

TEST_F(TMainInputTest, InitialLevelMenuTakesEffectAtTheNextGame) {
    Find<QAction>("LXIIIMI")->trigger(); // XIII
    EXPECT_EQ(Game().Level, 1);
    Find<TSpeedButton>("StartSB")->click();
    EXPECT_EQ(Game().Level, 13);
    EXPECT_EQ(Game().FallingT.Interval(), 60);
    EXPECT_TRUE(Find<QAction>("LXIIIMI")->isChecked());
}

TEST_F(TMainInputTest, FigureGradientSpinEditRestylesTheCellsLive) {
    const QImage before = Form->Pieces().View.Pictures()[0].Image();
    Find<QSpinBox>("FigureGradientSE")->setValue(35); // hidden: ignored
    EXPECT_EQ(Form->Pieces().View.Pictures()[0].Image(), before);

    QTest::keySequence(Form->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_G));
    ASSERT_TRUE(Find<QSpinBox>("FigureGradientSE")->isVisible());
    EXPECT_TRUE(Find<QAction>("MIFigureGradient")->isChecked());
    Find<QSpinBox>("FigureGradientSE")->setValue(36); // flat fill in the base colour
    EXPECT_EQ(Form->Pieces().Look.FigureGradient, 36);
    const QImage& after = Form->Pieces().View.Pictures()[0].Image();
    EXPECT_NE(after, before);
    const QColor base(220, 220, 0); // the first base colour
    EXPECT_EQ(after.pixelColor(0, 0), base);
    EXPECT_EQ(after.pixelColor(after.width() / 2, after.height() / 2), base);
    // The person and bomb pictures keep their faces.
    EXPECT_EQ(int(Form->Pieces().View.Pictures().size()), Form->Pieces().View.LastPerson());

    QTest::keySequence(Form->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_G));
    EXPECT_FALSE(Find<QSpinBox>("FigureGradientSE")->isVisible());
    EXPECT_FALSE(Find<QAction>("MIFigureGradient")->isChecked());
}

// The window sees every key first: after Ctrl+G shows the cell-style spin edit and the player
// clicks into it, the game keys still reach the game, while digits still edit the value.
TEST_F(TMainInputTest, GameKeysReachTheGameWhileTheSpinEditHasTheFocus) {
    QTest::keySequence(Form->windowHandle(), QKeySequence(Qt::CTRL | Qt::Key_G));
    QSpinBox* edit = Find<QSpinBox>("FigureGradientSE");
    ASSERT_TRUE(edit->isVisible());
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, QPoint(10, edit->height() / 2));
    edit->setFocus(Qt::MouseFocusReason); // the offscreen platform may not move the focus
    QWidget* focus = QApplication::focusWidget();
    ASSERT_TRUE(focus == edit || edit->isAncestorOf(focus));

    const int start = LeftColumn();
    QTest::keyClick(focus, Qt::Key_Left);
    EXPECT_EQ(LeftColumn(), start - 1);
    QTest::keyClick(focus, Qt::Key_Up); // rotates, does not step the spin edit
    auto landed = [this] {
        int n = 0;
        for (const auto& column : Game().FieldA)
            n += static_cast<int>(std::count_if(std::begin(column), std::end(column),
                                                [](int cell) { return cell != EmptyCell; }));
        return n;
    };
    const int before = landed();
    QTest::keyClick(focus, Qt::Key_Space); // drops: the figure lands at once
    EXPECT_GT(landed(), before);

    QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier); // select the value
    QTest::keyClicks(focus, QStringLiteral("12"));
    EXPECT_EQ(edit->value(), 12);
    EXPECT_EQ(Form->Pieces().Look.FigureGradient, 12);
}
