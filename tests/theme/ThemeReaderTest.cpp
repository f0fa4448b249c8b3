// Reading a theme into plain values: the defaults of an empty theme, ranges, defaults that
// follow settings read just before, and text where a number belongs.
#include "theme/ThemeReader.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Gives each test a private folder and a context that does not vary between machines. Read returns
// a fresh set of values, so a test can hold several results side by side, or pass an earlier one
// back in as the starting point.
struct TReaderFixture : ::testing::Test {
    QTemporaryDir Dir;
    TThemeReadContext Context;

    TReaderFixture() {
        // The closing slash matters: the picture folder test expects "pics" to come back as this
        // path followed by "pics/".
        Context.IniPath = Dir.path() + "/";
        // Fixed label sizes: the layout must not depend on the fonts of the machine.
        Context.CaptionSizes.fill(QSize(40, 20));
    }

    // The starting values are taken by value, so the caller's copy stays as it was. By default
    // they are empty and the whole theme is read; the language test passes both a narrower scope
    // and the values of an earlier read.
    TThemeValues Read(const QByteArray& text, TThemeScope scope = TThemeScope::All,
                      TThemeValues values = {}) {
        const QString path = Dir.filePath(QStringLiteral("theme.ini"));
        QFile file(path);
        // EXPECT rather than ASSERT, because ASSERT can only be used in a function that returns
        // void.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        // The reader changes the local copy in place; the temporary ini object lives until this
        // call is over.
        ReadTheme(TMemIniFile(path), values, Context, scope);
        return values;
    }
};

QRect Box(const TControlLook& l) {
    return QRect(l.Left, l.Top, l.Width, l.Height);
}

} // namespace

