// The timed modes after play: their score table pages (sprints by time, ultra by score, zen
// none), what the game-over notice says, the mode remembered in the settings file and chosen
// in the Mode submenu.
#include "game/Game.h"
#include "platform/IniFile.h"
#include "shell/play/GameNotices.h"
#include "shell/play/ModeMenu.h"
#include "shell/play/ScoreTable.h"
#include "shell/play/ScoreWindow.h"
#include "shell/settings/PlayerSettings.h"
#include "support/ConfigHome.h"
#include "support/FakeHost.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>

namespace {

TScoreEntry Played(TGameMode mode, const QString& name, int score, int timeMs, int gameType = 0) {
    TScoreEntry e;
    e.Name = name;
    e.Score = score;
    e.Lines = 40;
    e.Level = 4;
    e.Date = QStringLiteral("2026-12-15T22:46:37");
    e.GameType = gameType;
    e.Mode = mode;
    e.TimeMs = timeMs;
    return e;
}

QStringList Names(const QList<TScoreEntry>& page) {
    QStringList names;
    for (const TScoreEntry& e : page)
        names << e.Name;
    return names;
}

std::array<QString, NoticeTextCount> EnglishTexts() {
    std::array<QString, NoticeTextCount> texts;
    for (int i = 0; i < NoticeTextCount; ++i)
        texts[i] = QString::fromUtf8(NoticeDefaults[i]);
    return texts;
}

// Why: a sprint is better when faster whatever its score; ultra is ranked by score.
TEST(ModeRanking, SprintsByTimeUltraByScore) {
    QList<TScoreEntry> sprints;
    EXPECT_EQ(InsertScore(sprints, Played(TGameMode::Sprint, "slow", 9000, 90000)), 0);
    EXPECT_EQ(InsertScore(sprints, Played(TGameMode::Sprint, "fast", 100, 60000)), 0);
    EXPECT_EQ(InsertScore(sprints, Played(TGameMode::Sprint, "tie", 5000, 60000)), 1); // below
    EXPECT_EQ(Names(sprints), (QStringList{"fast", "tie", "slow"}));

    QList<TScoreEntry> ultra;
    EXPECT_EQ(InsertScore(ultra, Played(TGameMode::Ultra, "low", 100, 180000)), 0);
    EXPECT_EQ(InsertScore(ultra, Played(TGameMode::Ultra, "high", 900, 180000)), 0);
    EXPECT_EQ(Names(ultra), (QStringList{"high", "low"}));
    EXPECT_FALSE(ModeHasScoreTable(TGameMode::Zen));
}

class ModePagesFile : public ConfigHomeTest {};

// Why: each mode and game type keeps its own page in the file, the classic pages stay as they
// were written, an entry whose time was edited is dropped, and zen enters nothing.
TEST_F(ModePagesFile, EachModeAndGameTypeHasItsPage) {
    const QString path = ScoreFile();
    ASSERT_TRUE(AddScore(path, Played(TGameMode::Classic, "classic", 700, 0)).Stored);
    ASSERT_TRUE(AddScore(path, Played(TGameMode::Sprint, "sprint a", 300, 83450)).Stored);
    const TScoreAdded second = AddScore(path, Played(TGameMode::Sprint, "sprint b", 200, 70000));
    EXPECT_EQ(second.Rank, 0);
    ASSERT_TRUE(AddScore(path, Played(TGameMode::Sprint, "plain", 200, 50000, 1)).Stored);
    ASSERT_TRUE(AddScore(path, Played(TGameMode::Ultra, "ultra", 4321, 180000)).Stored);
    const TScoreAdded zen = AddScore(path, Played(TGameMode::Zen, "zen", 99999, 5000));
    EXPECT_FALSE(zen.Stored);
    EXPECT_EQ(zen.Rank, -1);

    const TScoreTable table = ReadScoreTable(path);
    EXPECT_EQ(Names(table.Pages[0]), QStringList{"classic"});
    EXPECT_EQ(Names(table.SprintPages[0]), (QStringList{"sprint b", "sprint a"}));
    EXPECT_EQ(table.SprintPages[0][1].TimeMs, 83450);
    EXPECT_EQ(Names(table.SprintPages[1]), QStringList{"plain"});
    EXPECT_EQ(Names(table.UltraPages[0]), QStringList{"ultra"});
    EXPECT_EQ(table.UltraPages[0][0].Mode, TGameMode::Ultra);

    TMemIniFile ini(path);
    EXPECT_TRUE(ini.ReadString("Scores1", "Entry1", {}).startsWith("700,"));
    const QString sprint = ini.ReadString("SprintScores1", "Entry2", {});
    EXPECT_TRUE(sprint.startsWith("83450,300,")) << sprint.toStdString();
    // A faster time typed in by hand fails its check.
    ini.WriteString("SprintScores1", "Entry2", QString(sprint).replace("83450,", "1000,"));
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(Names(ReadScoreTable(path).SprintPages[0]), QStringList{"sprint b"});
}

// Why: the player reads the mode's result: a sprint's time and place in one line, ultra's
// end by name, and no "new best" against the classic high score in a timed mode.
TEST(ModeNotices, SpeakTheMode) {
    TGameNotices n;
    n.SetTexts(EnglishTexts());
    n.NewGame(100);
    n.GameEnded(TGameEnd::Finished, 5000, 1, TGameMode::Sprint, 83450);
    EXPECT_EQ(n.Notice().Lines.value(0), "Sprint finished: 1:23.45, 2nd best");
    EXPECT_FALSE(n.NewBest());

    n.NewGame(100);
    n.GameEnded(TGameEnd::TimeUp, 4321, 0, TGameMode::Ultra, 180000);
    const QStringList ultra = n.Notice().Lines;
    EXPECT_EQ(ultra.value(0), "Ultra finished");
    EXPECT_EQ(ultra.value(1), "Score: 4321");
    EXPECT_TRUE(ultra.contains("1st in the table"));

    n.NewGame(100);
    n.GameEnded(TGameEnd::NoRoom, 500, -1, TGameMode::Classic, 0);
    EXPECT_EQ(n.Notice().Lines.value(0), "Game over");
    EXPECT_TRUE(n.NewBest());
}

// Why: the score window must show each mode's pages, a sprint's time where the score stands.
TEST_F(ModePagesFile, TheScoreWindowHasAPagePerModeAndGameType) {
    TScoreTable table;
    table.SprintPages[2] << Played(TGameMode::Sprint, "quick", 10, 61230, 2);
    table.UltraPages[0] << Played(TGameMode::Ultra, "ultra", 777, 180000);
    TScoreWindow window(EnglishTexts(), nullptr);
    window.ShowTable(table, 2, 0, TGameMode::Sprint);
    EXPECT_EQ(window.ModePages()->count(), 3);
    EXPECT_EQ(window.ModePages()->tabText(1), "Sprint (40 rows)");
    EXPECT_EQ(window.ModePages()->currentIndex(), 1);
    QTableWidget* sprint = window.Page(TGameMode::Sprint, 2);
    ASSERT_EQ(sprint->rowCount(), 1);
    EXPECT_EQ(sprint->item(0, 2)->text(), "1:01.23");
    EXPECT_EQ(sprint->horizontalHeaderItem(2)->text(), "Time");
    EXPECT_EQ(window.Page(TGameMode::Ultra, 0)->item(0, 2)->text(), "777");
    EXPECT_EQ(window.Page(TGameMode::Classic, 0)->rowCount(), 0);
}

// Why: the mode is the player's to keep; a word the program does not know plays classic.
TEST_F(ModePagesFile, TheModeIsRememberedAndABadOneIsClassic) {
    TFakeHost host;
    TGame game{host};
    QMenu menu;
    TModeMenu modes(game, menu, nullptr);
    ASSERT_TRUE(modes.Menu());
    modes.Item(TGameMode::Ultra)->trigger();
    EXPECT_EQ(game.NextMode(), TGameMode::Ultra);
    EXPECT_TRUE(modes.Item(TGameMode::Ultra)->isChecked());
    EXPECT_EQ(ReadPlayerSettings().Mode, TGameMode::Ultra);
    EXPECT_EQ(TMemIniFile(SettingsFolder() + "/boot.ini").ReadString("Options", "Mode", {}),
              "Ultra");

    for (const char* bad : {"Marathon", "", "3"}) {
        QFile f(SettingsFolder() + "/boot.ini");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("[Options]\nMode=") + bad + "\n");
        f.close();
        EXPECT_EQ(ReadPlayerSettings().Mode, TGameMode::Classic) << bad;
    }
}

} // namespace

