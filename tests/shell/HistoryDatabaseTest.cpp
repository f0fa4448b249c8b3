// The history of games in a real SQLite file: the schema and its migration from an older
// version, values kept exactly (also texts that look like SQL), files from outside held to
// the program's ranges, damaged files moved aside, two programs writing at once and programs
// killed while they write.
#include "shell/history/HistoryDatabase.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

THistoryGame SampleGame(int i = 0) {
    THistoryGame g;
    g.When = QDateTime(QDate(2026, 12, 15), QTime(22, 46, 37 + i % 20), Qt::UTC);
    g.DurationMs = 83450 + i;
    g.Mode = TGameMode::Sprint;
    g.GameType = 2;
    g.Person = true;
    g.Figures = false;
    g.Bombs = true;
    g.InitialLevel = 3;
    g.FinalLevel = 7;
    g.Score = 12345 + i;
    g.Lines = 40;
    g.FiguresDropped = 101;
    g.RowsAtOnce = {10, 6, 2, 1, 1};
    g.BombsGained = 4;
    g.BombsExploded = 3;
    g.LivesLost = 2;
    g.Ending = TGameEnd::Finished;
    g.Theme = QStringLiteral("Blue \u00e9t\u00e9.ini");
    g.Replay = QStringLiteral("replays/2026-12-15 22-46.replay");
    return g;
}

// Runs `sql` on the file at `path` through a connection of the test's own.
void RawSql(const QString& path, const QStringList& statements) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "raw");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
    }
    QSqlDatabase::removeDatabase("raw");
}

class HistoryFileTest : public ::testing::Test {
protected:
    TTempFolder Dir;
    QString Path() const { return Dir.FilePath("history.sqlite"); }
};

// Why: every field of a game must come back as it went in, the schema must say its version,
// and a theme name that looks like SQL is only a name (the values are bound).
TEST_F(HistoryFileTest, AGameComesBackAsItWentIn) {
    THistoryDatabase history;
    ASSERT_TRUE(history.Open(Path()));
    EXPECT_EQ(history.HowOpened(), THistoryDatabase::TOpened::Created);
    EXPECT_EQ(history.SchemaVersion(), HistorySchemaVersion);
    const THistoryGame game = SampleGame();
    THistoryGame sql = SampleGame(1);
    sql.Theme = QStringLiteral("x'); DROP TABLE games; --");
    sql.Replay.clear();
    ASSERT_TRUE(history.Add(game));
    ASSERT_TRUE(history.Add(sql));
    history.Close();

    THistoryDatabase again;
    ASSERT_TRUE(again.Open(Path()));
    EXPECT_EQ(again.HowOpened(), THistoryDatabase::TOpened::Opened);
    const QList<THistoryGame> games = again.Games();
    ASSERT_EQ(games.size(), 2);
    EXPECT_EQ(games[0], game);
    EXPECT_EQ(games[1], sql);
}

// Why: a file of the first schema (before replays) must keep its games and take new ones.
TEST_F(HistoryFileTest, AnOlderFileIsMigratedForward) {
    QStringList columns = HistoryColumns();
    columns.removeLast(); // the first schema had no replay column
    QString create = "CREATE TABLE games (id INTEGER PRIMARY KEY";
    for (const QString& c : columns)
        create += ", " + c +
                  (c == "played_at" || c == "mode" || c == "ending" || c == "theme"
                       ? " TEXT NOT NULL"
                       : " INTEGER NOT NULL");
    create += ")";
    RawSql(Path(), {create,
                    "INSERT INTO games (" + columns.join(',') +
                        ") VALUES ('2026-01-02T03:04:05Z', 5000, 'Ultra', 1, 0, 0, 0, 1, 2, "
                        "777, 12, 30, 4, 2, 1, 0, 0, 0, 0, 0, 'TimeUp', 'old.ini')",
                    "PRAGMA user_version=1"});
    THistoryDatabase history;
    ASSERT_TRUE(history.Open(Path()));
    EXPECT_EQ(history.HowOpened(), THistoryDatabase::TOpened::Opened);
    EXPECT_EQ(history.SchemaVersion(), HistorySchemaVersion);
    ASSERT_TRUE(history.Add(SampleGame()));
    const QList<THistoryGame> games = history.Games();
    ASSERT_EQ(games.size(), 2);
    EXPECT_EQ(games[0].Mode, TGameMode::Ultra);
    EXPECT_EQ(games[0].Score, 777);
    EXPECT_EQ(games[0].RowsAtOnce, (std::array<int, MaxRowsAtOnce>{4, 2, 1, 0, 0}));
    EXPECT_EQ(games[0].Ending, TGameEnd::TimeUp);
    EXPECT_EQ(games[0].Replay, QString());
    EXPECT_EQ(games[1], SampleGame());
}

