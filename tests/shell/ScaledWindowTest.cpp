// The main window shown scaled: a theme larger than the screen fits it, maximised and full
// screen fill it, clicks land on the same buttons and theme pixels at every scale, the
// theme's own size is what saving writes, and the window's state is remembered.
#include "shell/screen/ScaledWindow.h"
#include "platform/IniFile.h"
#include "platform/Widgets.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/BootFile.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/skin/NoticeFloor.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {

// Records where the main window itself receives mouse presses, in its own pixels.
class TPressLog : public QObject {
public:
    QList<QPoint> Presses;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress)
            Presses << static_cast<QMouseEvent*>(event)->position().toPoint();
        return false;
    }
};

class ScaledWindowTest : public MainWindowFixture {
protected:
    std::unique_ptr<TScaledWindow> Shown;

    void TearDown() override {
        Shown.reset();
        MainWindowFixture::TearDown();
    }
    // The program's start: the main window made and themed, then shown scaled for a screen
    // whose free area is `area`.
    void StartScaled(const QStringList& args, QSize area) {
        Form = std::make_unique<TMainForm>();
        Form->FormCreate(QStringList{QStringLiteral("stakkato")} + args);
        Shown = std::make_unique<TScaledWindow>(*Form, Form->WindowColor());
        Shown->SetScreenArea(area);
        Shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Shown.get()));
    }
    QPoint ShownPoint(QPointF themePoint) const {
        return ThemeToShown(Shown->Fit()).map(themePoint).toPoint();
    }
    // A left click at a theme point, sent where it is shown.
    void ClickAtTheme(QPointF themePoint) {
        const QPoint at = ShownPoint(themePoint);
        QTest::mouseMove(Shown->viewport(), at);
        QTest::mouseClick(Shown->viewport(), Qt::LeftButton, {}, at);
    }
    QString GiantLikeTheme() { // 64-pixel cells: 1876 x 1415
        return Write(QStringLiteral("giant.ini"), "[Stakkato]\nFigureSize=64\nGameType=2\n");
    }
};

} // namespace

// Clicks on the shown buttons must reach the same buttons at every scale: a lost or shifted
// click makes a scaled window unplayable.
TEST_F(ScaledWindowTest, ClicksLandOnTheSameButtonsAtEveryScreenSize) {
    for (const QSize area : {QSize(1366, 768), QSize(1024, 600), QSize(800, 480)}) {
        SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height());
        StartScaled({GiantLikeTheme()}, area);
        EXPECT_EQ(Form->size(), QSize(1876, 1415)); // the theme's window keeps its size
        EXPECT_LE(Shown->width(), area.width());
        EXPECT_LE(Shown->height(), area.height());
        EXPECT_LT(Shown->Fit().Scale, 1);
        for (const char* name : {"StartSB", "UpSB", "SpaceSB", "RightSB"}) {
            auto* button = Find<TSpeedButton>(name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            ClickAtTheme(QRectF(button->geometry()).center());
            EXPECT_EQ(clicked.count(), 1) << name;
        }
        Shown.reset();
        Form.reset();
    }
}

// A click on the field arrives in the theme's pixels, where the field and its cells are.
TEST_F(ScaledWindowTest, FieldClicksArriveInTheThemesPixels) {
    StartScaled({GiantLikeTheme()}, QSize(1366, 768));
    TPressLog log;
    Form->installEventFilter(&log);
    const TAppearance& look = Form->Pieces().Look;
    const QPoint cell(look.FieldLeft + 3 * 64 + 32, look.FieldTop + 17 * 64 + 32);
    ClickAtTheme(cell);
    ASSERT_EQ(log.Presses.size(), 1);
    // One shown pixel is 1 / scale theme pixels: the press is within that of the cell's middle.
    const double slack = 1 / Shown->Fit().Scale + 1;
    EXPECT_NEAR(log.Presses[0].x(), cell.x(), slack);
    EXPECT_NEAR(log.Presses[0].y(), cell.y(), slack);
    Form->removeEventFilter(&log);
}

