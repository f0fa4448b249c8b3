/*
 * Checks that a theme given as text reaches the game's rules, the appearance and the window
 * settings with the right defaults and limits, and that the button and label places worked out
 * from that appearance are right. Read turns the text into a file and passes it to ReadThemeGame,
 * which fills the fixture's Game, Look and Window. The layout tests then hand Look to
 * DefaultButtonLayout or DefaultLabelLayout, so they need a Read first. Googletest builds a new
 * fixture for each test, so nothing carries over between tests.
 */
#include "theme/ThemeGame.h"
#include "game/Game.h"
#include "game/QuietHost.h"
#include "platform/IniFile.h"
#include "theme/DefaultLayout.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Reads a theme given as text through a file in a temporary folder.
struct TThemeFixture : ::testing::Test {
    QTemporaryDir Dir;
    TQuietHost Host;
    // Takes Host in its initializer, so Host must stay declared above it: members are constructed
    // in the order of their declaration.
    TGame Game{Host};
    TAppearance Look;
    TThemeWindow Window;

    // A second call replaces the file but fills the same Game, Look and Window again. ASSERT_TRUE
    // needs a function returning void and leaves Read alone, not the calling test.
    void Read(const QByteArray& text) {
        const QString path = Dir.filePath(QStringLiteral("theme.ini"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        // Closing writes out what QFile still buffers, before the ini class opens the same path.
        file.close();
        TMemIniFile ini(path);
        ReadThemeGame(ini, Game, Look, Window);
    }
};

} // namespace

TEST_F(TThemeFixture, EmptyThemeGivesTheDefaultGeometry) {
    Read("");
    EXPECT_EQ(Game.GameType, 0);
    EXPECT_TRUE(Game.Person && Game.Figures && Game.Bombs);
    EXPECT_EQ(Game.InitialLevel, 1);
    EXPECT_EQ(Game.LastFigure, 29);
    EXPECT_EQ(Look.FigureSize, 32);
    EXPECT_EQ(Look.MaxColorA, 24);
    EXPECT_EQ(Look.ClientWidthS, 948);
    EXPECT_EQ(Look.ClientHeightS, 711);
    // Ten by twenty cells plus 2: 10 * 32 + 2 = 322 and 20 * 32 + 2 = 642. Centred in 948 x 711
    // with halves dropped, that gives 313 and 34.
    EXPECT_EQ(QRect(Look.FieldLeft, Look.FieldTop, Look.FieldWidth, Look.FieldHeight),
              QRect(313, 34, 322, 642));
    EXPECT_EQ(QRect(Look.NextLeft, Look.NextTop, Look.NextWidth, Look.NextHeight),
              QRect(678, 66, 226, 226));
    // Seven cells wide and centred in the strip left of the field: (313 - 224) / 2 = 44. Eight
    // rows of 48 plus 1 make 385.
    EXPECT_EQ(QRect(Look.TableLeft, Look.TableTop, Look.TableWidth, Look.TableHeight),
              QRect(44, 34, 224, 385));
    EXPECT_EQ(Look.TableRows, 8);
    EXPECT_EQ(Window.StyleName, QStringLiteral("Carbon"));
    EXPECT_TRUE(Window.Border);
}

TEST_F(TThemeFixture, ValuesAreClampedIntoTheirRanges) {
    Read("[Stakkato]\nFigureSize=100\nInitialLevel=13\nGameType=7\nFigureGradient=-4\n"
         "AdditionalColors=9\nStyleName=\n[Next]\nSize=9\n");
    EXPECT_EQ(Look.FigureSize, 64);
    // Follows the clamped cell size, not the 100 in the file: 64 * 29 + 20.
    EXPECT_EQ(Look.ClientWidthS, 1876);
    EXPECT_EQ(Look.ClientHeightS, 1415);
    EXPECT_EQ(Game.InitialLevel, 12);
    EXPECT_EQ(Game.GameType, 2);
    EXPECT_EQ(Look.FigureGradient, 0);
    EXPECT_EQ(Look.MaxColorA, 45);
    EXPECT_EQ(Look.NextSize, 7);
    EXPECT_EQ(Window.StyleName, QStringLiteral("Carbon"));
}

TEST_F(TThemeFixture, GameTypeDecidesTheSwitches) {
    Read("[Stakkato]\nGameType=2\nPerson=1\nFigures=1\nBombs=1\n[Next]\nSize=3\n");
    // The file counts game types from 1, the game from 0. This type also overrides the three
    // switches the file sets to 1.
    EXPECT_EQ(Game.GameType, 1);
    EXPECT_FALSE(Game.Person || Game.Figures || Game.Bombs);
    EXPECT_EQ(Game.LastFigure, 7);
    EXPECT_EQ(Game.HighScore, 5000);
    EXPECT_EQ(Look.NextSize, 4); // four-element figures fit a 4 x 4 box

    Read("[Stakkato]\nGameType=3\nPerson=0\nFigures=1\nBombs=0\n[Next]\nSize=3\n");
    EXPECT_EQ(Game.GameType, 2);
    EXPECT_FALSE(Game.Person);
    EXPECT_TRUE(Game.Figures);
    EXPECT_FALSE(Game.Bombs);
    EXPECT_EQ(Look.NextSize, 5);
}

TEST_F(TThemeFixture, WindowKeysAndHexColours) {
    Read("[Stakkato]\nColor=$00102030\nBorder=0\nTransparentColor=0xFF00FF\nTransparent=1\n"
         "ClientWidth=10\nClientHeight=99999\n");
    // The lowest byte of the number is red, so $102030 has red 0x30 and blue 0x10.
    EXPECT_EQ(Window.Color, RGB(0x30, 0x20, 0x10));
    EXPECT_FALSE(Window.Border);
    EXPECT_EQ(Window.TransparentColor, clFuchsia);
    EXPECT_TRUE(Window.Transparent);
    EXPECT_EQ(Look.ClientWidthS, 32 * 14);
    EXPECT_EQ(Look.ClientHeightS, 32 * 50);
}

TEST_F(TThemeFixture, PlacesFollowTheKeysAndStayInsideTheWindow) {
    Read("[Field]\nLeft=5000\nTop=-3\n[Next]\nLeft=0\nTop=20\n[Table]\nRows=20\nEqual=1\n");
    EXPECT_EQ(Look.FieldLeft, 948 - 322);
    EXPECT_EQ(Look.FieldTop, 0);
    EXPECT_EQ(Look.NextLeft, 0);
    EXPECT_EQ(Look.NextTop, 20);
    EXPECT_EQ(Look.TableRows, 12);
    // Equal rows are one cell high. The sum is 385, the same as the default eight rows of 48, so
    // the row count above is what shows the key was read.
    EXPECT_EQ(Look.TableHeight, 12 * 32 + 1);
    // The table's default place follows the field that was just read.
    EXPECT_EQ(Look.TableLeft, std::max(0, (626 - 224) / 2));
    EXPECT_EQ(Look.TableTop, 0);
}

TEST_F(TThemeFixture, DefaultButtonLayoutOfAnEmptyTheme) {
    Read("");
    const auto b = DefaultButtonLayout(Look);
    EXPECT_EQ(b[StartB], QRect(709, 376, 164, 32));
    EXPECT_EQ(b[PauseB], QRect(709, 412, 164, 32));
    // Centred on the pause button: (164 - 80) / 2 = 42.
    EXPECT_EQ(b[UpB], QRect(751, 448, 80, 32));
    // Two narrow buttons and a gap of 4 fill the wide one: 80 + 4 + 80 = 164. Rows are 36 apart.
    EXPECT_EQ(b[LeftB], QRect(709, 484, 80, 32));
    EXPECT_EQ(b[RightB], QRect(793, 484, 80, 32));
    EXPECT_EQ(b[DownB], QRect(751, 520, 80, 32));
    EXPECT_EQ(b[SpaceB], QRect(709, 556, 164, 32));
    EXPECT_EQ(b[MinimizeB], QRect(709, 592, 80, 32));
    EXPECT_EQ(b[CloseB], QRect(793, 592, 80, 32));
    EXPECT_EQ(b[MenuB], QRect(116, 556, 80, 32));
}

TEST_F(TThemeFixture, DefaultLabelLayoutFollowsTheTable) {
    Read("");
    const TLabelLayout l = DefaultLabelLayout(Look, QSize(40, 20), QSize(50, 20), QSize(80, 24));
    EXPECT_EQ(l.Captions[5], QPoint(678 + (226 - 40) / 2, 66 - 32 + 6)); // Next
    EXPECT_EQ(l.Captions[0], QPoint(44 + 16, 34 + 6));                   // Score
    EXPECT_EQ(l.Captions[6], QPoint(44 + (224 - 80) / 2, 34 - 32 + 4));  // Name
    EXPECT_EQ(l.Values[0], QPoint(60, 40 + 48 - 2));
    // A caption and its value take two rows of 48, so the fifth pair starts eight rows down, below
    // the default table.
    EXPECT_EQ(l.Captions[4], QPoint(60, 40 + 8 * 48)); // HighScore
    EXPECT_EQ(l.Values[4], QPoint(60, 86 + 8 * 48));

    Read("[Table]\nVisible=0\nEqual=1\n");
    const TLabelLayout hidden =
        DefaultLabelLayout(Look, QSize(40, 20), QSize(50, 20), QSize(80, 24));
    EXPECT_EQ(hidden.Captions[0], QPoint(48, hidden.Captions[5].y()));
    EXPECT_EQ(hidden.Captions[6], QPoint(48, 0));
    EXPECT_EQ(hidden.Values[1].y(), hidden.Values[0].y() + 2 * 32);
}

// At the ends of the int range, the places derived from the table's place stay at that end
// instead of wrapping round to the other one.
TEST_F(TThemeFixture, TablePlacesAtTheEndsOfTheIntRange) {
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    // The reader may bound the place; the layout must hold for any place all the same.
    Read("");
    Look.TableLeft = Max;
    Look.TableTop = Max;
    const QRect menu = DefaultButtonLayout(Look)[MenuB];
    // A sum that wrapped round would be far below zero, so half the range tells the ends apart
    // without fixing the exact place.
    EXPECT_GT(menu.left(), Max / 2);
    EXPECT_GE(menu.right(), Max - 1);
    TLabelLayout l = DefaultLabelLayout(Look, QSize(40, 20), QSize(50, 20), QSize(80, 24));
    EXPECT_GT(l.Captions[0].x(), Max / 2);
    EXPECT_GT(l.Captions[6].y(), Max / 2);
    // Places held at the end of the range may coincide, hence not a strict comparison.
    for (int i = 1; i < ValueCount; ++i) {
        EXPECT_GE(l.Captions[i].y(), l.Captions[i - 1].y()) << i;
        EXPECT_GE(l.Values[i].y(), l.Values[i - 1].y()) << i;
    }

    Look.TableLeft = Min;
    Look.TableTop = Min;
    EXPECT_LT(DefaultButtonLayout(Look)[MenuB].left(), Min / 2);
    l = DefaultLabelLayout(Look, QSize(40, 20), QSize(50, 20), QSize(80, 24));
    EXPECT_LT(l.Captions[0].x(), Min / 2);
    EXPECT_EQ(l.Captions[6].y(), Min); // above the top of the table
    EXPECT_LT(l.Values[4].y(), Min / 2);
}
