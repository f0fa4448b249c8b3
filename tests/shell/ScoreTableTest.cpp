// The score table: its ranking, the file beside the settings file, damaged files and two
// running instances adding at once.
#include "shell/ScoreTable.h"
#include "platform/IniFile.h"
#include "support/ConfigHome.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace {

TScoreEntry Entry(const QString& name, int score, int gameType = 0) {
    TScoreEntry e;
    e.Name = name;
    e.Score = score;
    e.Lines = score / 100;
    e.Level = 3;
    e.Date = QStringLiteral("2026-12-15T22:46:37");
    e.GameType = gameType;
    return e;
}

QStringList Names(const QList<TScoreEntry>& page) {
    QStringList names;
    for (const TScoreEntry& e : page)
        names << e.Name;
    return names;
}

// Ranking: the best first; an equal score goes below the one already there (the older game
// keeps its place); a full page takes only a score above its tenth.
TEST(ScoreRanking, TiesKeepTheOlderGameAboveAndAFullPageTakesOnlyBetterScores) {
    QList<TScoreEntry> page;
    EXPECT_EQ(InsertScore(page, Entry("a", 300)), 0);
    EXPECT_EQ(InsertScore(page, Entry("b", 500)), 0);
    EXPECT_EQ(InsertScore(page, Entry("c", 300)), 2); // tie: below "a"
    EXPECT_EQ(InsertScore(page, Entry("d", 400)), 1);
    EXPECT_EQ(Names(page), (QStringList{"b", "d", "a", "c"}));

    for (int i = 0; i < 6; ++i)
        InsertScore(page, Entry(QStringLiteral("low%1").arg(i), 100));
    ASSERT_EQ(page.size(), ScoreTableSize);
    EXPECT_EQ(ScoreRank(page, 100), -1); // equal to the tenth: does not enter
    EXPECT_EQ(InsertScore(page, Entry("x", 100)), -1);
    EXPECT_EQ(page.size(), ScoreTableSize);
    EXPECT_EQ(InsertScore(page, Entry("y", 101)), 4);
    EXPECT_EQ(page.size(), ScoreTableSize);
    EXPECT_EQ(page.last().Name, "low4"); // the last of the equal ones fell out
    EXPECT_EQ(ScoreRank({}, 0), 0);
}