// The geometry of the format's first example. The example gives the up button's left as 749,
// which its own rule (centred on the pause button: 709 + (164 - 80) / 2) makes 751.
TEST_F(TReaderFixture, AnEmptyThemeGivesEveryDefault) {
    const TThemeValues v = Read("");
    EXPECT_EQ(v.GameType, 0);
    EXPECT_TRUE(v.Person && v.Figures && v.Bombs);
    EXPECT_EQ(v.InitialLevel, 1);
    const TAppearance& a = v.Look;
    EXPECT_EQ(a.FigureSize, 32);
    EXPECT_EQ(QSize(a.ClientWidthS, a.ClientHeightS), QSize(948, 711));
    EXPECT_EQ(QRect(a.FieldLeft, a.FieldTop, a.FieldWidth, a.FieldHeight),
              QRect(313, 34, 322, 642));
    EXPECT_EQ(a.NextSize, 7);
    // Seven cells plus 2 make 7 * 32 + 2 = 226. The box is centred in the strip right of the
    // field, 635 + (313 - 226) / 2 = 678, and starts one cell below the field's top, 34 + 32 = 66.
    EXPECT_EQ(QRect(a.NextLeft, a.NextTop, a.NextWidth, a.NextHeight), QRect(678, 66, 226, 226));
    EXPECT_EQ(QRect(a.TableLeft, a.TableTop, a.TableWidth, a.TableHeight), QRect(44, 34, 224, 385));
    EXPECT_EQ(a.TableRows, 8);

    // Centred under the next box: 678 + (226 - 164) / 2 = 709.
    EXPECT_EQ(Box(v.Buttons[StartB].Look), QRect(709, 376, 164, 32));
    EXPECT_EQ(Box(v.Buttons[UpB].Look), QRect(751, 448, 80, 32));
    EXPECT_EQ(QPoint(v.Buttons[RightB].Look.Left, v.Buttons[RightB].Look.Top), QPoint(793, 484));
    EXPECT_EQ(QPoint(v.Buttons[SpaceB].Look.Left, v.Buttons[SpaceB].Look.Top), QPoint(709, 556));
    // Centred under the table, 44 + (224 - 80) / 2 = 116, and level with the space button.
    EXPECT_EQ(Box(v.Buttons[MenuB].Look), QRect(116, 556, 80, 32));

    // Window, pictures and paint.
    EXPECT_EQ(v.Window.Color, clBtnFace);
    EXPECT_TRUE(v.Window.Border);
    EXPECT_EQ(v.Window.StyleName, "Carbon");
    EXPECT_TRUE(v.PicturesPath.isEmpty());
    EXPECT_EQ(v.Background.TextureTransparency, 32);
    EXPECT_EQ(v.Look.GridColor, 8421504);
    EXPECT_EQ(v.Look.TableGridColor, 8421504);
    // All five areas start without any effect, yet the colours of the final gradient are filled in
    // while its switch is off.
    for (const TAreaPaint* p : {&v.Background.Picture, &v.Background.Field, &v.Background.Next,
                                &v.Background.Table[0], &v.Background.Table[1]}) {
        EXPECT_FALSE(p->HasBrightness() || p->Generator || p->Gradient || p->FinalGradient);
        EXPECT_EQ(p->FinalGradientG[0], 128);
        EXPECT_EQ(p->FinalGradientG[1], 255);
    }

    // Buttons and labels.
    const QStringList buttons = {"Start", "Pause", "Up",       "Left",  "Right",
                                 "Down",  "Space", "Minimize", "Close", "Menu"};
    for (int i = 0; i < ButtonCount; ++i) {
        const TButtonEx& b = v.Buttons[i];
        EXPECT_EQ(b.Look.Caption, buttons[i]);
        // Relies on the order of the button indices: the seven before MinimizeB are shown, while
        // Minimize, Close and Menu start hidden.
        EXPECT_EQ(b.Look.Visible, i < MinimizeB) << i;
        EXPECT_EQ(b.Look.Font.Name, "Tahoma");
        EXPECT_EQ(b.Look.Font.Size, 8);
        EXPECT_EQ(b.Shadow, 1);
        // The three states are indexed from 0 but numbered from 1 in the file, so Gradient3 of a
        // button lands in State[2].
        EXPECT_EQ(b.State[0].BrightnessR, -32);
        EXPECT_EQ(b.State[2].BrightnessB, 32);
        EXPECT_EQ(b.State[2].GradientR[1], 192);
        EXPECT_EQ(b.State[1].FinalGradientR[0], 120);
        EXPECT_EQ(b.State[1].FinalGradientB[1], 60);
    }
    const QStringList captions = {"Score",     "Lines", "Level",   "Life",
                                  "HighScore", "Next",  "Stakkato"};
    for (int i = 0; i < CaptionCount; ++i) {
        EXPECT_EQ(v.Texts[i].Look.Caption, captions[i]);
        // HighScore (4) and Stakkato (6) are the captions hidden by default.
        EXPECT_EQ(v.Texts[i].Look.Visible, i != 4 && i != 6) << i;
        EXPECT_EQ(v.Texts[i].Look.Font.Size, 12);
    }
    for (int i = 0; i < ValueCount; ++i) {
        // The high score's value is hidden along with its caption.
        EXPECT_EQ(v.Values[i].Look.Visible, i != 4) << i;
        EXPECT_EQ(v.Values[i].Look.Font.Size, 16);
        EXPECT_EQ(v.Values[i].Format, 0);
    }
    // Labels of 40 x 20: "Next" centred over the box, the rest down the table.
    EXPECT_EQ(QPoint(v.Texts[5].Look.Left, v.Texts[5].Look.Top), QPoint(771, 40));
    // 44 + 16 across, and 34 + (32 - 20) / 2 = 40 down. The value comes 48 - 2 lower, at 86, and
    // the next caption two rows of 48 lower, at 136.
    EXPECT_EQ(QPoint(v.Texts[0].Look.Left, v.Texts[0].Look.Top), QPoint(60, 40));
    EXPECT_EQ(QPoint(v.Values[0].Look.Left, v.Values[0].Look.Top), QPoint(60, 86));
    EXPECT_EQ(QPoint(v.Texts[1].Look.Left, v.Texts[1].Look.Top), QPoint(60, 136));
    // Centred over the table, 44 + (224 - 40) / 2 = 136, in the cell above it: 34 - 32 + 6 = 8.
    EXPECT_EQ(QPoint(v.Texts[6].Look.Left, v.Texts[6].Look.Top), QPoint(136, 8));
    EXPECT_EQ(v.Popup[2], "Initial level");
}