// Why: the file is outside input; values no game of ours can have are held to the ranges.
TEST_F(HistoryFileTest, ValuesFromOutsideAreHeldToTheRanges) {
    {
        THistoryDatabase history;
        ASSERT_TRUE(history.Open(Path()));
    }
    RawSql(Path(), {"INSERT INTO games (" + HistoryColumns().join(',') +
                    ") VALUES ('no date', -5, 'Marathon', 99, 7, 0, 1, 500, -3, -100, "
                    "'many', 1, 1, 1, 1, 1, 1, 1, 1, 1, 'Exploded', 'x', 'r')"});
    THistoryDatabase history;
    ASSERT_TRUE(history.Open(Path()));
    const QList<THistoryGame> games = history.Games();
    ASSERT_EQ(games.size(), 1);
    const THistoryGame& g = games[0];
    EXPECT_FALSE(g.When.isValid());
    EXPECT_EQ(g.DurationMs, 0);
    EXPECT_EQ(g.Mode, TGameMode::Classic);
    EXPECT_EQ(g.GameType, GameTypeCount - 1);
    EXPECT_EQ(g.InitialLevel, MaxLevel);
    EXPECT_EQ(g.FinalLevel, MinLevel);
    EXPECT_EQ(g.Score, 0);
    EXPECT_EQ(g.Lines, 0);
    EXPECT_EQ(g.Ending, TGameEnd::Stopped);
}

// Why: a damaged history must never be deleted nor stop the game: it is moved aside with its
// bytes, the player is told once, and a new history starts.
TEST_F(HistoryFileTest, ADamagedFileIsMovedAsideAndANewOneStarted) {
    // A real history to damage.
    {
        THistoryDatabase history;
        ASSERT_TRUE(history.Open(Path()));
        for (int i = 0; i < 200; ++i)
            ASSERT_TRUE(history.Add(SampleGame(i)));
    }
    QFile real(Path());
    ASSERT_TRUE(real.open(QIODevice::ReadOnly));
    const QByteArray good = real.readAll();
    real.close();
    ASSERT_GT(good.size(), 8192);
    QByteArray badPage = good;
    for (int i = 4096; i < 8192; ++i)
        badPage[i] = char(0x5A); // a page of the table overwritten
    const struct {
        const char* Name;
        QByteArray Bytes;
    } cases[] = {
        {"not a database", QByteArray(5000, 'x')},
        {"a damaged page", badPage},
        {"cut short", good.left(good.size() / 2 + 100)},
        {"a bad header",
         QByteArray("SQLite format 3") + QByteArray(1, '\0') + QByteArray(3000, '\xff')},
    };
    for (const auto& c : cases) {
        QFile::remove(Path());
        QFile::remove(Path() + "-wal");
        QFile::remove(Path() + "-shm");
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.Bytes);
        f.close();
        QStringList told;
        THistoryDatabase history;
        ASSERT_TRUE(history.Open(Path(), [&](const QString& aside) { told << aside; })) << c.Name;
        EXPECT_EQ(history.HowOpened(), THistoryDatabase::TOpened::MovedAside) << c.Name;
        ASSERT_EQ(told.size(), 1) << c.Name;
        QFile aside(told[0]);
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly)) << c.Name;
        EXPECT_EQ(aside.readAll(), c.Bytes) << c.Name;
        aside.close();
        EXPECT_EQ(history.Count(), 0) << c.Name;
        EXPECT_TRUE(history.Add(SampleGame())) << c.Name;
        history.Close();
        QFile::remove(told[0]);
    }
}

