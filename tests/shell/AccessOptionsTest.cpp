// The options for seeing and following the game: kept in the settings file, put on the window
// at start and by the popup menu, and the notice text size with its floor at every scale.
#include "shell/settings/AccessOptions.h"
#include "platform/IniFile.h"
#include "render/NoticeOverlay.h"
#include "render/SafePalette.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/skin/AccessMenu.h"
#include "shell/skin/NoticeFloor.h"
#include "shell/window/MainUnit.h"
#include "support/ConfigHome.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

class AccessSettings : public ConfigHomeTest {
protected:
    void WriteBoot(const QByteArray& text) {
        QDir().mkpath(SettingsFolder());
        QFile f(SettingsFolder() + "/boot.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(AccessSettings, ReadFromTheOptionsSectionWithDefaultsForWhatIsMissingOrWrong) {
    struct TCase {
        const char* Options;
        TAccessOptions Expected;
    };
    const TCase cases[] = {
        {"", {}},
        {"CellMarks=1\n", {true, false, false, TTextSize::Normal}},
        {"SafeColours=1\nReduceMotion=1\nNoticeTextSize=3\n",
         {false, true, true, TTextSize::Largest}},
        {"NoticeTextSize=0\n", {false, false, false, TTextSize::Small}},
        {"NoticeTextSize=4\nCellMarks=yes\n", {}},
        {"NoticeTextSize=-1\n", {}},
    };
    for (const TCase& c : cases) {
        WriteBoot(QByteArray("[Options]\n") + c.Options);
        EXPECT_EQ(ReadAccessOptions(), c.Expected) << c.Options;
        EXPECT_EQ(ReadPlayerSettings().Access, c.Expected) << c.Options;
    }
}

TEST_F(AccessSettings, StoredOptionsReadBackAndKeepTheOtherSettings) {
    WriteBoot("[Options]\nLandingShadow=1\n[Boot]\nPlayerName=Ann\n");
    const TAccessOptions options{true, true, true, TTextSize::Large};
    StoreAccessOptions(options);
    const TMemIniFile ini(SettingsFolder() + "/boot.ini");
    EXPECT_EQ(ini.ReadString("Options", "CellMarks", {}), "1");
    EXPECT_EQ(ini.ReadString("Options", "SafeColours", {}), "1");
    EXPECT_EQ(ini.ReadString("Options", "ReduceMotion", {}), "1");
    EXPECT_EQ(ini.ReadString("Options", "NoticeTextSize", {}), "2");
    EXPECT_EQ(ini.ReadString("Options", "LandingShadow", {}), "1");
    EXPECT_EQ(ini.ReadString("Boot", "PlayerName", {}), "Ann");
    EXPECT_EQ(ReadAccessOptions(), options);
}

using AccessWindow = MainWindowFixture;

// Options stored before start are on at once; each menu item switches its option on the
// playfield and the engine and is remembered.
TEST_F(AccessWindow, StoredOptionsApplyAtStartAndTheMenuSwitchesAndStoresThem) {
    {
        QDir().mkpath(Settings.SettingsFolder());
        QFile f(Settings.SettingsFolder() + "/boot.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Options]\nCellMarks=1\nSafeColours=1\nReduceMotion=1\nNoticeTextSize=3\n");
    }
    Start({});
    TMainPieces& p = Form->Pieces();
    EXPECT_TRUE(p.View.CellMarks());
    EXPECT_TRUE(p.View.SafeColours());
    EXPECT_EQ(p.Game.LastColor, SafeColorCount);
    EXPECT_TRUE(p.Game.ReduceMotion());
    EXPECT_TRUE(Find<QAction>("CellMarksMI")->isChecked());
    EXPECT_TRUE(Find<QAction>("TextLargestMI")->isChecked());
    EXPECT_EQ(Find<QMenu>("AccessMI")->title(), QStringLiteral("Accessibility"));

    // A field with a landed cell of each of the first colours.
    for (int c = 0; c < FieldColumns; ++c)
        p.Game.FieldA[c][FieldRows - 1] = c % SafeColorCount;
    Form->PaintField();
    const QImage marked = p.View.FieldImage().Image().copy();

    Find<QAction>("CellMarksMI")->trigger();
    EXPECT_FALSE(p.View.CellMarks());
    EXPECT_NE(p.View.FieldImage().Image(), marked);
    Find<QAction>("SafeColoursMI")->trigger();
    EXPECT_EQ(p.Game.LastColor, p.View.ColorCount());
    EXPECT_GT(p.Game.LastColor, SafeColorCount);
    Find<QAction>("ReduceMotionMI")->trigger();
    EXPECT_FALSE(p.Game.ReduceMotion());
    Find<QAction>("TextSmallMI")->trigger();
    EXPECT_EQ(ReadAccessOptions(), (TAccessOptions{false, false, false, TTextSize::Small}));
}

// The text size is the clock's too: the clock's font follows each step from the menu, over
// the theme's size, and a new theme keeps the step.
TEST_F(AccessWindow, TheClockFollowsTheTextSize) {
    Start({});
    TMainPieces& p = Form->Pieces();
    const int theme = p.Theme.Clock.FontSize;
    EXPECT_EQ(p.View.ClockLook().FontSize, theme) << "normal is the theme's size";
    const struct {
        const char* Item;
        bool Larger;
    } cases[] = {{"TextLargestMI", true}, {"TextSmallMI", false}, {"TextLargeMI", true}};
    for (const auto& c : cases) {
        Find<QAction>(c.Item)->trigger();
        const int size = p.View.ClockLook().FontSize;
        EXPECT_EQ(size > theme, c.Larger) << c.Item << ": " << size << " against " << theme;
        EXPECT_EQ(size, SizedClockLook(p.Theme.Clock, p.Access->Options().NoticeTextSize).FontSize)
            << c.Item;
    }
    Form->LoadIniFile(Write(QStringLiteral("clock.ini"), "[Clock]\nSize=20\n"));
    EXPECT_EQ(p.View.ClockLook().FontSize,
              SizedClockLook(p.Theme.Clock, TTextSize::Large).FontSize);
    EXPECT_GT(p.View.ClockLook().FontSize, 20);
}

// A picture theme's cells: the safe colours draw them in the theme's cell style, and off again
// the theme's own pictures come back.
TEST_F(AccessWindow, SafeColoursOffBringTheThemesPicturesBack) {
    QImage cell(16, 16, QImage::Format_RGB32);
    cell.fill(QColor(12, 34, 56));
    ASSERT_TRUE(cell.save(Files.Path() + QStringLiteral("/cell.png")));
    const QString theme = Write(QStringLiteral("pictures.ini"),
                                "[Stakkato]\nFigureSize=16\n[Pictures]\nFigure1=cell.png\n"
                                "Figure2=cell.png\n");
    Start({theme});
    TMainPieces& p = Form->Pieces();
    ASSERT_EQ(p.View.Pictures()[0].Pixel(8, 8), RGB(12, 34, 56)) << "the file is the cell";
    const TPictureList own = p.View.Pictures();
    Find<QAction>("SafeColoursMI")->trigger();
    EXPECT_NE(p.View.Pictures()[0].Image(), own[0].Image());
    Find<QAction>("SafeColoursMI")->trigger();
    ASSERT_EQ(p.View.Pictures().size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(p.View.Pictures()[i].Image(), own[i].Image()) << i;
}

// Each step makes the notice larger than the one before, and at the smallest step no row is
// drawn under the floor on screen at any of three scales.
TEST(NoticeTextSize, GrowsByStepAndKeepsTheFloorAtThreeScales) {
    TNoticeLook look;
    look.FontSize = 12;
    const TNotice notice{{QStringLiteral("Game over"), QStringLiteral("Score 1234"),
                          QStringLiteral("Enter: new game")},
                         1};
    const QSize field(10 * 24 + 2, 20 * 24 + 2);
    TThemeValues theme; // the floor follows the smallest caption and the scale
    for (double scale : {0.5, 1.0, 1.5}) {
        const int floor = NoticeFloorPixels(theme, scale);
        int previous = 0;
        for (int step = 0; step < TextSizeCount; ++step) {
            const TNoticeLayout layout = LayoutNotice(
                field, notice, SizedNoticeLook(look, static_cast<TTextSize>(step)), floor);
            ASSERT_FALSE(layout.Rows.isEmpty());
            int smallest = 1 << 20;
            for (const TNoticeRow& row : layout.Rows)
                smallest = std::min(smallest, QFontInfo(row.Font).pixelSize());
            EXPECT_GE(smallest * scale, NoticeScreenFloor - 1e-9) << scale << " step " << step;
            const int body = QFontInfo(layout.Rows.back().Font).pixelSize();
            EXPECT_GE(body, previous) << scale << " step " << step;
            if (step == TextSizeCount - 1) {
                EXPECT_GT(body, floor) << scale;
            }
            previous = body;
        }
    }
}

} // namespace