class ScoreFileTest : public ConfigHomeTest {
protected:
    QString Path() const { return ScoreFile(); }
    QByteArray Bytes() const {
        QFile f(Path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void Write(const QByteArray& bytes) const {
        QFile f(Path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
};

// The table is kept beside the settings file, in UTF-8 with a byte-order mark, one page per
// game type, and reads back as it was written (names with commas and non-Latin letters too).
TEST_F(ScoreFileTest, EntriesRoundTripPerGameTypeInUtf8WithAMark) {
    EXPECT_EQ(Path(), SettingsFolder() + "/scores.ini");
    const TScoreAdded first = AddScore(Path(), Entry(QStringLiteral("Zoë, the 2nd"), 1200, 0));
    EXPECT_TRUE(first.Stored);
    EXPECT_EQ(first.Rank, 0);
    EXPECT_EQ(AddScore(Path(), Entry("Ann", 1500, 0)).Rank, 0);
    EXPECT_EQ(AddScore(Path(), Entry(QStringLiteral("Юля"), 90, 2)).Rank, 0);
    const TScoreAdded last = AddScore(Path(), Entry("Bob", 1000, 0));
    EXPECT_EQ(last.Rank, 2);

    EXPECT_TRUE(Bytes().startsWith("\xEF\xBB\xBF"));
    const TScoreTable table = ReadScoreTable(Path());
    EXPECT_FALSE(table.ReadFailed);
    ASSERT_EQ(table.Pages[0].size(), 3);
    EXPECT_EQ(table.Pages[0][1], Entry(QStringLiteral("Zoë, the 2nd"), 1200, 0));
    EXPECT_EQ(Names(table.Pages[0]), (QStringList{"Ann", QStringLiteral("Zoë, the 2nd"), "Bob"}));
    EXPECT_TRUE(table.Pages[1].isEmpty());
    EXPECT_EQ(Names(table.Pages[2]), (QStringList{QStringLiteral("Юля")}));
    for (int t = 0; t < GameTypeCount; ++t)
        EXPECT_EQ(table.Pages[t], last.Table.Pages[t]) << t;
}

// A name cannot break the file: line breaks and control characters become spaces, and the
// entry still passes its check when read back.
TEST_F(ScoreFileTest, ANameWithLineBreaksStaysOneEntry) {
    ASSERT_TRUE(AddScore(Path(), Entry("Eve\n[Scores2]\nEntry1=x\t!", 700)).Stored);
    const TScoreTable table = ReadScoreTable(Path());
    ASSERT_EQ(table.Pages[0].size(), 1);
    EXPECT_EQ(table.Pages[0][0].Name, "Eve [Scores2] Entry1=x !");
    EXPECT_TRUE(table.Pages[1].isEmpty());
}

// An entry changed by hand fails its check and is dropped; so is one with a broken date or an
// impossible level. The others stay.
TEST_F(ScoreFileTest, EditedOrBrokenEntriesAreDropped) {
    ASSERT_TRUE(AddScore(Path(), Entry("Ann", 1500)).Stored);
    ASSERT_TRUE(AddScore(Path(), Entry("Bob", 1000)).Stored);
    QByteArray bytes = Bytes();
    const struct {
        const char* From;
        const char* To;
    } edits[] = {{"1500,", "9500,"}, {",Bob", ",Rob"}};
    for (const auto& edit : edits) {
        QByteArray changed = bytes;
        changed.replace(edit.From, edit.To);
        Write(changed);
        EXPECT_EQ(ReadScoreTable(Path()).Pages[0].size(), 1) << edit.From;
    }
    Write("[Scores1]\nEntry1=garbage\nEntry2=5,1,99,2026-01-01T00:00:00,00000000,x\n"
          "Entry3=5,1,3,not a date,00000000,x\n");
    EXPECT_TRUE(ReadScoreTable(Path()).Pages[0].isEmpty());
    EXPECT_FALSE(ReadScoreTable(Path()).ReadFailed);
}

// A score file that is there but cannot be read is left whole: adding reports the failure and
// writes nothing.
TEST_F(ScoreFileTest, AnUnreadableFileIsNeverRewritten) {
    ASSERT_TRUE(AddScore(Path(), Entry("Ann", 1500)).Stored);
    {
        QFile f(Path());
        ASSERT_TRUE(f.resize(TMemIniFile::MaxFileSize + 1)); // too large to be read
    }
    EXPECT_TRUE(ReadScoreTable(Path()).ReadFailed);
    const TScoreAdded added = AddScore(Path(), Entry("Bob", 9000));
    EXPECT_FALSE(added.Stored);
    EXPECT_EQ(added.Rank, -1);
    EXPECT_TRUE(added.Table.ReadFailed);
    EXPECT_EQ(QFile(Path()).size(), TMemIniFile::MaxFileSize + 1);
}

// Two running instances adding entries at once: each re-reads the file under its lock, so no
// entry of either is lost. Both write five, so the page of ten must hold all of them.
TEST_F(ScoreFileTest, TwoInstancesAddingAtOnceLoseNoEntry) {
    ASSERT_TRUE(QDir().mkpath(SettingsFolder()));
    const QString go = SettingsFolder() + "/go";
    QProcess other;
    other.start(STAKKATO_SCORE_WRITER, {go, Path(), "other", "3000", "5"});
    ASSERT_TRUE(other.waitForStarted());
    ASSERT_TRUE(QFile(go).open(QIODevice::WriteOnly)); // both start now
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(AddScore(Path(), Entry(QStringLiteral("mine%1").arg(i), 3000 + i)).Stored);
    ASSERT_TRUE(other.waitForFinished(30000));
    EXPECT_EQ(other.readAllStandardOutput().trimmed(), "stored 5");
    const QList<TScoreEntry> page = ReadScoreTable(Path()).Pages[0];
    EXPECT_EQ(page.size(), 10);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Names(page).contains(QStringLiteral("mine%1").arg(i))) << i;
        EXPECT_TRUE(Names(page).contains(QStringLiteral("other%1").arg(i))) << i;
    }
}

// The name offered by default is never empty on an account with a login.
TEST(ScoreName, TheDefaultNameIsTheUsersNameOrLogin) {
    const QString name = DefaultPlayerName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QLatin1Char('\n')));
}

} // namespace