// Maximised or full screen on a larger screen the window is scaled up by a fraction: clicks on
// the buttons and the field still land where they are shown.
TEST_F(ScaledWindowTest, ClicksLandInTheThemesPixelsScaledUpByAFraction) {
    for (const QSize filled : {QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(testing::Message() << filled.width() << "x" << filled.height());
        StartScaled({}, filled);
        Shown->resize(filled); // as the window manager does for a maximised window
        QTRY_COMPARE(Shown->viewport()->size(), filled);
        const double scale = Shown->Fit().Scale;
        const QSize theme = Form->size();
        EXPECT_DOUBLE_EQ(scale, std::min(double(filled.width()) / theme.width(),
                                         double(filled.height()) / theme.height()));
        for (const char* name : {"StartSB", "UpSB", "SpaceSB", "RightSB"}) {
            auto* button = Find<TSpeedButton>(name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            ClickAtTheme(QRectF(button->geometry()).center());
            EXPECT_EQ(clicked.count(), 1) << name;
        }
        TPressLog log;
        Form->installEventFilter(&log);
        const TAppearance& look = Form->Pieces().Look;
        const QPoint cell(look.FieldLeft + 3 * 32 + 16, look.FieldTop + 17 * 32 + 16);
        ClickAtTheme(cell);
        Form->removeEventFilter(&log);
        ASSERT_EQ(log.Presses.size(), 1);
        EXPECT_NEAR(log.Presses[0].x(), cell.x(), 1);
        EXPECT_NEAR(log.Presses[0].y(), cell.y(), 1);
        Shown.reset();
        Form.reset();
    }
}

// The notices' smallest text follows the scale the window is shown at: scaled down to a small
// screen its floor grows in the theme's pixels, so that it still reads on screen, and it comes
// back when the window is shown at its own size again; the field is drawn anew each time.
TEST_F(ScaledWindowTest, TheNoticesFloorFollowsTheShownScale) {
    StartScaled({GiantLikeTheme()}, QSize(1366, 768));
    Form->ShowFirstStartHint();
    const double small = Shown->Fit().Scale;
    ASSERT_LT(small, 0.6);
    const int floorSmall = NoticeFloorPixels(Form->Pieces().Theme, small);
    EXPECT_EQ(Form->Pieces().View.NoticeFloor(), floorSmall);
    EXPECT_GE(floorSmall * small, NoticeScreenFloor);
    const QImage drawnSmall = Form->Pieces().View.FieldImage().Image().copy();

    Shown->SetScreenArea(QSize(4000, 3000));
    ASSERT_DOUBLE_EQ(Shown->Fit().Scale, 1.0);
    EXPECT_EQ(Form->Pieces().View.NoticeFloor(), NoticeFloorPixels(Form->Pieces().Theme, 1.0));
    EXPECT_LT(Form->Pieces().View.NoticeFloor(), floorSmall);
    EXPECT_NE(Form->Pieces().View.FieldImage().Image(), drawnSmall) << "the notice drawn anew";
}

// Saving a theme from a scaled window writes the theme's size, never the shown one.
TEST_F(ScaledWindowTest, SavingWritesTheThemesSizeNotTheShownOne) {
    StartScaled({GiantLikeTheme()}, QSize(1024, 600));
    ASSERT_LT(Shown->width(), 1876);
    const QString saved = Files.FilePath(QStringLiteral("saved.ini"));
    ASSERT_TRUE(Form->SaveIniFile(saved));
    const TMemIniFile ini(saved);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Stakkato"), QStringLiteral("ClientWidth"), 0), 1876);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Stakkato"), QStringLiteral("ClientHeight"), 0), 1415);
}

