// The theme on the main window itself: a skinned button forwards the mouse to its button,
// whose click plays. What the theme puts on the pieces is the skinned window's
// (SkinnedWindowTest).
#include "platform/Widgets.h"
#include "shell/skin/SkinnedButton.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ThemeWiringTest : MainWindowFixture {
    // A picture file of one colour in the theme's folder; returns its bare name.
    QByteArray Png(const QString& name, QSize size, QColor color) const {
        // RGB32 has no alpha and PNG loses nothing, so a test may compare a drawn pixel with the
        // colour given here exactly.
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        // EXPECT rather than ASSERT because the method returns a value, and gtest's ASSERT macros
        // work just in functions returning void. A failed save is reported, and the test goes on
        // with a name that has no picture behind it.
        EXPECT_TRUE(image.save(Files.FilePath(name)));
        return name.toUtf8();
    }
    // The file name is the same on each call, so a second call within one test overwrites the
    // first theme and starts the window anew with the new keys.
    void StartTheme(const QByteArray& text) { Start({Write(QStringLiteral("t.ini"), text)}); }
};

} // namespace

TEST_F(ThemeWiringTest, ThreePicturesReplaceAButtonAndForwardItsMouse) {
    StartTheme("[ButtonStart]\nFigure1=" + Png(QStringLiteral("n.png"), {60, 30}, Qt::red) +
               "\nFigure2=" + Png(QStringLiteral("h.png"), {60, 30}, Qt::green) +
               "\nFigure3=" + Png(QStringLiteral("p.png"), {60, 30}, Qt::blue) + "\n");
    auto* start = Find<TSpeedButton>("StartSB");
    auto* image = Find<TSkinnedButton>("StartSBImage");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(start->isHidden());
    EXPECT_TRUE(image->isVisible());
    // The place comes from the default layout, the size from the 60 by 30 pictures instead of the
    // default 164 by 32.
    EXPECT_EQ(image->geometry(), QRect(709, 376, 60, 30));
    EXPECT_EQ(start->geometry(), image->geometry()); // the button takes the picture's size
    EXPECT_EQ(Form->findChildren<TSkinnedButton*>().size(), 1);

    // Grabs the widget as painted and reads its centre pixel, so it checks the picture on show and
    // not just the state variable.
    auto shows = [&](QColor color) { return image->grab().toImage().pixelColor(30, 15) == color; };
    EXPECT_TRUE(shows(Qt::red));

    // The spies listen to the hidden button, not to the picture that gets the mouse events, so
    // what they count has been forwarded.
    QSignalSpy downs(start, &TSpeedButton::MouseDown), ups(start, &TSpeedButton::MouseUp),
        clicks(start, &QToolButton::clicked);
    // Sent by hand since no real pointer moves in a test. The window position (714, 381) is the
    // button's corner (709, 376) plus the local point (5, 5).
    QEnterEvent enter(QPointF(5, 5), QPointF(714, 381), QPointF(714, 381));
    QCoreApplication::sendEvent(image, &enter);
    EXPECT_EQ(image->State(), TSkinnedButton::Hot);
    EXPECT_TRUE(shows(Qt::green));

    // A right click does nothing at all.
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(image->State(), TSkinnedButton::Hot);
    EXPECT_EQ(downs.count() + ups.count() + clicks.count(), 0);
    EXPECT_FALSE(Form->findChild<QMenu*>(QStringLiteral("StakkaPM"))->isVisible());

    // A left press shows the pressed picture until the release; the button's own handlers see
    // both, and its click starts a new game.
    Form->Game.Score = 123;
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(image->State(), TSkinnedButton::Pressed);
    EXPECT_TRUE(image->ImageDown());
    EXPECT_TRUE(shows(Qt::blue));
    // Must stop the test on failure, because the next lines read downs[0].
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(downs[0][1].toPoint(), QPoint(10, 10));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
    // Back to Hot and not Normal: the pointer is still over the picture until the Leave event
    // below.
    EXPECT_EQ(image->State(), TSkinnedButton::Hot);
    EXPECT_FALSE(image->ImageDown());
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    // The score was set to 123 before the press, so 0 shows that the forwarded click really
    // started a new game.
    EXPECT_EQ(Form->Game.Score, 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(image, &leave);
    EXPECT_EQ(image->State(), TSkinnedButton::Normal);
    EXPECT_TRUE(shows(Qt::red));

    // While the button is dragged (layout editing moves it), its picture follows it.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    // Moves the hidden button the way layout editing would; the picture catches up when it handles
    // the next mouse move with the left button held.
    start->move(20, 30);
    QMouseEvent drag(QEvent::MouseMove, QPointF(12, 12), image->mapToGlobal(QPointF(12, 12)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(image, &drag);
    EXPECT_EQ(image->pos(), QPoint(20, 30));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(12, 12));
}
