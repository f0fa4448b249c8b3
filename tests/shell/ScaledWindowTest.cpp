// A window shown scaled, with the theme's pieces alone as its content: clicks land on the same
// buttons and theme pixels at every scale, dialogs open over it, full screen and maximised are
// remembered, closing either window closes both and the surround follows the style. And the
// main window shown so: the notices' floor follows the scale, saving writes the theme's own
// size, the start reads the settings once and never writes over a file it could not read, and
// drags follow the pointer.
#include "shell/screen/ScaledWindow.h"
#include "platform/IniFile.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "shell/play/ScoreTable.h"
#include "shell/play/ScoreWindow.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/BootFile.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/skin/NoticeFloor.h"
#include "support/BareSkin.h"
#include "support/ShownLists.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <optional>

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

// The scaling window over the theme's pieces on a bare widget, as it shows the main window.
// Where a theme point is shown in the scaling window, and a left click sent there.
QPoint ShownPointOf(const TScaledWindow& shown, QPointF themePoint) {
    return ThemeToShown(shown.Fit()).map(themePoint).toPoint();
}
void ClickShownAt(TScaledWindow& shown, QPointF themePoint) {
    const QPoint at = ShownPointOf(shown, themePoint);
    QTest::mouseMove(shown.viewport(), at);
    QTest::mouseClick(shown.viewport(), Qt::LeftButton, {}, at);
}

class ScaledSkinTest : public ::testing::Test {
protected:
    TRedirectedSettings Settings;
    TTempFolder Files;
    std::unique_ptr<TBareSkin> Skin;
    std::unique_ptr<TScaledWindow> Shown;

    void TearDown() override {
        Shown.reset();
        Skin.reset();
    }
    // The theme put on the pieces, then shown scaled for a screen whose free area is `area`
    // (nothing: the screen's own).
    void StartScaled(const QByteArray& theme, std::optional<QSize> area) {
        Skin = std::make_unique<TBareSkin>(TSkinSeen::OnScreen);
        Skin->Start(Files.Write(QStringLiteral("t.ini"), theme));
        Shown = std::make_unique<TScaledWindow>(Skin->Window, ToQColor(Skin->Theme.Window.Color));
        Shown->SetScreenArea(area);
        Shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Shown.get()));
    }
    QPoint ShownPoint(QPointF themePoint) const { return ShownPointOf(*Shown, themePoint); }
    void ClickAtTheme(QPointF themePoint) { ClickShownAt(*Shown, themePoint); }
    TSpeedButton* Button(const char* name) const {
        auto* button = Skin->Find<TSpeedButton>(name);
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    // A score table window of the shown content, made as the content makes its dialogs, with
    // ten entries on its first page.
    TScoreWindow* OpenScoreTable() {
        auto* scores = new TScoreWindow(Skin->Theme.Notices, DialogOwner(Skin->Window));
        scores->setAttribute(Qt::WA_DeleteOnClose);
        TScoreTable table;
        for (int r = 0; r < ScoreTableSize; ++r)
            table.Pages[0] << TScoreEntry{QStringLiteral("Player %1").arg(r),
                                          1000 - r * 10,
                                          r,
                                          1,
                                          QStringLiteral("2026-12-15T22:46:37"),
                                          0};
        scores->ShowTable(table, 0, 3);
        scores->show();
        scores->raise();
        return scores;
    }
    static constexpr const char* GiantLikeTheme = // 64-pixel cells: 1876 x 1415
        "[Stakkato]\nFigureSize=64\nGameType=2\n";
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
        Shown = std::make_unique<TScaledWindow>(*Form, Form->Pieces().Skin.WindowColor());
        Shown->SetScreenArea(area);
        Shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Shown.get()));
    }
    QPoint ShownPoint(QPointF themePoint) const { return ShownPointOf(*Shown, themePoint); }
    void ClickAtTheme(QPointF themePoint) { ClickShownAt(*Shown, themePoint); }
    QString GiantLikeTheme() { // 64-pixel cells: 1876 x 1415
        return Write(QStringLiteral("giant.ini"), "[Stakkato]\nFigureSize=64\nGameType=2\n");
    }
};

} // namespace

