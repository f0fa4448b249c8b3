// What the history is used for: every finished game written by the recorder from what play
// reports, the statistics asked of a known history, and the CSV export.
#include "game/Game.h"
#include "shell/history/HistoryCsv.h"
#include "shell/history/HistoryDatabase.h"
#include "shell/history/HistoryRecorder.h"
#include "shell/history/HistoryStats.h"
#include "shell/history/HistoryStore.h"
#include "support/FakeHost.h"
#include "support/TempFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace {

struct Recording : GameFixture {
    TTempFolder Dir;
    THistoryStore Store{Dir.FilePath("history.sqlite")};
    THistoryRecorder Recorder{Game, Store};

    Recording() {
        Recorder.SetTheme(QStringLiteral("Blue.ini"));
        Recorder.ReplayFile = [] { return QStringLiteral("2027-01-03 19-30.replay"); };
    }
    // Fills the bottom `rows` rows but their last cell and drops a bar into the gaps.
    void ClearRows(int rows) {
        for (int r = FieldRows - rows; r < FieldRows; ++r)
            for (int c = 0; c < FieldColumns - 1; ++c)
                Game.FieldA[c][r] = 0;
        TCellList bar;
        for (int i = 0; i < rows; ++i)
            bar.push_back({FieldColumns - 1, EntryRows + i});
        SetFigure(bar);
        Game.Bomb = 0;
        Game.FallingNow();
    }
    void TopOut() {
        for (int r = EntryRows; r < FieldRows; ++r)
            Game.FieldA[4][r] = 0;
        SetFigure({{4, EntryRows - 1}});
        Game.Bomb = 0;
        Game.FallingTTimer();
    }
    QList<THistoryGame> Games() {
        QCoreApplication::processEvents(); // the write after the step that ended the game
        return Store.Database() ? Store.Database()->Games() : QList<THistoryGame>();
    }
};

// Why: the row must hold what the game was: its switches, levels, numbers, the rows cleared
// at once, how it ended, the theme and the replay the caller named.
TEST_F(Recording, AFinishedGameIsWrittenWithWhatPlayReported) {
    Start(false, false, false, 2);
    ClearRows(1);
    ClearRows(2);
    const int score = Game.Score;
    TopOut();
    ASSERT_FALSE(Game.BeginGame);
    const QList<THistoryGame> games = Games();
    ASSERT_EQ(games.size(), 1);
    const THistoryGame& g = games[0];
    EXPECT_EQ(g.Mode, TGameMode::Classic);
    EXPECT_EQ(g.GameType, 2);
    EXPECT_FALSE(g.Person || g.Figures || g.Bombs);
    EXPECT_EQ(g.InitialLevel, 2);
    EXPECT_EQ(g.FinalLevel, 2);
    EXPECT_EQ(g.Score, score + 1); // the element that found no room still counts its point
    EXPECT_EQ(g.Lines, 3);
    EXPECT_EQ(g.FiguresDropped, 2); // the figure that found no room never landed in play
    EXPECT_EQ(g.RowsAtOnce, (std::array<int, MaxRowsAtOnce>{1, 1, 0, 0, 0}));
    EXPECT_EQ(g.Ending, TGameEnd::NoRoom);
    EXPECT_EQ(g.Theme, "Blue.ini");
    EXPECT_EQ(g.Replay, "2027-01-03 19-30.replay");
    EXPECT_LE(qAbs(g.When.secsTo(QDateTime::currentDateTimeUtc())), 60);
}

// Why: a new game started at once after the end must not take the ended game's row away, nor
// give it the new game's numbers; a game only started is no row.
TEST_F(Recording, ANewGameAtOnceKeepsTheEndedOne) {
    Start(false);
    ClearRows(1);
    const int score = Game.Score;
    TopOut();
    Game.NewGame(); // before the event loop ran
    const QList<THistoryGame> games = Games();
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games[0].Score, score);
    EXPECT_EQ(games[0].Lines, 1);
}

THistoryGame Played(const QString& when, TGameMode mode, int gameType, int score, int lines, int ms,
                    TGameEnd end) {
    THistoryGame g;
    g.When = QDateTime::fromString(when, Qt::ISODate);
    g.Mode = mode;
    g.GameType = gameType;
    g.Score = score;
    g.Lines = lines;
    g.FiguresDropped = lines * 3;
    g.DurationMs = ms;
    g.Ending = end;
    g.RowsAtOnce = {lines % 4, 1, 0, 0, lines > 20 ? 1 : 0};
    g.BombsGained = 2;
    g.BombsExploded = 1;
    g.Theme = QStringLiteral("t.ini");
    return g;
}

class KnownHistory : public ::testing::Test {
protected:
    TTempFolder Dir;
    THistoryDatabase History;
    const QDateTime Now = QDateTime::fromString("2027-01-03T12:00:00Z", Qt::ISODate);