// Why: a file far larger than any history is no history of ours: not read, not moved.
TEST_F(HistoryFileTest, AHugeFileIsLeftAlone) {
    {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(MaxHistoryFileSize + 1)); // sparse: no disk is used
    }
    bool told = false;
    THistoryDatabase history;
    EXPECT_FALSE(history.Open(Path(), [&](const QString&) { told = true; }));
    EXPECT_FALSE(told);
    EXPECT_FALSE(history.Add(SampleGame()));
    EXPECT_EQ(QFileInfo(Path()).size(), MaxHistoryFileSize + 1);
}

// Why: two programs running side by side each add their games; the busy timeout and the
// write-ahead log must let every row in.
TEST_F(HistoryFileTest, ThreeProgramsWritingAtOnceLoseNoRow) {
    const QString go = Dir.FilePath("go");
    QProcess first, second;
    first.start(STAKKATO_HISTORY_WRITER, {go, Path(), "first", "150"});
    second.start(STAKKATO_HISTORY_WRITER, {go, Path(), "second", "150"});
    ASSERT_TRUE(first.waitForStarted() && second.waitForStarted());
    THistoryDatabase history;
    ASSERT_TRUE(history.Open(Path()));
    ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly)); // all start now
    int mine = 0;
    for (int i = 0; i < 100; ++i)
        mine += history.Add(SampleGame(i));
    ASSERT_TRUE(first.waitForFinished(60000) && second.waitForFinished(60000));
    EXPECT_EQ(mine, 100);
    EXPECT_TRUE(first.readAllStandardOutput().trimmed().endsWith("wrote 150"));
    EXPECT_TRUE(second.readAllStandardOutput().trimmed().endsWith("wrote 150"));
    EXPECT_EQ(history.Count(), 400);
}

// The last count a writer printed ("wrote N" lines).
int LastWritten(const QByteArray& output) {
    const QList<QByteArray> lines = output.trimmed().split('\n');
    return lines.isEmpty() ? 0 : lines.last().mid(6).toInt();
}

// Why: a program killed while it writes may lose only the game it was writing: the file
// opens as it was (not moved aside), with every game the writer said it wrote, each whole.
TEST_F(HistoryFileTest, KillsLoseAtMostTheGameBeingWritten) {
    const QString go = Dir.FilePath("go");
    ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly));
    int reported = 0;
    for (int round = 0; round < 6; ++round) {
        QProcess writer;
        writer.start(STAKKATO_HISTORY_WRITER, {go, Path(), QStringLiteral("r%1_").arg(round), "0"});
        ASSERT_TRUE(writer.waitForStarted());
        QByteArray output;
        // Killed after a different number of games each round, mid-write most of the time.
        const int before = 3 + round * 7;
        while (LastWritten(output) < before && writer.waitForReadyRead(20000))
            output += writer.readAllStandardOutput();
        ASSERT_GE(LastWritten(output), before) << "the writer wrote nothing";
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(20000));
        output += writer.readAllStandardOutput();
        reported += LastWritten(output);

        bool movedAside = false;
        THistoryDatabase history;
        ASSERT_TRUE(history.Open(Path(), [&](const QString&) { movedAside = true; }));
        EXPECT_FALSE(movedAside) << round;
        const int count = history.Count();
        EXPECT_GE(count, reported) << round;
        EXPECT_LE(count, reported + round + 1) << round; // at most the game being written each
        reported = count;
        for (const THistoryGame& g : history.Games())
            ASSERT_TRUE(g.Theme.startsWith('r') && g.When.isValid() && g.DurationMs >= 1000);
    }
}

} // namespace