// Clicks on the shown buttons must reach the same buttons at every scale: a lost or shifted
// click makes a scaled window unplayable.
TEST_F(ScaledSkinTest, ClicksLandOnTheSameButtonsAtEveryScreenSize) {
    for (const QSize area : {QSize(1366, 768), QSize(1024, 600), QSize(800, 480)}) {
        SCOPED_TRACE(testing::Message() << area.width() << "x" << area.height());
        StartScaled(GiantLikeTheme, area);
        EXPECT_EQ(Skin->Window.size(), QSize(1876, 1415)); // the theme's window keeps its size
        EXPECT_LE(Shown->width(), area.width());
        EXPECT_LE(Shown->height(), area.height());
        EXPECT_LT(Shown->Fit().Scale, 1);
        for (const char* name : {"StartSB", "UpSB", "SpaceSB", "RightSB"}) {
            auto* button = Button(name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            ClickAtTheme(QRectF(button->geometry()).center());
            EXPECT_EQ(clicked.count(), 1) << name;
        }
        Shown.reset();
        Skin.reset();
    }
}

// A click on the field arrives in the theme's pixels, where the field and its cells are.
TEST_F(ScaledSkinTest, FieldClicksArriveInTheThemesPixels) {
    StartScaled(GiantLikeTheme, QSize(1366, 768));
    TPressLog log;
    Skin->Window.installEventFilter(&log);
    const TAppearance& look = Skin->Look;
    const QPoint cell(look.FieldLeft + 3 * 64 + 32, look.FieldTop + 17 * 64 + 32);
    ClickAtTheme(cell);
    ASSERT_EQ(log.Presses.size(), 1);
    // One shown pixel is 1 / scale theme pixels: the press is within that of the cell's middle.
    const double slack = 1 / Shown->Fit().Scale + 1;
    EXPECT_NEAR(log.Presses[0].x(), cell.x(), slack);
    EXPECT_NEAR(log.Presses[0].y(), cell.y(), slack);
    Skin->Window.removeEventFilter(&log);
}

// Maximised or full screen on a larger screen the window is scaled up by a fraction: clicks on
// the buttons and the field still land where they are shown.
TEST_F(ScaledSkinTest, ClicksLandInTheThemesPixelsScaledUpByAFraction) {
    for (const QSize filled : {QSize(1920, 1080), QSize(1280, 1024)}) {
        SCOPED_TRACE(testing::Message() << filled.width() << "x" << filled.height());
        StartScaled("", filled);
        Shown->resize(filled); // as the window manager does for a maximised window
        QTRY_COMPARE(Shown->viewport()->size(), filled);
        const double scale = Shown->Fit().Scale;
        const QSize theme = Skin->Window.size();
        EXPECT_DOUBLE_EQ(scale, std::min(double(filled.width()) / theme.width(),
                                         double(filled.height()) / theme.height()));
        for (const char* name : {"StartSB", "UpSB", "SpaceSB", "RightSB"}) {
            auto* button = Button(name);
            QSignalSpy clicked(button, &QAbstractButton::clicked);
            ClickAtTheme(QRectF(button->geometry()).center());
            EXPECT_EQ(clicked.count(), 1) << name;
        }
        TPressLog log;
        Skin->Window.installEventFilter(&log);
        const TAppearance& look = Skin->Look;
        const QPoint cell(look.FieldLeft + 3 * 32 + 16, look.FieldTop + 17 * 32 + 16);
        ClickAtTheme(cell);
        Skin->Window.removeEventFilter(&log);
        ASSERT_EQ(log.Presses.size(), 1);
        EXPECT_NEAR(log.Presses[0].x(), cell.x(), 1);
        EXPECT_NEAR(log.Presses[0].y(), cell.y(), 1);
        Shown.reset();
        Skin.reset();
    }
}

// A dialog of the main window (a message, the keys, a file dialog) opens over the window on
// screen, not over the place the main window would have as a window of its own.
TEST_F(ScaledSkinTest, DialogsOpenOverTheShownWindow) {
    StartScaled(GiantLikeTheme, QSize(480, 360));
    Shown->move(150, 100);
    QTRY_COMPARE(Shown->pos(), QPoint(150, 100));
    QDialog dialog(DialogOwner(Skin->Window)); // as the main window makes its dialogs
    dialog.resize(200, 100);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    const QPoint offset = dialog.frameGeometry().center() - Shown->frameGeometry().center();
    EXPECT_LE(offset.manhattanLength(), 4) << offset.x() << "," << offset.y();
}

// The lists of a dialog the shown content opens scroll as a plain list does, and no window of
// ours is owned by the widget drawn in the scene.
TEST_F(ScaledSkinTest, TheScoreTableScrollsLikeAPlainList) {
    StartScaled("", std::nullopt);
    TScoreWindow* scores = OpenScoreTable();
    scores->resize(560, 200); // shorter than its ten rows
    auto* page = qobject_cast<QTableWidget*>(scores->Pages()->currentWidget());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    ExpectScrollsLikeAPlainList(*page);
    ExpectNoWindowOwnedByAProxiedWidget("the score table");
}

// The window on screen of a see-through theme is transparent itself; the dialogs it owns are
// not (a style of its own reaching them would leave a table without a background).
TEST_F(ScaledSkinTest, TheDialogsOfASeeThroughWindowKeepTheirBackground) {
    StartScaled("[Stakkato]\nColor=$00336699\nBorder=0\nTransparent=1\n"
                "TransparentColor=$00336699\n",
                std::nullopt);
    ASSERT_TRUE(Shown->testAttribute(Qt::WA_TranslucentBackground));
    TScoreWindow* scores = OpenScoreTable();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scores));
    const QImage dialog = FreshPixelsWithAlpha(*scores);
    const QImage table = FreshPixelsWithAlpha(
        *qobject_cast<QAbstractScrollArea*>(scores->Pages()->currentWidget())->viewport());
    EXPECT_EQ(qAlpha(dialog.pixel(2, dialog.height() - 3)), 255);
    EXPECT_EQ(qAlpha(table.pixel(table.width() / 2, table.height() - 3)), 255);
}

