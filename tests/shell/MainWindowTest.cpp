// The window as the theme and language files make it, and where its drawing goes.
#include "platform/IniFile.h"
#include "platform/Widgets.h"
#include "shell/settings/BootFile.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TMainWindowTest = MainWindowFixture;

} // namespace

TEST_F(TMainWindowTest, ThemeSetsClientSizeCaptionsAndMenuTexts) {
    const QString theme = Write(QStringLiteral("t.ini"), "[Stakkato]\nFigureSize=20\n"
                                                         "[ButtonStart]\nCaption=Go\n"
                                                         "[TextLines]\nCaption=\n"
                                                         "[PopupMenu]\nPause=Hold\n");
    Start({theme});
    EXPECT_EQ(Form->size(), QSize(20 * 29 + 20, 20 * 22 + 7));
    EXPECT_EQ(Find<TSpeedButton>("StartSB")->text(), QStringLiteral("Go"));
    EXPECT_EQ(Find<TLabel>("LinesTL")->text(), QStringLiteral("Lines")); // empty means the name
    EXPECT_EQ(Find<QAction>("PauseMI")->text(), QStringLiteral("Hold"));
    EXPECT_EQ(Find<QAction>("StartMI")->text(), QStringLiteral("Start"));
    EXPECT_EQ(Form->Pieces().View.Pictures().size(), 24u + 3u);
    EXPECT_EQ(Form->Pieces().View.Pictures()[0].Width(), 20);
    // The theme came from the command line: it is the stored default now.
    const TBootSettings boot = ReadBootFile();
    EXPECT_EQ(boot.Theme, theme);
}

TEST_F(TMainWindowTest, LanguageFileReplacesCaptionsAndIsRemembered) {
    const QString theme = Write(QStringLiteral("t.ini"), "[ButtonStart]\nCaption=Go\n");
    const QString language = Write(QStringLiteral("de.ini"), "[ButtonPause]\nCaption=Halt\n"
                                                             "[TextScore]\nCaption=Punkte\n"
                                                             "[PopupMenu]\nStart=Neu\n");
    Start({theme, language});
    // A language file without a caption sets the name, not the theme's caption.
    EXPECT_EQ(Find<TSpeedButton>("StartSB")->text(), QStringLiteral("Start"));
    EXPECT_EQ(Find<TSpeedButton>("PauseSB")->text(), QStringLiteral("Halt"));
    EXPECT_EQ(Find<TLabel>("ScoreTL")->text(), QStringLiteral("Punkte"));
    EXPECT_EQ(Find<QAction>("StartMI")->text(), QStringLiteral("Neu"));
    EXPECT_EQ(Find<QAction>("PauseMI")->text(), QStringLiteral("Pause"));
    EXPECT_EQ(ReadBootFile().Language, language);
    EXPECT_EQ(Form->Pieces().LangFile, language);
}

TEST_F(TMainWindowTest, PlainModeComposesTheFieldForThePaintHandler) {
    Start({});
    Form->PaintField();
    ASSERT_FALSE(Form->Pieces().View.FieldImage().Empty());
    EXPECT_FALSE(Find<TImage>("ImageBG")->isVisible());
    // The window surface shows the window colour; the field image is composed apart from it.
    const QImage grab = Form->grab().toImage();
    const TAppearance& l = Form->Pieces().Look;
    const QRect field(l.FieldLeft, l.FieldTop, l.FieldWidth, l.FieldHeight);
    EXPECT_EQ(grab.copy(field).convertToFormat(QImage::Format_RGB888),
              Form->Pieces().View.FieldImage().Image().convertToFormat(QImage::Format_RGB888));
}

TEST_F(TMainWindowTest, ClosingSavesARisenHighScoreOnly) {
    Start({});
    Form->Game.Score = 100; // below the floor of 500
    Form->Game.OutStatistics();
    Form->close();
    EXPECT_FALSE(QFile::exists(GetBootFile(false)));

    Start({});
    Form->Game.Score = 777;
    Form->Game.OutStatistics();
    EXPECT_EQ(Find<TLabel>("HighScoreVL")->text(), QStringLiteral("777"));
    Form->close();
    EXPECT_EQ(ReadBootFile().HighScoreA[Form->Game.GameType], 777);
}

// A seed on the command line deals the same game again.
TEST_F(TMainWindowTest, ASeedOnTheCommandLineReplaysTheGame) {
    auto deal = [this](const QStringList& args) {
        Start(args);
        std::vector<int> figures{Form->Game.NumberFigure, Form->Game.NextNumberFigure,
                                 Form->Game.ColorFigure, Form->Game.NextColorFigure};
        for (int i = 0; i < 10; ++i) {
            Form->Game.GetNewFigure();
            figures.push_back(Form->Game.NextNumberFigure);
            figures.push_back(Form->Game.NextColorFigure);
        }
        return figures;
    };
    const std::vector<int> first = deal({QStringLiteral("--seed=31337")});
    EXPECT_EQ(Form->Game.Seed(), 31337u);
    EXPECT_EQ(deal({QStringLiteral("--seed=31337")}), first);
    EXPECT_NE(deal({QStringLiteral("--seed=31338")}), first);
}

// A seed replays the look too: a theme of random colour fields shows the same colours for the
// same seed (screenshots and the window tests compare such windows), other colours for another.
TEST_F(TMainWindowTest, ASeedOnTheCommandLineReplaysTheRandomColours) {
    const QString theme = Write(QStringLiteral("random.ini"), "[Stakkato]\nFigureSize=16\n"
                                                              "[Pictures]\nGenerator=1\n"
                                                              "[Field]\nGenerator=1\n");
    auto look = [this, &theme](const char* seed) {
        Start({QString::fromLatin1(seed), theme});
        return Form->grab().toImage();
    };
    const QImage first = look("--seed=77");
    EXPECT_EQ(look("--seed=77"), first);
    EXPECT_NE(look("--seed=78"), first);
}

// A settings file that cannot be read does not stop the game: the player is told once, in a
// message that does not wait for an answer, and the file is left as it was.
TEST_F(TMainWindowTest, AnUnreadableSettingsFileIsReportedAndKept) {
    const QString boot = GetBootFile(true);
    {
        QFile f(boot);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Boot]\nTheme=/somewhere/mine.ini\n");
        ASSERT_TRUE(f.resize(TMemIniFile::MaxFileSize + 1));
    }
    Start({});
    Form->Game.Score = 900;
    Form->Game.OutStatistics();
    Form->SaveBootFile();
    const QList<QMessageBox*> boxes = Form->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes[0]->isModal());
    EXPECT_TRUE(boxes[0]->isVisible());
    EXPECT_TRUE(boxes[0]->text().contains(boot)) << boxes[0]->text().toStdString();
    Form->close();
    EXPECT_EQ(QFileInfo(boot).size(), TMemIniFile::MaxFileSize + 1);
    EXPECT_EQ(Form->findChildren<QMessageBox*>().size(), 1);
}
