// The skinned window on a bare widget, without the main window: a theme put on the pieces, the
// control layout editing starts with, painting, the statistics in the theme's formats, a
// language's captions repainted where the theme painted them, and how far the theme's visual
// style and see-through colour reach on screen and in a picture.
#include "shell/skin/SkinnedWindow.h"
#include "game/Game.h"
#include "game/QuietHost.h"
#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/SystemColors.h"
#include "platform/TimerClock.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "support/TempFiles.h"
#include "theme/ThemeValues.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QSpinBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr TColor ButtonFace = 0xFF00000Fu; // the system colour the default window shows

// A window of the theme's pieces, as the main window and the thumbnails build them.
struct TBareSkin {
    explicit TBareSkin(TSkinSeen seen)
        : Skin({Window, Game, Look, Theme, W, View, Applier, Stats}, seen) {
        Applier.Notify = [](const QString&) {};
    }

    QWidget Window;
    TManualClock Clock; // the game stands still
    TQuietHost Host;
    TGame Game{Host, &Clock};
    TAppearance Look;
    TThemeValues Theme;
    TMainWidgets W = CreateMainWidgets(Window);
    TPlayfieldView View{Game.View(), Look, Window, *W.ImageBG};
    TThemeApplier Applier{W, Window};
    TStatisticsView Stats{Window, *W.ImageBG, W.Values};
    TSkinnedWindow Skin;
};

class SkinnedWindowTest : public ::testing::Test {
protected:
    TRedirectedSettings Settings;
    TTempFolder Files;

    std::unique_ptr<TBareSkin> Dressed(const QByteArray& theme,
                                       TSkinSeen seen = TSkinSeen::AsPicture) {
        auto skin = std::make_unique<TBareSkin>(seen);
        const QString file = Files.Write(QStringLiteral("theme.ini"), theme);
        skin->Skin.ApplyTheme(TMemIniFile(file), file);
        return skin;
    }
    void UseLanguage(TBareSkin& skin, const QByteArray& language) {
        skin.Skin.ApplyLanguage(TMemIniFile(Files.Write(QStringLiteral("lang.ini"), language)));
    }
};

// A background of its own, so that captions and values with a shadow are painted into it.
const QByteArray GradientTheme = "[Stakkato]\nFigureSize=16\n"
                                 "[Pictures]\nGradient=4\nGradientR1=255\nGradientG2=255\n";

} // namespace

// Why: the one sequence must leave every piece as the theme says: the game its type and level
// (and the level menu ticked), the window its size, the buttons and labels their places and
// texts, the cell style its spin edit, and the cells their pictures, with the folders the
// theme was read from kept for later files.
TEST_F(SkinnedWindowTest, PutsTheThemeOnEveryPiece) {
    const auto s = Dressed("[Stakkato]\nFigureSize=16\nGameType=2\nInitialLevel=4\n"
                           "FigureGradient=5\n[ButtonStart]\nLeft=300\nTop=20\nCaption=Go\n"
                           "[TextScore]\nCaption=Points\n");
    EXPECT_EQ(s->Game.GameType, 1);
    EXPECT_FALSE(s->Game.Person);
    EXPECT_EQ(s->Game.InitialLevel, 4);
    EXPECT_TRUE(s->W.LevelMI[3]->isChecked());
    EXPECT_EQ(s->Look.FigureSize, 16);
    EXPECT_EQ(s->W.FigureGradientSE->value(), 5);
    EXPECT_EQ(s->Window.size(), QSize(16 * 29 + 20, 16 * 22 + 7));
    EXPECT_EQ(s->W.Buttons[StartB]->pos(), QPoint(300, 20));
    EXPECT_EQ(s->W.Buttons[StartB]->text(), QStringLiteral("Go"));
    EXPECT_EQ(s->W.Captions[0]->text(), QStringLiteral("Points"));
    EXPECT_EQ(s->View.ColorCount(), s->Look.MaxColorA);
    EXPECT_FALSE(s->View.FieldImage().Empty());
    EXPECT_EQ(s->Skin.Context().IniPath, Files.Path() + QLatin1Char('/'));
    EXPECT_FALSE(s->Skin.Context().ExePath.isEmpty());
}