// Full screen fills the screen with the window centred; it and maximised are remembered for
// the next start.
TEST_F(ScaledSkinTest, FullScreenAndMaximisedAreRememberedAndRestored) {
    StartScaled("", QSize(1366, 768));
    const auto switchFullScreen = [this] { // as F11 does
        Shown->setWindowState(Shown->windowState() ^ Qt::WindowFullScreen);
    };
    switchFullScreen();
    QTRY_VERIFY(Shown->isFullScreen());
    EXPECT_TRUE(ReadPlayerSettings().Window.FullScreen);
    const TWindowFit fit = Shown->Fit();
    // Centred: equal room on both sides (within a pixel).
    EXPECT_LE(std::abs(fit.Frame.left() - (Shown->viewport()->width() - fit.Frame.right() - 1)), 1);
    EXPECT_LE(std::abs(fit.Frame.top() - (Shown->viewport()->height() - fit.Frame.bottom() - 1)),
              1);
    switchFullScreen();
    QTRY_VERIFY(!Shown->isFullScreen());
    EXPECT_FALSE(ReadPlayerSettings().Window.FullScreen);
    Shown->showMaximized();
    QTRY_VERIFY(Shown->isMaximized());
    EXPECT_TRUE(ReadPlayerSettings().Window.Maximized);
    Shown.reset();
    Skin.reset();

    // The next start shows the window as it was left.
    Skin = std::make_unique<TBareSkin>(TSkinSeen::OnScreen);
    Skin->Start(Files.Write(QStringLiteral("t.ini"), ""));
    Shown = std::make_unique<TScaledWindow>(Skin->Window, ToQColor(Skin->Theme.Window.Color));
    Shown->ShowAsStored(ReadPlayerSettings().Window);
    QTRY_VERIFY(Shown->isMaximized());
}

// Closing the shown content closes the window that shows it, and closing that closes the
// content.
TEST_F(ScaledSkinTest, ClosingEitherWindowClosesBoth) {
    StartScaled("", QSize(1366, 768));
    Skin->Window.close();
    QTRY_VERIFY(!Shown->isVisible());
    Shown.reset();
    Skin.reset();
    StartScaled("", QSize(1366, 768));
    Shown->close();
    EXPECT_FALSE(Skin->Window.isVisible());
}

// A new visual style can give a system colour of the window a new value: the colour around a
// window scaled to fill the screen follows it, as the window itself does.
TEST_F(ScaledSkinTest, AStyleChangeRecoloursTheSurround) {
    StartScaled("[Stakkato]\nStyleName=Carbon\nColor=-16777201\n", QSize(1366, 768));
    Skin->Applier.BuildStyleMenu([this](const QString& name) { Skin->Skin.ChooseStyle(name); });
    Shown->showMaximized();
    QTRY_VERIFY(Shown->isMaximized());
    const auto windowColor = [this] { return ToQColor(Skin->Theme.Window.Color); };
    const QColor before = Shown->backgroundBrush().color();
    EXPECT_EQ(before, windowColor());
    for (QAction* item : Skin->Applier.StyleItems()) // the Style menu, as a player does
        if (item->text() == QStringLiteral("Windows"))
            item->trigger();
    ASSERT_NE(windowColor(), before); // the two styles' button faces differ
    EXPECT_EQ(Shown->backgroundBrush().color(), windowColor());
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
    Shown = std::make_unique<TScaledWindow>(*Form, Form->Pieces().Skin.WindowColor());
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