    void SetUp() override {
        ASSERT_TRUE(History.Open(Dir.FilePath("history.sqlite")));
        const THistoryGame games[] = {
            Played("2026-11-01T10:00:00Z", TGameMode::Classic, 0, 500, 10, 120000,
                   TGameEnd::NoRoom),
            Played("2026-12-30T10:00:00Z", TGameMode::Sprint, 0, 900, 40, 80000,
                   TGameEnd::Finished),
            Played("2026-12-31T10:00:00Z", TGameMode::Sprint, 1, 300, 12, 30000, TGameEnd::NoRoom),
            Played("2027-01-01T10:00:00Z", TGameMode::Classic, 1, 200, 6, 60000, TGameEnd::Crushed),
            Played("2027-01-02T10:00:00Z", TGameMode::Sprint, 0, 950, 40, 70000,
                   TGameEnd::Finished),
            Played("2027-01-03T10:00:00Z", TGameMode::Ultra, 2, 1200, 30, 180000, TGameEnd::TimeUp),
        };
        for (const THistoryGame& g : games)
            ASSERT_TRUE(History.Add(g));
    }
    THistoryStats Stats(std::optional<TGameMode> mode, std::optional<int> type, int days) {
        return QueryHistoryStats(History, {mode, type, days, Now});
    }
};

// Why: the charts and totals must show exactly the games the filters choose, in time order.
TEST_F(KnownHistory, TheFiltersChooseTheGames) {
    const THistoryStats all = Stats({}, {}, 0);
    EXPECT_EQ(all.Games, 6);
    EXPECT_EQ(all.PlayMs, 540000);
    EXPECT_EQ(all.Rows, 138);
    EXPECT_EQ(all.BombsGained, 12);
    EXPECT_EQ(all.BombsExploded, 6);
    ASSERT_EQ(all.BestScore.size(), 6);
    const double best[] = {500, 900, 900, 900, 950, 1200};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(all.BestScore[i], QPointF(i + 1, best[i])) << i;
    }
    EXPECT_EQ(all.Score[2], QPointF(3, 300));
    EXPECT_DOUBLE_EQ(all.LinesPerMinute[0].y(), 5.0);                 // 10 lines in 2 minutes
    EXPECT_DOUBLE_EQ(all.FiguresPerMinute[3].y(), 18.0);              // 18 figures in a minute
    EXPECT_EQ(all.SprintSeconds, (QList<QPointF>{{1, 80}, {2, 70}})); // finished ones only
    EXPECT_EQ(all.Endings.at(TGameEnd::NoRoom), 2);
    EXPECT_EQ(all.Endings.at(TGameEnd::Finished), 2);
    EXPECT_EQ(all.Endings.at(TGameEnd::TimeUp), 1);
    EXPECT_EQ(all.RowsAtOnce,
              (std::array<qint64, MaxRowsAtOnce>{2 + 0 + 0 + 2 + 0 + 2, 6, 0, 0, 3}));

    EXPECT_EQ(Stats(TGameMode::Sprint, {}, 0).Games, 3);
    EXPECT_EQ(Stats(TGameMode::Sprint, 0, 0).Games, 2);
    EXPECT_EQ(Stats({}, 1, 0).Games, 2);
    EXPECT_EQ(Stats({}, {}, 7).Games, 5);  // since 2026-12-27
    EXPECT_EQ(Stats({}, {}, 2).Games, 2);  // since 2027-01-01 12:00
    EXPECT_EQ(Stats({}, {}, 30).Games, 5); // the November game is older
    EXPECT_EQ(Stats(TGameMode::Zen, {}, 0).Games, 0);
    EXPECT_TRUE(Stats(TGameMode::Zen, {}, 0).Score.isEmpty());
}

// Why: the export must hold every row under a header, dates in ISO 8601, and texts a
// spreadsheet reads back as they were (commas, quotes and line breaks quoted).
TEST_F(KnownHistory, TheExportHoldsEveryRow) {
    THistoryGame odd =
        Played("2027-01-03T11:00:00Z", TGameMode::Zen, 1, 7, 1, 1000, TGameEnd::Stopped);
    odd.Theme = QStringLiteral("My \"best\", theme\n\u00e9t\u00e9.ini");
    ASSERT_TRUE(History.Add(odd));
    const QString path = Dir.FilePath("history.csv");
    ASSERT_TRUE(ExportHistoryCsv(History, path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray csv = f.readAll();
    const QList<QByteArray> lines = csv.split('\n');
    EXPECT_EQ(lines[0], HistoryColumns().join(',').toUtf8() + "\r");
    EXPECT_TRUE(lines[0].startsWith("played_at,duration_ms,mode,game_type,"));
    EXPECT_EQ(lines[1], "2026-11-01T10:00:00Z,120000,Classic,0,0,0,0,1,1,500,10,30,2,1,0,0,0,2,"
                        "1,0,NoRoom,t.ini,\r");
    EXPECT_TRUE(csv.contains("2027-01-03T11:00:00Z,1000,Zen,1,0,0,0,1,1,7,1,3,1,1,0,0,0,2,1,0,"
                             "Stopped,\"My \"\"best\"\", theme\n\xc3\xa9t\xc3\xa9.ini\",\r\n"));
    EXPECT_EQ(csv.count("\r\n"), 8); // the header and seven games
    EXPECT_FALSE(ExportHistoryCsv(History, Dir.FilePath("no folder/history.csv")));
    EXPECT_FALSE(QFileInfo::exists(Dir.FilePath("no folder")));
}

} // namespace
