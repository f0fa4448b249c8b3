// The skinned window on a bare widget, without the main window: a theme put on the pieces, the
// control layout editing starts with, painting, the statistics in the theme's formats, a
// language's captions repainted where the theme painted them, and how far the theme's visual
// style and see-through colour reach on screen and in a picture.
#include "shell/skin/SkinnedWindow.h"
#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "shell/skin/SkinnedButton.h"
#include "support/BareSkin.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

constexpr TColor ButtonFace = 0xFF00000Fu; // the system colour the default window shows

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
    // The pieces dressed on screen as the main window is at its start: the theme, then the
    // first game with its values shown.
    std::unique_ptr<TBareSkin> Started(const QByteArray& theme,
                                       const QString& name = QStringLiteral("t.ini")) {
        auto skin = std::make_unique<TBareSkin>(TSkinSeen::OnScreen);
        skin->Game.SetSeed(7);
        skin->Start(Files.Write(name, theme));
        return skin;
    }
    // A picture file of one colour in the theme's folder; returns its bare name.
    QByteArray Png(const QString& name, QSize size, QColor color) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(Files.FilePath(name)));
        return name.toUtf8();
    }
    // Ten digit pictures, 20 high: the digit 1 is 10 wide, the others 14.
    static QColor DigitColor(int d) { return QColor(20 * d, 200, 255 - 20 * d); }
    QByteArray DigitKeys() const {
        QByteArray keys;
        for (int d = 0; d < 10; ++d)
            keys +=
                "Figure" + QByteArray::number(d) + "=" +
                Png(QStringLiteral("d%1.png").arg(d), QSize(d == 1 ? 10 : 14, 20), DigitColor(d)) +
                "\n";
        return keys;
    }
    static QColor Pixel(const TBitmap& bitmap, int x, int y) {
        return bitmap.Image().pixelColor(x, y);
    }
    template <class T> static T* Find(const TBareSkin& s, const char* name) {
        T* child = s.Find<T>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    static bool Shown(const TBareSkin& s, const char* name) {
        return !Find<QWidget>(s, name)->isHidden();
    }
    // What the window paints of itself, as its paint handler paints it.
    static QImage Painted(const TBareSkin& s) {
        QImage painted(s.Look.ClientWidthS, s.Look.ClientHeightS, QImage::Format_RGB32);
        painted.fill(Qt::magenta);
        {
            QPainter painter(&painted);
            s.Skin.Paint(painter, painted.rect());
        }
        return painted;
    }
    // The text of a button, a label or a menu item.
    static QString Text(const TBareSkin& s, const char* name) {
        if (auto* b = s.Find<TSpeedButton>(name))
            return b->text();
        if (auto* l = s.Find<TLabel>(name))
            return l->text();
        return Find<QAction>(s, name)->text();
    }
};

// A background of its own, so that captions and values with a shadow are painted into it.
const QByteArray GradientTheme = "[Stakkato]\nFigureSize=16\n"
                                 "[Pictures]\nGradient=4\nGradientR1=255\nGradientG2=255\n";
// A generated background: red, green, blue and yellow corners.
const QByteArray GradientBackground = "[Pictures]\nGradient=4\nGradientR1=255\nGradientG2=255\n"
                                      "GradientB3=255\nGradientR4=255\nGradientG4=255\n";