#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

namespace {

struct ModesOnTheWindow : MainWindowFixture {};

// The top rows of the composed field, where the clock goes.
QImage FieldTop(TMainForm& form) {
    const QImage& field = form.Pieces().View.FieldImage().Image();
    return field.copy(0, 0, field.width(), field.height() / 8);
}

// Why: the window must start the mode the settings file remembers, draw its clock on the
// field, and leave the classic field without one.
TEST_F(ModesOnTheWindow, TheRememberedModePlaysWithItsClock) {
    QDir().mkpath(Settings.SettingsFolder());
    QFile f(Settings.SettingsFolder() + "/boot.ini");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Options]\nMode=Sprint\n");
    f.close();
    Start({});
    TMainForm& form = *Form;
    QMenu* modes = form.findChild<QMenu*>("ModeMI");
    ASSERT_TRUE(modes);
    EXPECT_EQ(modes->actions().size(), GameModeCount);
    EXPECT_TRUE(form.findChild<QAction*>("SprintMI")->isChecked());
    form.Game.NewGame();
    EXPECT_EQ(form.Game.Mode(), TGameMode::Sprint);
    for (int i = 0; i < 30; ++i)
        form.Game.ClockTTimer(); // 0.3 s of play
    form.Pieces().View.DrawField();
    const QImage sprint = FieldTop(form);

    form.findChild<QAction*>("ClassicMI")->trigger();
    form.Game.NewGame();
    form.Pieces().View.DrawField();
    EXPECT_NE(FieldTop(form), sprint);
    EXPECT_EQ(ReadPlayerSettings().Mode, TGameMode::Classic);
}

} // namespace
