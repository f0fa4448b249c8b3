// Keeping replays: the newest up to the limit, the score table's for good, files that do not
// read as replays left alone, and a folder that cannot take them costs nothing.
#include "shell/play/ReplayShelf.h"
#include "shell/play/ReplayFile.h"
#include "support/TempFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

constexpr qint64 Jan2027 = 1798761600000; // 2027-01-01T00:00:00Z

// A finished game of `score` that began `minute` minutes into 2027 and lasted a minute.
TReplay Game(int minute, int score, int gameType = 0) {
    TReplay r;
    r.Start.GameType = gameType;
    r.Score = score;
    r.Lines = score / 100;
    r.Level = 1;
    r.End = TGameEnd::NoRoom;
    r.StartedAt = Jan2027 + minute * 60'000;
    r.Inputs.push_back({{TGameInputKind::FallingTick, 0}, 60'000});
    return r;
}

// The table entry that game made as it ended.
TScoreEntry EntryOf(const TReplay& r) {
    TScoreEntry e;
    e.Name = QStringLiteral("Ada");
    e.Score = r.Score;
    e.Lines = r.Lines;
    e.Level = r.Level;
    e.GameType = r.Start.GameType;
    e.Date =
        QDateTime::fromMSecsSinceEpoch(r.StartedAt + r.Duration() + 1500).toString(Qt::ISODate);
    return e;
}

QList<int> ScoresOnShelf(const TReplayShelf& shelf) {
    QList<int> scores;
    for (const TShelvedReplay& s : shelf.Replays())
        scores.push_back(s.Replay.Score);
    return scores;
}

TEST(ReplayShelf, KeepsTheNewestUpToTheLimitAndTheTablesForGood) {
    TTempFolder home;
    TReplayShelf shelf(home.Path() + "/Replays/");
    TScoreTable table;
    table.Pages[0] = {EntryOf(Game(1, 900)), EntryOf(Game(2, 800))};
    table.Pages[1] = {EntryOf(Game(3, 700, 1))};
    for (int minute = 1; minute <= 8; ++minute) {
        const int score = minute <= 3 ? 1000 - minute * 100 : minute;
        const QString path = shelf.Keep(Game(minute, score, minute == 3 ? 1 : 0), table, 3);
        ASSERT_FALSE(path.isEmpty());
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith(
            QDateTime::fromMSecsSinceEpoch(Jan2027 + minute * 60'000)
                .toString("yyyy-MM-dd HH-mm-ss")))
            << path.toStdString();
        EXPECT_TRUE(path.endsWith(QStringLiteral(" score %1.stakkato-replay").arg(score)));
    }
    // The three table games stay; of the five others the three newest.
    EXPECT_EQ(ScoresOnShelf(shelf), (QList<int>{900, 800, 700, 6, 7, 8}));
    // Each entry finds its game; an entry of another result or day finds none.
    const TScoreEntry second = EntryOf(Game(2, 800));
    EXPECT_TRUE(shelf.EntryReplay(second).contains(" score 800."));
    TScoreEntry other = second;
    other.Lines += 1;
    EXPECT_TRUE(shelf.EntryReplay(other).isEmpty());
    other = second;
    other.Date = QDateTime::fromMSecsSinceEpoch(Jan2027 + 86'400'000).toString(Qt::ISODate);
    EXPECT_TRUE(shelf.EntryReplay(other).isEmpty());

    // A limit of 1 keeps the game just stored, whatever its date; the table's stay.
    shelf.Keep(Game(0, 5), table, 1);
    EXPECT_EQ(ScoresOnShelf(shelf), (QList<int>{5, 900, 800, 700}));
}

// Damaged replays, other files and names like ours that do not read are never removed; a table
// that could not be read removes nothing, as it might be the table's games.
TEST(ReplayShelf, FilesThatDoNotReadAsReplaysAreLeftAlone) {
    TTempFolder home;
    const QString folder = home.Path() + "/";
    TReplayShelf shelf(folder);
    QByteArray damaged = EncodeReplay(Game(0, 1));
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 1);
    const QString broken = home.Write("2026-12-31 23-00-00 score 1.stakkato-replay", damaged);
    const QString notes = home.Write("notes.txt", "mine");
    const QString empty = home.Write("2026-12-31 22-00-00 score 2.stakkato-replay", {});
    // A folder and a dangling link under a replay's name cannot be read either.
    const QString folderNamed = folder + "2026-12-31 21-00-00 score 3.stakkato-replay";
    ASSERT_TRUE(QDir().mkpath(folderNamed));
    const QString dangling = folder + "2026-12-31 20-00-00 score 4.stakkato-replay";
    ASSERT_TRUE(QFile::link(folder + "gone", dangling));

    for (int minute = 1; minute <= 4; ++minute)
        ASSERT_FALSE(shelf.Keep(Game(minute, minute * 10), {}, 2).isEmpty());
    EXPECT_EQ(ScoresOnShelf(shelf), (QList<int>{30, 40}));
    for (const QString& path : {broken, notes, empty, folderNamed})
        EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
    EXPECT_TRUE(QFileInfo(dangling).isSymLink());
    EXPECT_EQ(QFile(broken).size(), damaged.size());

    TScoreTable unreadable;
    unreadable.ReadFailed = true;
    shelf.Keep(Game(9, 90), unreadable, 1);
    EXPECT_EQ(ScoresOnShelf(shelf), (QList<int>{30, 40, 90}));
}

// Two games of the same second and score take two names: nothing is overwritten.
TEST(ReplayShelf, TheSameDateAndScoreTakeANewName) {
    TTempFolder home;
    TReplayShelf shelf(home.Path() + "/");
    const QString first = shelf.Keep(Game(1, 50), {}, 10);
    const QString second = shelf.Keep(Game(1, 50), {}, 10);
    EXPECT_NE(first, second);
    EXPECT_EQ(shelf.Replays().size(), 2);
}

TEST(ReplayShelf, AFolderThatCannotTakeThemKeepsNothing) {
    TTempFolder home;
    EXPECT_TRUE(TReplayShelf(QString()).Keep(Game(1, 5), {}, 10).isEmpty());
    const QString file = home.Write("plain-file", "x");
    EXPECT_TRUE(TReplayShelf(file + "/Replays/").Keep(Game(1, 5), {}, 10).isEmpty());
    EXPECT_EQ(QFile(file).size(), 1);
    const QString readOnly = home.Path() + "/ro/";
    ASSERT_TRUE(QDir().mkpath(readOnly));
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (QFile(readOnly + "probe").open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running as a user who may write anywhere";
    EXPECT_TRUE(TReplayShelf(readOnly).Keep(Game(1, 5), {}, 10).isEmpty());
    EXPECT_TRUE(QDir(readOnly).isEmpty());
    QFile::setPermissions(readOnly,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

} // namespace