bool Near(QColor a, QColor b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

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
// caption, else the score value, chosen as the theme placed them: a score caption the theme
// paints into its background (and so hides) is still the one chosen, as the window always
// chose it; with all three hidden it is the start button again.
TEST_F(SkinnedWindowTest, LayoutEditingStartsWithTheFirstControlTheThemeShows) {
    const QByteArray noStart = "[ButtonStart]\nVisible=0\n";
    const QByteArray noScore = noStart + "[TextScore]\nVisible=0\n";
    struct Case {
        const char* Name;
        QByteArray Theme;
        const char* Chosen;
        bool Hidden;
    };
    const Case cases[] = {
        {"start button", GradientTheme, "StartSB", false},
        {"score caption", GradientTheme + noStart, "ScoreTL", false},
        {"painted score caption", GradientTheme + noStart + "[TextScore]\nShadow=2\n", "ScoreTL",
         true},
        {"score caption without a background", noStart, "ScoreTL", false},
        {"score value", noScore, "ScoreVL", false},
        {"none of them shown", noScore + "[ValueScore]\nVisible=0\n", "StartSB", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto s = Dressed(c.Theme);
        QWidget* expected = Find<QWidget>(*s, c.Chosen);
        EXPECT_EQ(s->Skin.FirstControl(), expected);
        EXPECT_EQ(expected->isHidden(), c.Hidden);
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

// Without keys every control stands where the default layout puts it, with its name as caption.
TEST_F(SkinnedWindowTest, AnEmptyThemeGivesTheDefaultLayout) {
    const auto s = Started("");
    struct TCase {
        const char* Name;
        QRect Geometry;
        bool Visible;
    };
    const TCase cases[] = {
        {"StartSB", QRect(709, 376, 164, 32), true}, {"UpSB", QRect(751, 448, 80, 32), true},
        {"RightSB", QRect(793, 484, 80, 32), true},  {"SpaceSB", QRect(709, 556, 164, 32), true},
        {"MenuSB", QRect(116, 556, 80, 32), false},  {"CloseSB", QRect(793, 592, 80, 32), false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Find<TSpeedButton>(*s, c.Name)->geometry(), c.Geometry) << c.Name;
        EXPECT_EQ(Shown(*s, c.Name), c.Visible) << c.Name;
    }
    EXPECT_EQ(Find<TSpeedButton>(*s, "MinimizeSB")->text(), QStringLiteral("Minimize"));
    EXPECT_FALSE(Shown(*s, "HighScoreTL"));
    EXPECT_FALSE(Shown(*s, "NameTL"));
    EXPECT_FALSE(Shown(*s, "HighScoreVL"));
    EXPECT_TRUE(Shown(*s, "ScoreVL"));
    EXPECT_EQ(s->Skin.FirstControl(), Find<QWidget>(*s, "StartSB"));
    EXPECT_TRUE(s->Window.findChildren<TSkinnedButton*>().isEmpty());
    EXPECT_FALSE(s->View.HasBackground());
}

TEST_F(SkinnedWindowTest, ButtonsAndLabelsTakeTheirKeys) {
    const auto s = Started("[Stakkato]\nColor=$00112233\n"
                           "[ButtonPause]\nWidth=10\nHeight=40\nLeft=5000\nTop=7\nFontName=Serif\n"
                           "Size=100\nBold=1\nColor=255\nCaption=Hold\n"
                           "[ButtonClose]\nVisible=1\n"
                           "[TextLines]\nLeft=-5\nTop=20\nSize=80\nItalic=1\nColor=65280\n"
                           "[TextLevel]\nVisible=0\n"
                           "[ValueHighScore]\nVisible=1\nLeft=100\nTop=200\nFormat=5\nSize=4\n");
    auto* pause = Find<TSpeedButton>(*s, "PauseSB");
    EXPECT_EQ(pause->geometry(), QRect(948 - 32, 7, 32, 40));
    EXPECT_EQ(pause->text(), QStringLiteral("Hold"));
    EXPECT_EQ(pause->font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(pause->font().pointSize(), 32);
    EXPECT_TRUE(pause->font().bold());
    EXPECT_FALSE(pause->font().italic());
    EXPECT_EQ(pause->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_TRUE(Shown(*s, "CloseSB"));

    auto* lines = Find<TLabel>(*s, "LinesTL");
    EXPECT_EQ(lines->pos(), QPoint(0, 20));
    EXPECT_EQ(lines->font().pointSize(), 64);
    EXPECT_TRUE(lines->font().italic());
    EXPECT_EQ(lines->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_GE(lines->width(), lines->fontMetrics().horizontalAdvance(QStringLiteral("Lines")));
    EXPECT_FALSE(Shown(*s, "LevelTL"));

    auto* high = Find<TLabel>(*s, "HighScoreVL");
    EXPECT_TRUE(Shown(*s, "HighScoreVL"));
    EXPECT_EQ(high->pos(), QPoint(100, 200));
    EXPECT_EQ(high->font().pointSize(), 8);
    EXPECT_EQ(high->text(), QStringLiteral("00500")); // the value's own number format
    EXPECT_EQ(Find<TLabel>(*s, "ScoreVL")->text(), QStringLiteral("0"));

    EXPECT_EQ(s->Look.WindowColor, TColor(0x00112233));
}

TEST_F(SkinnedWindowTest, AGeneratedBackgroundCarriesTheWindowAndTheBoxes) {
    const auto s =
        Started(GradientBackground + "[TextScore]\nShadow=1\n[TextLines]\nCaption=Rows\n");
    ASSERT_TRUE(s->View.HasBackground());
    EXPECT_TRUE(Shown(*s, "ImageBG"));
    const TBitmap& background = *s->View.BackgroundPicture();
    const TAppearance& l = s->Look;
    ASSERT_EQ(background.Width(), l.ClientWidthS);
    const int right = l.ClientWidthS - 1, bottom = l.ClientHeightS - 1;
    EXPECT_TRUE(Near(Pixel(background, 0, 0), Qt::red)) << Pixel(background, 0, 0).name().data();
    EXPECT_TRUE(Near(Pixel(background, right, 0), Qt::green));
    EXPECT_TRUE(Near(Pixel(background, 0, bottom), Qt::blue));
    EXPECT_TRUE(Near(Pixel(background, right, bottom), Qt::yellow));

    // The caption with a shadow is part of the picture now; the plain one stays a label.
    EXPECT_FALSE(Shown(*s, "ScoreTL"));
    EXPECT_TRUE(s->Theme.Texts[0].Painted);
    EXPECT_TRUE(Shown(*s, "LinesTL"));
    EXPECT_EQ(Find<TLabel>(*s, "LinesTL")->text(), QStringLiteral("Rows"));

    // The see-through field shows the background where nothing lies.
    s->View.PaintField();
    const QPoint inField(l.FieldLeft + l.FigureSize / 2, l.FieldTop + l.FigureSize / 2);
    EXPECT_EQ(Pixel(s->View.FieldImage(), inField.x() - l.FieldLeft, inField.y() - l.FieldTop),
              Pixel(background, inField.x(), inField.y()));
    EXPECT_EQ(Find<TImage>(*s, "ImageBG")->Picture.Image().pixelColor(inField),
              Pixel(background, inField.x(), inField.y()));
}

// With a background picture the see-through colour is looked for in the picture.
TEST_F(SkinnedWindowTest, TheSeeThroughColourMakesHolesInTheBackgroundPicture) {
    QImage picture(948, 711, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::magenta);
    ASSERT_TRUE(picture.save(Files.FilePath(QStringLiteral("bg.png"))));
    const auto s = Started("[Stakkato]\nTransparent=1\nTransparentColor=$00FF00FF\n"
                           "[Pictures]\nBackground=bg.png\n");
    ASSERT_TRUE(s->View.HasBackground());
    const QRegion shape = s->Window.mask();
    EXPECT_FALSE(shape.contains(QPoint(20, 15)));
    EXPECT_FALSE(shape.contains(QPoint(39, 29)));
    EXPECT_TRUE(shape.contains(QPoint(40, 15)));
    EXPECT_TRUE(shape.contains(QPoint(500, 5)));
}

TEST_F(SkinnedWindowTest, WithoutABackgroundEffectsLeaveLabelsPlain) {
    const auto s = Started("[TextScore]\nShadow=1\n[ValueScore]\nShadow=2\nContour=1\n");
    EXPECT_FALSE(s->View.HasBackground());
    EXPECT_TRUE(Shown(*s, "ScoreTL"));
    EXPECT_FALSE(s->Theme.Texts[0].Painted);
    EXPECT_TRUE(Shown(*s, "ScoreVL"));
    EXPECT_EQ(s->Stats.Skin(0).ShadowExtent, 0);
    EXPECT_EQ(s->Stats.ValueBitmap(0), nullptr);
}

// Painted states need the generator, a gradient in every state, or a background to copy.
TEST_F(SkinnedWindowTest, PaintedStatesSkinAButtonOnlyWithThreePictures) {
    const QByteArray two = "Figure1=" + Png(QStringLiteral("a.png"), {40, 20}, Qt::red) +
                           "\nFigure2=" + Png(QStringLiteral("b.png"), {40, 20}, Qt::red) + "\n";
    const auto s = Started("[ButtonStart]\nGradient1=1\nGradient2=1\nGradient3=1\n"
                           "[ButtonPause]\nGradient1=1\nGradient2=1\n"
                           "[ButtonUp]\nTransparent=1\n"
                           "[ButtonDown]\nGenerator=1\n" +
                           two + // five pictures
                           "[ButtonSpace]\n" + two);
    auto* image = Find<TSkinnedButton>(*s, "StartSBImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(164, 32));
    const TBitmap& normal = image->Picture(TSkinnedButton::Normal);
    EXPECT_EQ(Pixel(normal, 0, 0), QColor(128, 128, 128)); // the frame in the table's grid colour
    EXPECT_GT(Pixel(normal, 3, 16).red(), 150);
    EXPECT_EQ(Pixel(normal, 3, 16).green(), 0);
    EXPECT_NE(normal.Image(), image->Picture(TSkinnedButton::Pressed).Image());
    for (const char* name : {"PauseSBImage", "UpSBImage", "DownSBImage", "SpaceSBImage"})
        EXPECT_EQ(s->Find<QWidget>(name), nullptr) << name;
    EXPECT_TRUE(Shown(*s, "PauseSB"));
    EXPECT_TRUE(Shown(*s, "DownSB"));
}

// A transparent button copies the background picture under it into its states.
TEST_F(SkinnedWindowTest, ATransparentButtonShowsTheBackgroundUnderIt) {
    const auto s =
        Started(GradientBackground +
                "[ButtonUp]\nTransparent=1\nRectangle=0\nBrightness1R=0\nBrightness1G=0\n"
                "Brightness1B=0\nShadow=0\nCaption= \n");
    auto* image = Find<TSkinnedButton>(*s, "UpSBImage");
    ASSERT_NE(image, nullptr);
    const TBitmap& background = *s->View.BackgroundPicture();
    EXPECT_EQ(Pixel(image->Picture(TSkinnedButton::Normal), 1, 1),
              Pixel(background, image->x() + 1, image->y() + 1));
}

TEST_F(SkinnedWindowTest, OnABackgroundValuesGoIntoThePicture) {
    const auto s = Started(GradientBackground + "[ValueScore]\n" + DigitKeys() +
                           "[ValueLines]\nShadow=2\nContour=1\n[ValueLevel]\nFigure0=d0.png\n");
    TStatisticsView& stats = s->Stats;
    EXPECT_FALSE(Shown(*s, "ScoreVL"));
    EXPECT_FALSE(Shown(*s, "LinesVL"));
    EXPECT_EQ(stats.Skin(1).ShadowExtent, 3);
    EXPECT_TRUE(Shown(*s, "LevelVL")); // one digit picture is not a set
    EXPECT_FALSE(stats.Skin(2).Hidden());

    s->Game.Score = 10;
    s->Skin.ShowStatistics();
    const QImage& picture = Find<TImage>(*s, "ImageBG")->Picture.Image();
    const QPoint place = stats.Place(0);
    EXPECT_EQ(picture.pixelColor(place + QPoint(5, 5)), DigitColor(1));
    EXPECT_EQ(picture.pixelColor(place + QPoint(15, 5)), DigitColor(0));
    // The lines value is drawn as text over the background copied behind it.
    const TBitmap* lines = stats.ValueBitmap(1);
    ASSERT_NE(lines, nullptr);
    const QPoint at = stats.Place(1);
    const TBitmap& background = *s->View.BackgroundPicture();
    EXPECT_EQ(Pixel(*lines, lines->Width() - 1, 0),
              Pixel(background, at.x() + lines->Width() - 1, at.y()));
}

// The lives caption and value show only in a game with the person: in the plain game (file
// type 2) and in a chosen game without the person there is one life that is never lost, and a
// "Lives 1" beside the score would only puzzle.
TEST_F(SkinnedWindowTest, LivesShowOnlyInAGameWithThePerson) {
    const struct {
        const char* Game; // the [Stakkato] keys
        bool Shown;
    } cases[] = {
        {"GameType=1\n", true},                     // with extras
        {"GameType=2\n", false},                    // plain
        {"GameType=2\nPerson=1\n", false},          // plain: the switches are not read
        {"GameType=3\nPerson=1\nBombs=0\n", true},  // chosen, with the person
        {"GameType=3\nPerson=0\nBombs=1\n", false}, // chosen, without
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Game);
        // The theme asks for both labels: the game type decides.
        const auto s = Started(QByteArray("[Stakkato]\n") + c.Game +
                               "[TextLife]\nVisible=1\n[ValueLife]\nVisible=1\n");
        EXPECT_EQ(Shown(*s, "LifeTL"), c.Shown);
        EXPECT_EQ(Shown(*s, "LifeVL"), c.Shown);
        EXPECT_TRUE(Shown(*s, "ScoreVL")); // the others stay
    }
}

namespace {

const QByteArray CaptionsTheme = "[Stakkato]\nFigureSize=16\n"
                                 "[ButtonStart]\nCaption=Go\n"
                                 "[TextHighScore]\nCaption=Best\n"
                                 "[TextStakkato]\nCaption=Blocks\n"
                                 "[PopupMenu]\nPause=Hold\nTheme=Looks\n"
                                 "Open=Load\n";

} // namespace

// A key the language file lacks: captions fall back to the key's name, not the theme's
// caption; menu texts keep the current text.
TEST_F(SkinnedWindowTest, MissingLanguageKeysGiveTheKeyNameForCaptionsAndKeepMenuTexts) {
    const auto s = Started(CaptionsTheme);
    ASSERT_EQ(Text(*s, "StartSB"), QStringLiteral("Go"));
    UseLanguage(*s, "[ButtonPause]\nCaption=Halt\n"
                    "[PopupMenu]\nStart=Los\nOpen=Oeffnen\n"
                    "Theme=\n");
    struct TCase {
        const char* Component;
        const char* Expected;
    };
    const TCase cases[] = {
        {"StartSB", "Start"},   {"PauseSB", "Halt"},        {"HighScoreTL", "HighScore"},
        {"NameTL", "Stakkato"}, {"StartMI", "Los"},         {"PauseMI", "Hold"},
        {"ThemeMI", "Looks"},   {"OpenMI", "Oeffnen"},      {"Open2MI", "Oeffnen"},
        {"NoneMI", "None"},     {"LanguageMI", "Language"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Text(*s, c.Component), QString::fromLatin1(c.Expected)) << c.Component;
}

// The Next caption names the box below it: a language's longer or shorter word stays centred
// where the theme put it, and where the player moved it since; nothing else moves. A theme
// that paints the caption into its background paints it at that place.
TEST_F(SkinnedWindowTest, TheNextCaptionKeepsItsCentreAcrossLanguages) {
    const QByteArray painted = CaptionsTheme + "[Pictures]\nGradient=4\nGradientR1=255\n"
                                               "GradientG2=255\n[TextNext]\nShadow=2\n";
    for (const QByteArray& theme : {CaptionsTheme, painted}) {
        SCOPED_TRACE(theme.toStdString());
        const auto s = Started(theme);
        auto* next = Find<TLabel>(*s, "NextTL");
        auto* score = Find<TLabel>(*s, "ScoreTL");
        const bool paints = s->Theme.Texts[5].Painted;
        ASSERT_EQ(paints, theme == painted);
        auto centre2 = [](const QWidget* w) { return 2 * w->x() + w->width(); };
        auto paintedAtLabel = [&] { return !paints || s->Theme.Texts[5].Look.Left == next->x(); };
        const int themeCentre = centre2(next), scoreLeft = score->x(), top = next->y();
        const char* const words[] = {"Naechste Figur", "N", "Prochaine piece", "Next"};
        for (const char* word : words) {
            UseLanguage(*s, QByteArray("[TextNext]\nCaption=") + word +
                                "\n[TextScore]\nCaption=Punkte und mehr\n");
            ASSERT_EQ(next->text(), QString::fromLatin1(word));
            EXPECT_LE(std::abs(centre2(next) - themeCentre), 1) << word; // within half a pixel
            EXPECT_EQ(next->y(), top);
            EXPECT_EQ(score->x(), scoreLeft); // other captions keep their left edge
            EXPECT_TRUE(paintedAtLabel()) << word;
        }
        if (paints)
            continue; // a painted caption's label is hidden: the player cannot move it
        next->move(next->x() + 40, top); // moved by the player
        const int moved = centre2(next);
        UseLanguage(*s, "[TextNext]\nCaption=Kommt als Naechstes\n");
        EXPECT_LE(std::abs(centre2(next) - moved), 1);
    }
}

namespace {

// Pixels of exactly `colour` in a part of a picture.
int Count(const QImage& image, const QRect& part, const QColor& colour) {
    int n = 0;
    const QRect r = part.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y).rgb() == colour.rgb();
    return n;
}

} // namespace

// Why: the default font colour (the window text) painted captions into the background and
// captions onto button pictures in the earlier style's text colour, while plain labels and
// values showed the theme style's: the same key looked black in one place and light in another.
TEST_F(SkinnedWindowTest, DefaultFontColourIsOneColourInPaintedAndPlainText) {
    // The style in force before the theme is read, a light one; the theme selects a dark one.
    ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("Windows")));
    const QColor earlierText = QApplication::palette().color(QPalette::WindowText);
    // Shadows in green, so that no black in the pictures is anything but an earlier text colour.
    const auto s =
        Started("[Stakkato]\nStyleName=Carbon\n"
                "[Pictures]\nGradient=4\nGradientB1=128\nGradientB2=128\nGradientB3=128\n"
                "GradientB4=128\n"
                "[ButtonStart]\nGradient1=1\nGradient2=1\nGradient3=1\nShadowColor=$00008000\n"
                "[TextScore]\nShadow=1\nShadowColor=$00008000\n"
                "[ValueLines]\nShadow=2\n");
    ASSERT_EQ(TStyleManager::ActiveStyle(), QStringLiteral("Carbon"));
    // Without an event loop the widgets hear of the new palette only when told.
    QList<QWidget*> widgets = s->Window.findChildren<QWidget*>();
    widgets << &s->Window;
    for (QWidget* w : widgets) {
        QEvent change(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(w, &change);
    }
    const QColor text = ToQColor(clWindowText);
    ASSERT_NE(text.rgb(), earlierText.rgb()) << "the two styles must differ for this test";
    ASSERT_TRUE(s->View.HasBackground());
    const TThemeValues& theme = s->Theme;

    // The score caption, painted into the background.
    ASSERT_TRUE(theme.Texts[0].Painted);
    const TControlLook& score = theme.Texts[0].Look;
    const QRect scoreText(score.Left, score.Top, 80, 30);
    const QImage& background = s->View.BackgroundPicture()->Image();
    EXPECT_GT(Count(background, scoreText, text), 10);
    EXPECT_EQ(Count(background, scoreText, earlierText), 0);

    // The start button's painted caption.
    const TSkinnedButton* start = s->Applier.Skins()[0];
    ASSERT_NE(start, nullptr);
    for (auto state : {TSkinnedButton::Normal, TSkinnedButton::Hot, TSkinnedButton::Pressed}) {
        const QImage& picture = start->Picture(state).Image();
        EXPECT_GT(Count(picture, picture.rect(), text), 10) << state;
        EXPECT_EQ(Count(picture, picture.rect(), earlierText), 0) << state;
    }

    // A value drawn with effects, and a plain label.
    s->Game.Lines = 88;
    s->Skin.ShowStatistics();
    const TBitmap* lines = s->Stats.ValueBitmap(1);
    ASSERT_NE(lines, nullptr);
    EXPECT_GT(Count(lines->Image(), lines->Image().rect(), text), 10);
    auto* label = Find<TLabel>(*s, "LinesTL");
    EXPECT_EQ(label->palette().color(label->foregroundRole()).name().toStdString(),
              text.name().toStdString());
    const QImage shown = label->grab().toImage();
    EXPECT_GT(Count(shown, shown.rect(), text), 10);
}

// Captions come from files that anybody may write: markup in them is shown as it stands, and a
// picture named in it is never loaded.
TEST_F(SkinnedWindowTest, CaptionsFromFilesArePlainText) {
    QImage big(300, 200, QImage::Format_RGB32);
    big.fill(Qt::red);
    const QString picture = Files.FilePath(QStringLiteral("big.png"));
    ASSERT_TRUE(big.save(picture));
    const QByteArray image = "<img src=\"" + picture.toUtf8() + "\">";
    auto expectPlain = [](TLabel* label, const QString& text) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(label->text(), text);
        // Shown as markup, the label would be as small as its words or as large as the picture.
        EXPECT_GE(label->width(), label->fontMetrics().horizontalAdvance(text));
        EXPECT_LT(label->height(), 100);
    };
    const auto s = Started("[TextScore]\nCaption=<b>Score</b>\n"
                           "[TextStakkato]\nCaption=" +
                           image + "\n");
    expectPlain(Find<TLabel>(*s, "ScoreTL"), QStringLiteral("<b>Score</b>"));
    expectPlain(Find<TLabel>(*s, "NameTL"), QString::fromUtf8(image));
    UseLanguage(*s, "[TextLines]\nCaption=<i>Lines</i>\n"
                    "[ButtonStart]\nCaption=<b>Go</b>\n"
                    "[PopupMenu]\nPause=<b>Hold</b>\n");
    expectPlain(Find<TLabel>(*s, "LinesTL"), QStringLiteral("<i>Lines</i>"));
    EXPECT_EQ(Find<TSpeedButton>(*s, "StartSB")->text(), QStringLiteral("<b>Go</b>"));
    EXPECT_EQ(Find<QAction>(*s, "PauseMI")->text(), QStringLiteral("<b>Hold</b>"));
}

TEST_F(SkinnedWindowTest, DigitPicturesDrawTheValueOnThePlainWindow) {
    const auto s = Started("[ValueScore]\n" + DigitKeys());
    EXPECT_FALSE(Shown(*s, "ScoreVL"));
    TStatisticsView& stats = s->Stats;
    ASSERT_TRUE(stats.Skin(0).DigitPictures);
    s->Game.Score = 110;
    s->Skin.ShowStatistics();
    const TBitmap* value = stats.ValueBitmap(0);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Width(), 34);
    EXPECT_EQ(value->Height(), 20);
    EXPECT_EQ(Pixel(*value, 5, 5), DigitColor(1));
    EXPECT_EQ(Pixel(*value, 15, 5), DigitColor(1));
    EXPECT_EQ(Pixel(*value, 25, 5), DigitColor(0));
    // Painting puts it on the window.
    const QPoint place = stats.Place(0);
    const QImage window = Painted(*s);
    EXPECT_EQ(window.pixelColor(place + QPoint(25, 5)), DigitColor(0));
    EXPECT_EQ(window.pixelColor(place + QPoint(5, 5)), DigitColor(1));

    // The same text again repaints nothing; a shorter one keeps the width and covers the rest.
    s->Skin.ShowStatistics();
    EXPECT_EQ(stats.ValueBitmap(0), value);
    s->Game.Score = 9;
    s->Skin.ShowStatistics();
    value = stats.ValueBitmap(0);
    EXPECT_EQ(value->Width(), 34);
    EXPECT_EQ(Pixel(*value, 5, 5), DigitColor(9));
    EXPECT_EQ(Pixel(*value, 20, 5), ToQColor(s->Look.WindowColor));
}

// Why: with "[Field] Color" naming the button face, the field, the next box, the table's
// stripes and the window around them showed two different greys: the boxes took the colour
// of the style in force before the theme's own style was applied.
TEST_F(SkinnedWindowTest, SystemColourFieldBoxesTableAndWindowShowOneColour) {
    // The style in force before the theme is read, a light one; the theme selects a dark one.
    ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("Windows")));
    const QColor earlierFace = QApplication::palette().color(QPalette::Button);
    const auto s = Started("[Stakkato]\nStyleName=Carbon\n"
                           "[Field]\nColor=-16777201\nTransparency=0\n[Table]\nEven=1\n"
                           "Transparency=0\n");
    ASSERT_EQ(TStyleManager::ActiveStyle(), QStringLiteral("Carbon"));
    const auto hex = [](const QColor& colour) { return colour.name().toStdString(); };
    const QColor face = ToQColor(clBtnFace);
    ASSERT_NE(face.rgb(), earlierFace.rgb()) << "the two styles must differ for this test";
    const TAppearance& l = s->Look;
    s->View.PaintField();
    s->View.PaintNext();
    const QPoint inCell(l.FigureSize / 2, l.FigureSize / 2);
    const QImage& field = s->View.FieldImage().Image();
    const QImage& next = s->View.NextImage().Image();
    const QImage& screen = s->View.Screen().Image();
    EXPECT_EQ(hex(field.pixelColor(inCell + QPoint(0, l.FigureSize * 18))), hex(face));
    EXPECT_EQ(hex(next.pixelColor(inCell)), hex(face));
    EXPECT_EQ(hex(screen.pixelColor(2, 2)), hex(face)); // the window
    // The second row of an even table is a stripe in the field colour.
    const QPoint stripe(l.TableLeft + l.TableWidth / 2, l.TableTop + l.FigureSize * 2);
    EXPECT_EQ(hex(screen.pixelColor(stripe)), hex(face));
    // And so the window shows them.
    const QImage shown = Painted(*s);
    EXPECT_EQ(hex(shown.pixelColor(QPoint(l.FieldLeft, l.FieldTop) + inCell)), hex(face));
    EXPECT_EQ(hex(shown.pixelColor(2, 2)), hex(face));
}