// Each case is a theme and the one value it must give.
TEST_F(TReaderFixture, RangesAndMalformedNumbers) {
    struct Case {
        const char* theme;
        // Yields an int for every kind of setting, so the getters of switches convert their bool
        // and one comparison serves the whole table.
        std::function<int(const TThemeValues&)> get;
        int expected;
    };
    const auto figureSize = [](const TThemeValues& v) { return v.Look.FigureSize; };
    const auto nextSize = [](const TThemeValues& v) { return v.Look.NextSize; };
    const auto startWidth = [](const TThemeValues& v) { return v.Buttons[StartB].Look.Width; };
    // Two rules run through the table. A number outside its range goes to the nearer end, as 100
    // becomes 64 for FigureSize, while text that is no number gives the default, as "big" gives
    // 32. Some limits depend on other keys: the smallest next box is 5, but 4 for game type 2, and
    // a start button 100 wide can go no further right than 948 - 100 = 848. The table's place
    // keeps even the extreme int values.
    const Case cases[] = {
        {"[Stakkato]\nFigureSize=100", figureSize, 64},
        {"[Stakkato]\nFigureSize=100", [](auto& v) { return v.Look.ClientWidthS; }, 1876},
        {"[Stakkato]\nFigureSize=100", [](auto& v) { return v.Look.ClientHeightS; }, 1415},
        {"[Stakkato]\nFigureSize=big", figureSize, 32},
        {"[Stakkato]\nFigureSize=$10", figureSize, 16},
        {"[Next]\nSize=3", nextSize, 5},
        {"[Stakkato]\nGameType=2\n[Next]\nSize=3", nextSize, 4},
        {"[Next]\nSize=9", nextSize, 7},
        {"[Stakkato]\nGameType=2\nPerson=1", [](auto& v) { return int(v.Person); }, 0},
        {"[Stakkato]\nGameType=2\nPerson=1", [](auto& v) { return v.GameType; }, 1},
        {"[Stakkato]\nGameType=7\nPerson=0", [](auto& v) { return v.GameType; }, 2},
        {"[Stakkato]\nGameType=7\nPerson=0", [](auto& v) { return int(v.Person); }, 0},
        {"[Stakkato]\nGameType=7\nPerson=0", [](auto& v) { return int(v.Bombs); }, 1},
        {"[Stakkato]\nGameType=1\nPerson=0", [](auto& v) { return int(v.Person); }, 1},
        {"[Stakkato]\nInitialLevel=13", [](auto& v) { return v.InitialLevel; }, 12},
        {"[Stakkato]\nAdditionalColors=1", [](auto& v) { return v.Look.MaxColorA; }, 42},
        {"[Table]\nFinalGradient1=5",
         [](auto& v) { return int(v.Background.Table[0].FinalGradient); }, 1},
        {"[Table]\nFinalGradient1=yes",
         [](auto& v) { return int(v.Background.Table[0].FinalGradient); }, 0},
        {"[Field]\nGridColor=grey", [](auto& v) { return v.Look.GridColor; }, 8421504},
        {"[Field]\nGradientR2=300", [](auto& v) { return int(v.Background.Field.GradientR[1]); },
         255},
        {"[Pictures]\nFinalGradientG1=-4",
         [](auto& v) { return int(v.Background.Picture.FinalGradientG[0]); }, 0},
        {"[Field]\nLeft=5000", [](auto& v) { return v.Look.FieldLeft; }, 948 - 322},
        {"", [](auto& v) { return v.Look.LandingShadowStyle; }, LandingShadowFaded},
        {"", [](auto& v) { return v.Look.LandingShadowStrength; }, 40},
        {"[Field]\nLandingShadow=1", [](auto& v) { return v.Look.LandingShadowStyle; },
         LandingShadowOutline},
        {"[Field]\nLandingShadow=7", [](auto& v) { return v.Look.LandingShadowStyle; },
         LandingShadowOutline},
        {"[Field]\nLandingShadowStrength=0", [](auto& v) { return v.Look.LandingShadowStrength; },
         5},
        {"[Field]\nLandingShadowStrength=250", [](auto& v) { return v.Look.LandingShadowStrength; },
         100},
        {"[Field]\nLandingShadowStrength=dim", [](auto& v) { return v.Look.LandingShadowStrength; },
         40},
        {"[ButtonStart]\nWidth=10", startWidth, 32},
        {"[ButtonStart]\nWidth=500", startWidth, 320},
        {"[ButtonStart]\nWidth=wide", startWidth, 164},
        {"[ButtonStart]\nWidth=100\nLeft=5000", [](auto& v) { return v.Buttons[StartB].Look.Left; },
         848},
        {"[ButtonPause]\nSize=2", [](auto& v) { return v.Buttons[PauseB].Look.Font.Size; }, 8},
        {"[ButtonPause]\nSize=100", [](auto& v) { return v.Buttons[PauseB].Look.Font.Size; }, 32},
        {"[ButtonUp]\nGradient3=9", [](auto& v) { return v.Buttons[UpB].State[2].Gradient; }, 4},
        {"[ButtonUp]\nShadow=5", [](auto& v) { return v.Buttons[UpB].Shadow; }, 2},
        {"[TextLines]\nSize=4", [](auto& v) { return v.Texts[1].Look.Font.Size; }, 8},
        {"[TextLines]\nSize=80", [](auto& v) { return v.Texts[1].Look.Font.Size; }, 64},
        {"[TextLines]\nLeft=-5", [](auto& v) { return v.Texts[1].Look.Left; }, 0},
        {"[TextLines]\nTop=9999", [](auto& v) { return v.Texts[1].Look.Top; }, 711 - 16},
        {"[Table]\nLeft=2147483647", [](auto& v) { return v.Look.TableLeft; }, 2147483647},
        {"[Table]\nTop=-2147483648", [](auto& v) { return v.Look.TableTop; }, -2147483647 - 1},
        {"[ValueScore]\nFormat=12", [](auto& v) { return v.Values[0].Format; }, 9},
        {"[ValueScore]\nShadow=-1", [](auto& v) { return v.Values[0].Shadow; }, 0},
    };
    // Each case is read into new values, so no case can affect the next, and the theme text
    // printed on failure tells which one it was.
    for (const Case& c : cases)
        EXPECT_EQ(c.get(Read(c.theme)), c.expected) << c.theme;
}