// Full screen (F11) fills the screen with the window centred; it and maximised are
// remembered for the next start.
TEST_F(ScaledWindowTest, FullScreenAndMaximisedAreRememberedAndRestored) {
    StartScaled({}, QSize(1366, 768));
    Form->FormKey(Qt::Key_F11, {});
    QTRY_VERIFY(Shown->isFullScreen());
    EXPECT_TRUE(ReadPlayerSettings().Window.FullScreen);
    const TWindowFit fit = Shown->Fit();
    // Centred: equal room on both sides (within a pixel).
    EXPECT_LE(std::abs(fit.Frame.left() - (Shown->viewport()->width() - fit.Frame.right() - 1)), 1);
    EXPECT_LE(std::abs(fit.Frame.top() - (Shown->viewport()->height() - fit.Frame.bottom() - 1)),
              1);
    Form->FormKey(Qt::Key_F11, {});
    QTRY_VERIFY(!Shown->isFullScreen());
    EXPECT_FALSE(ReadPlayerSettings().Window.FullScreen);
    Shown->showMaximized();
    QTRY_VERIFY(Shown->isMaximized());
    EXPECT_TRUE(ReadPlayerSettings().Window.Maximized);
    Shown.reset();
    Form.reset();

    // The next start shows the window as it was left.
    Form = std::make_unique<TMainForm>();
    Form->FormCreate({QStringLiteral("stakkato")});
    Shown = std::make_unique<TScaledWindow>(*Form, Form->WindowColor());
    Shown->ShowAsStored(Form->Pieces().StartPlayer.Window);
    QTRY_VERIFY(Shown->isMaximized());
}

// The start reads the settings file twice, its files and high scores and the player's settings,
// however many parts of the window use them.
TEST_F(ScaledWindowTest, TheStartReadsThePlayersSettingsOnce) {
    GetBootFile(true); // makes the settings folder
    QFile f(GetBootFile(false));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Window]\nMaximized=1\n[Options]\nLandingShadow=1\n[Boot]\nSound=0\n");
    f.close();
    const int before = BootFileReads();
    Form = std::make_unique<TMainForm>();
    Form->FormCreate({QStringLiteral("stakkato")});
    Shown = std::make_unique<TScaledWindow>(*Form, Form->WindowColor());
    Shown->ShowAsStored(Form->Pieces().StartPlayer.Window);
    EXPECT_EQ(BootFileReads() - before, 2);
    QTRY_VERIFY(Shown->isMaximized());
    EXPECT_TRUE(Find<QAction>("LandingShadowMI")->isChecked());
    EXPECT_FALSE(Form->Pieces().Sounds.IsOn());
}

// A settings file over its size limit is not read at the start, and nothing the window
// stores (a theme given on the command line, the window's state, a high score) writes over it.
TEST_F(ScaledWindowTest, ASettingsFileOverItsLimitIsNeverWrittenOver) {
    GetBootFile(true); // makes the settings folder
    QByteArray big = "[Window]\nMaximized=1\n";
    while (big.size() <= MaxSettingsFileSize)
        big += "[Section" + QByteArray::number(big.size()) + "]\n";
    {
        QFile f(GetBootFile(false));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(big);
    }
    StartScaled({Write("t.ini", "[Stakkato]\nGameType=1\n")}, QSize(1366, 768));
    EXPECT_FALSE(Form->Pieces().StartPlayer.Window.Maximized);
    Form->FormKey(Qt::Key_F11, {});
    QTRY_VERIFY(Shown->isFullScreen());
    Form->Game.Score = 900000;
    Form->Game.OutStatistics();
    Form->close();
    QFile f(GetBootFile(false));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), big);
}

// Closing the main window (its close button, Escape) closes the window that shows it, and
// closing that closes the main window, which saves its settings.
TEST_F(ScaledWindowTest, ClosingEitherWindowClosesBoth) {
    StartScaled({}, QSize(1366, 768));
    Form->FormKey(Qt::Key_Escape, {});
    QTRY_VERIFY(!Shown->isVisible());
    Shown.reset();
    Form.reset();
    StartScaled({}, QSize(1366, 768));
    Shown->close();
    EXPECT_FALSE(Form->isVisible());
}