// Why: layout editing starts with the start button, or where the theme hides it the score
// caption, chosen as the theme placed them: a score caption the theme paints into its
// background (and so hides) is still the one chosen, as the window always chose it.
TEST_F(SkinnedWindowTest, LayoutEditingStartsWithTheFirstControlTheThemeShows) {
    struct Case {
        const char* Name;
        QByteArray Keys;
        int Caption; // the caption label chosen, or -1 for the start button
        bool CaptionHidden;
    };
    const Case cases[] = {
        {"start button", "", -1, false},
        {"score caption", "[ButtonStart]\nVisible=0\n", 0, false},
        {"painted score caption", "[ButtonStart]\nVisible=0\n[TextScore]\nShadow=2\n", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto s = Dressed(GradientTheme + c.Keys);
        QWidget* expected =
            c.Caption < 0 ? static_cast<QWidget*>(s->W.Buttons[StartB]) : s->W.Captions[c.Caption];
        EXPECT_EQ(s->Skin.FirstControl(), expected);
        EXPECT_EQ(expected->isHidden(), c.CaptionHidden);
    }
}

// Why: what the window paints is its surface with the field and the next box composed from the
// game, each at the place the theme gives it.
TEST_F(SkinnedWindowTest, PaintsTheSurfaceWithTheFieldAndTheNextBox) {
    const auto s = Dressed("[Stakkato]\nFigureSize=16\nColor=$203040\n");
    s->Game.SetSeed(3);
    s->Game.NewGame();
    s->Game.FallingNow(); // a landed figure in the field
    s->View.PaintField();
    s->View.PaintNext();
    const TAppearance& a = s->Look;
    QImage painted(a.ClientWidthS, a.ClientHeightS, QImage::Format_RGB32);
    painted.fill(Qt::magenta);
    {
        QPainter painter(&painted);
        s->Skin.Paint(painter, painted.rect());
    }
    const auto same = [](const QImage& a, const QImage& b) {
        return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_TRUE(same(painted.copy(a.FieldLeft, a.FieldTop, a.FieldWidth, a.FieldHeight),
                     s->View.FieldImage().Image()));
    EXPECT_TRUE(same(painted.copy(a.NextLeft, a.NextTop, a.NextWidth, a.NextHeight),
                     s->View.NextImage().Image()));
    EXPECT_EQ(painted.pixelColor(1, 1), QColor(0x40, 0x30, 0x20)); // the window colour
}

// Why: the five values show the game's numbers, each in the number format its theme gives.
TEST_F(SkinnedWindowTest, ShowsTheGamesValuesInTheThemesFormats) {
    const auto s = Dressed("[Stakkato]\nFigureSize=16\n[ValueScore]\nFormat=6\n"
                           "[ValueHighScore]\nFormat=8\n");
    s->Game.Score = 42;
    s->Game.Lines = 7;
    s->Game.Level = 3;
    s->Game.Life = 5;
    s->Game.HighScore = 1234;
    s->Skin.ShowStatistics();
    const char* const expected[ValueCount] = {"000042", "7", "3", "5", "00001234"};
    for (int i = 0; i < ValueCount; ++i)
        EXPECT_EQ(s->W.Values[i]->text(), QString::fromLatin1(expected[i])) << i;
}

// Why: a language changes the captions on the labels and buttons and also where the theme
// painted one into its background: there the picture changes, and nowhere else, so the values
// drawn into the old picture are drawn into the new one too.
TEST_F(SkinnedWindowTest, ALanguageRepaintsTheCaptionsWhereTheThemePaintedThem) {
    const auto s = Dressed(GradientTheme + "[TextNext]\nShadow=2\n[ValueScore]\nShadow=2\n");
    ASSERT_NE(s->View.BackgroundPicture(), nullptr);
    ASSERT_TRUE(s->Theme.Texts[5].Painted);
    s->Game.Score = 777;
    s->Skin.ShowStatistics();
    ASSERT_NE(s->Stats.ValueBitmap(0), nullptr); // the score is drawn into the picture
    const QImage before = s->W.ImageBG->Picture.Image().copy();
    const QRect oldCaption = s->W.Captions[5]->geometry();

    UseLanguage(*s, "[TextNext]\nCaption=Naechste Figur\n[TextScore]\nCaption=Punkte\n"
                    "[ButtonStart]\nCaption=Los\n");
    EXPECT_EQ(s->W.Captions[0]->text(), QStringLiteral("Punkte"));
    EXPECT_EQ(s->W.Buttons[StartB]->text(), QStringLiteral("Los"));
    EXPECT_EQ(s->Theme.Texts[5].Look.Caption, QStringLiteral("Naechste Figur"));

    const QImage after = s->W.ImageBG->Picture.Image();
    ASSERT_EQ(after.size(), before.size());
    // The painted caption with its shadow, at its old and its new width.
    const QRect caption = (oldCaption | s->W.Captions[5]->geometry()).adjusted(-4, -4, 4, 4);
    int inside = 0, outside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y))
                ++(caption.contains(x, y) ? inside : outside);
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// Why: a window on screen makes the theme's style the application's and cuts the see-through
// colour into holes; a picture of the window takes the style's colours for itself alone, only
// while it lives, and stays whole. Either way the surface shows the style's colours.
TEST_F(SkinnedWindowTest, TheStyleAndTheHolesReachAsFarAsTheWindowIsSeen) {
    ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("Carbon")));
    const QPalette carbon = QApplication::palette();
    const QColor paperFace = TStyleManager::StylePalette(QStringLiteral("Paper"))->button().color();
    ASSERT_NE(carbon.button().color(), paperFace);
    // The window's colour (the button face) is the see-through colour: all of it but the boxes
    // is holes.
    const QByteArray theme = "[Stakkato]\nFigureSize=16\nStyleName=Paper\nTransparent=1\n"
                             "TransparentColor=$FF00000F\n";
    for (const TSkinSeen seen : {TSkinSeen::OnScreen, TSkinSeen::AsPicture}) {
        const bool onScreen = seen == TSkinSeen::OnScreen;
        SCOPED_TRACE(onScreen ? "on screen" : "as picture");
        {
            const auto s = Dressed(theme, seen);
            EXPECT_EQ(TStyleManager::ActiveStyle(),
                      onScreen ? QStringLiteral("Paper") : QStringLiteral("Carbon"));
            EXPECT_EQ(s->Window.palette().button().color(), paperFace);
            EXPECT_EQ(ToQColor(ButtonFace), paperFace);
            EXPECT_EQ(s->View.Screen().Image().pixelColor(1, 1), paperFace);
            EXPECT_EQ(s->Window.mask().isEmpty(), !onScreen);
            if (onScreen) {
                EXPECT_FALSE(s->Window.mask().contains(QPoint(1, 1)));
                const TAppearance& a = s->Look;
                EXPECT_TRUE(s->Window.mask().contains(QPoint(a.FieldLeft + 1, a.FieldTop + 1)));
            }
        }
        if (onScreen) {
            ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("Carbon")));
        }
        EXPECT_EQ(QApplication::palette(), carbon);
        EXPECT_EQ(ToQColor(ButtonFace), carbon.button().color()); // the picture's scope is gone
    }
}