// A default that names another setting takes the value just read for it.
TEST_F(TReaderFixture, DefaultsFollowTheSettingsReadBefore) {
    // Sets the cell size and four field keys and leaves the next box and the table out, so
    // whatever those show below was derived: a table of 7 * 20 = 140, for example.
    TThemeValues v = Read("[Stakkato]\nFigureSize=20\n[Field]\nRectangle=0\nBrightnessR=7\n"
                          "GridColor=255\nTop=3\n");
    EXPECT_EQ(v.Look.NextFS, 20);
    EXPECT_EQ(v.Look.TableWidth, 140);
    EXPECT_EQ(v.Look.ClientWidthS, 20 * 29 + 20);
    EXPECT_FALSE(v.Look.NextRect);
    EXPECT_EQ(v.Look.TableGridColor, 255);
    // The brightness given for the field becomes the default of both the next box and the table.
    EXPECT_EQ(v.Background.Next.BrightnessR, 7);
    EXPECT_EQ(v.Background.Table[1].BrightnessR, 7);
    EXPECT_EQ(v.Look.NextTop, 3 + 20);
    EXPECT_EQ(v.Look.TableTop, 3);
    // The button layout follows the boxes: the start button sits in the next box's column.
    EXPECT_EQ(v.Buttons[StartB].Look.Top, 3 + 20 * 14 - (6 * 28 + 20) / 2);

    // Now the next box and the table have keys of their own. This read starts from empty values
    // again, so the cell size is back to 32.
    v = Read("[Next]\nFigureSize=16\nBrightnessR=2\n[Table]\nGridColor=$FF\nWidth=1000\n"
             "Left=-40\n");
    // Uses the box's own cell size of 16 instead of the theme's 32, giving 114.
    EXPECT_EQ(v.Look.NextWidth, 16 * 7 + 2);
    EXPECT_EQ(v.Background.Next.BrightnessR, 2);
    // Stays 0 although the next box has 2: the table takes its default from the field, not from
    // the next box.
    EXPECT_EQ(v.Background.Table[0].BrightnessR, 0);
    // The width asked for, 1000, is cut to half the window's, 474.
    EXPECT_EQ(v.Look.TableWidth, 948 / 2);
    EXPECT_EQ(v.Look.TableLeft, -40) << "the table's place is not clamped";
}