// Dragging works in the pixels each drag is about at every scale: the window (a plain drag on
// its background) moves by the screen distance the pointer went, and layout editing (a Ctrl
// drag of a label) moves the label by the same distance in the theme's pixels, which is what
// saving writes. A drag that used the wrong pixels would make the pointer and the dragged
// thing part company on a scaled window.
TEST_F(ScaledWindowTest, DragsFollowThePointerAtAScale) {
    StartScaled({GiantLikeTheme()}, QSize(640, 480));
    const double scale = Shown->Fit().Scale;
    ASSERT_LT(scale, 0.5);
    const QPoint moved(40, 30); // screen pixels

    // The window: pressed on the background between the field and the window's edge.
    Shown->move(20, 20);
    QTRY_COMPARE(Shown->pos(), QPoint(20, 20));
    const QPoint background = ShownPoint(QPointF(4, 4));
    QTest::mousePress(Shown->viewport(), Qt::LeftButton, {}, background);
    QTest::mouseMove(Shown->viewport(), background + moved);
    QTest::mouseRelease(Shown->viewport(), Qt::LeftButton, {}, background + moved);
    EXPECT_NEAR(Shown->x(), 20 + moved.x(), 1);
    EXPECT_NEAR(Shown->y(), 20 + moved.y(), 1);

    // A label, with Ctrl held: its place is kept in theme pixels.
    auto* label = Find<QWidget>("ScoreTL");
    const QPoint before = label->pos();
    const QPoint grab = ShownPoint(QRectF(label->geometry()).center());
    QTest::mousePress(Shown->viewport(), Qt::LeftButton, Qt::ControlModifier, grab);
    QTest::mouseMove(Shown->viewport(), grab + moved);
    QTest::mouseRelease(Shown->viewport(), Qt::LeftButton, Qt::ControlModifier, grab + moved);
    const double slack = 1 / scale + 1; // one shown pixel in theme pixels, and rounding
    EXPECT_NEAR(label->x() - before.x(), moved.x() / scale, slack);
    EXPECT_NEAR(label->y() - before.y(), moved.y() / scale, slack);
    EXPECT_NEAR(Shown->x(), 20 + moved.x(), 1); // the window stayed where it was

    const QString saved = Files.FilePath(QStringLiteral("saved.ini"));
    ASSERT_TRUE(Form->SaveIniFile(saved));
    const TMemIniFile ini(saved);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("TextScore"), QStringLiteral("Left"), -1), label->x());
}

// A new visual style can give a system colour of the window a new value: the colour around a
// window scaled to fill the screen follows it, as the window itself does.
TEST_F(ScaledWindowTest, AStyleChangeRecoloursTheSurround) {
    const QString theme =
        Write(QStringLiteral("system.ini"), "[Stakkato]\nStyleName=Carbon\nColor=-16777201\n");
    StartScaled({theme}, QSize(1366, 768));
    Shown->showMaximized();
    QTRY_VERIFY(Shown->isMaximized());
    const QColor before = Shown->backgroundBrush().color();
    EXPECT_EQ(before, Form->WindowColor());
    for (QAction* item : Form->Pieces().Applier.StyleItems()) // the Style menu, as a player does
        if (item->text() == QStringLiteral("Windows"))
            item->trigger();
    ASSERT_NE(Form->WindowColor(), before); // the two styles' button faces differ
    EXPECT_EQ(Shown->backgroundBrush().color(), Form->WindowColor());
}

// A dialog of the main window (a message, the keys, a file dialog) opens over the window on
// screen, not over the place the main window would have as a window of its own.
TEST_F(ScaledWindowTest, DialogsOpenOverTheShownWindow) {
    StartScaled({GiantLikeTheme()}, QSize(480, 360));
    Shown->move(150, 100);
    QTRY_COMPARE(Shown->pos(), QPoint(150, 100));
    QDialog dialog(DialogOwner(*Form)); // as the main window makes its dialogs
    dialog.resize(200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offset = dialog.frameGeometry().center() - Shown->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

// The application's icon is set after the first frame: the window on screen, made before it,
// takes it then; an icon of the content's own is kept.
TEST_F(ScaledWindowTest, TheApplicationsIconReachesTheWindowWhenItComesLater) {
    const QIcon before = QApplication::windowIcon();
    Start({});
    Shown = std::make_unique<TScaledWindow>(*Form, Qt::black);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    QApplication::setWindowIcon(QIcon(red));
    EXPECT_EQ(Shown->windowIcon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(255, 0, 0));

    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    Form->setWindowIcon(QIcon(blue));
    TScaledWindow own(*Form, Qt::black);
    QApplication::setWindowIcon(QIcon(red));
    EXPECT_EQ(own.windowIcon().pixmap(16, 16).toImage().pixel(8, 8), qRgb(0, 0, 255));
    QApplication::setWindowIcon(before);
}