TEST_F(TReaderFixture, TextsAndEmptyValues) {
    // A key with nothing after the equals sign counts as absent, so FontName, Start and StyleName
    // fall back to their defaults, and so does the caption of TextLines.
    const TThemeValues v = Read("[ButtonStart]\nCaption=Go\nFontName=\n[TextLines]\nCaption=\n"
                                "[TextStakkato]\nCaption=Name\nVisible=1\n[PopupMenu]\nPause=Halt\n"
                                "Start=\n[Stakkato]\nStyleName=\n[Pictures]\nBackground= a b.png \n"
                                "Figure2=cell.png\n[ValueLife]\nFigure9=9.png\n");
    EXPECT_EQ(v.Buttons[StartB].Look.Caption, "Go");
    EXPECT_EQ(v.Buttons[StartB].Look.Font.Name, "Tahoma");
    EXPECT_EQ(v.Texts[1].Look.Caption, "Lines");
    EXPECT_EQ(v.Texts[6].Look.Caption, "Name");
    EXPECT_TRUE(v.Texts[6].Look.Visible);
    EXPECT_EQ(v.Popup[1], "Halt");
    EXPECT_EQ(v.Popup[0], "Start");
    EXPECT_EQ(v.Window.StyleName, "Carbon");
    // Spaces around the value are dropped, the one inside the name is kept.
    EXPECT_EQ(v.Background.Background, "a b.png");
    // Cell pictures are numbered from 1 in the file, so Figure2 is at index 1.
    EXPECT_EQ(v.FigureFiles[1], "cell.png");
    // The pictures of a value label are numbered from 0, so here the key's number is the index.
    EXPECT_EQ(v.Values[3].Figure[9], "9.png");
}

// A language file changes captions and menu texts only, over the values in use.
TEST_F(TReaderFixture, TheLanguageScopeReadsCaptionsOnly) {
    // Stands for the theme in use; its width and cell size must survive the language file read
    // over it.
    TThemeValues theme = Read("[ButtonStart]\nCaption=Go\nWidth=100\n[Stakkato]\nFigureSize=20\n");
    const TThemeValues v =
        Read("[ButtonStart]\nCaption=Los\nWidth=40\n[TextScore]\nCaption=Punkte\n"
             "Size=30\n[PopupMenu]\nClose=Schliessen\n[Stakkato]\nFigureSize=50\n",
             TThemeScope::Language, theme);
    EXPECT_EQ(v.Buttons[StartB].Look.Caption, "Los");
    // The language text asks for 40, which this scope ignores, just as it ignores the font size of
    // 30 and the cell size of 50 below.
    EXPECT_EQ(v.Buttons[StartB].Look.Width, 100);
    EXPECT_EQ(v.Texts[0].Look.Caption, "Punkte");
    EXPECT_EQ(v.Texts[0].Look.Font.Size, 12);
    EXPECT_EQ(v.Popup[12], "Schliessen");
    EXPECT_EQ(v.Look.FigureSize, 20);
}

TEST_F(TReaderFixture, ThePictureFolderIsFoundBesideTheTheme) {
    // The folder has to exist before the read, since the result depends on whether it is found.
    QDir(Dir.path()).mkpath("pics");
    EXPECT_EQ(Read("[Pictures]\nPicturesPath=pics").PicturesPath, Dir.path() + "/pics/");
    // A folder that is not found stays as written, with only the closing slash added.
    EXPECT_EQ(Read("[Pictures]\nPicturesPath=nowhere").PicturesPath, "nowhere/");
}
