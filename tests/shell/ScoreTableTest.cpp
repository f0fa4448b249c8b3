// The score table: its ranking, the file beside the settings file, damaged files and two
// running instances adding at once.
#include "shell/play/ScoreTable.h"
#include "platform/IniFile.h"
#include "shell/settings/BootFile.h"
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

// An entry line with its check value over the name as given: what someone who knows the check
// could put into the file by hand.
QByteArray EntryLine(const TScoreEntry& e) {
    return ScoreEntryText(e).toUtf8();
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
        GetBootFile(true); // makes the settings folder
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

// Entries with a valid check value but a name the program would never write (made by hand, or
// by another program) are held to the writer's rule when read: at most 40 characters, one line,
// printable, no bidirectional controls that would turn the table's text around. Names the
// program wrote read back unchanged, and adding a score writes the cleaned names with their
// own check values.
TEST_F(ScoreFileTest, HandMadeNamesAreHeldToTheWritersRule) {
    const QString marks(100000, QChar(0x0301)); // combining acute accents
    const struct {
        const char* Case;
        QString Name;
        QString Read;
    } cases[] = {
        {"as the program writes it", QStringLiteral("Zoë, the 2nd"),
         QStringLiteral("Zoë, the 2nd")},
        {"100,000 combining marks", "A" + marks, "A" + marks.left(MaxPlayerNameLength - 1)},
        {"a right-to-left override", QStringLiteral("Eve\u202Elam"), QStringLiteral("Eve lam")},
        {"bidirectional isolates and marks", QStringLiteral("\u2067Bob\u2069\u200F!"),
         QStringLiteral("Bob !")},
        {"tabs and runs of spaces", QStringLiteral("Ann\t\v  Lee\u2028x"),
         QStringLiteral("Ann Lee x")},
        {"a very long plain name", QString(5000, QLatin1Char('x')),
         QString(MaxPlayerNameLength, QLatin1Char('x'))},
    };
    QByteArray file = "\xEF\xBB\xBF[Scores1]\n";
    for (int i = 0; i < int(std::size(cases)); ++i)
        file += "Entry" + QByteArray::number(i + 1) + "=" +
                EntryLine(Entry(cases[i].Name, 1000 - i)) + "\n";
    Write(file);
    ASSERT_LT(file.size(), MaxSettingsFileSize); // refused otherwise, not read
    const QList<TScoreEntry> page = ReadScoreTable(Path()).Pages[0];
    ASSERT_EQ(page.size(), int(std::size(cases)));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        SCOPED_TRACE(cases[i].Case);
        EXPECT_EQ(page[i].Name, cases[i].Read);
        EXPECT_EQ(page[i].Name, CleanPlayerName(cases[i].Name)); // the writer's rule itself
        EXPECT_EQ(page[i].Score, 1000 - i);
    }

    // Written back with the cleaned names, every entry passes its check again.
    ASSERT_TRUE(AddScore(Path(), Entry("Dan", 10)).Stored);
    const QList<TScoreEntry> again = ReadScoreTable(Path()).Pages[0];
    ASSERT_EQ(again.size(), page.size() + 1);
    for (int i = 0; i < page.size(); ++i)
        EXPECT_EQ(again[i], page[i]) << cases[i].Case;
    EXPECT_LT(QFile(Path()).size(), 2000);
}

// The score file is read only up to the settings file's limit: a larger one is not parsed,
// counts as unreadable and is left as it is.
TEST_F(ScoreFileTest, AFileOverTheSettingsLimitIsNotReadNorWritten) {
    QByteArray file = "\xEF\xBB\xBF[Scores1]\nEntry1=" + EntryLine(Entry("Ann", 1500)) + "\n";
    const QByteArray pad = ";" + QByteArray(MaxSettingsFileSize - file.size() - 2, 'x') + "\n";
    Write(file + pad);
    ASSERT_EQ(QFile(Path()).size(), MaxSettingsFileSize);
    EXPECT_EQ(Names(ReadScoreTable(Path()).Pages[0]), QStringList{"Ann"}); // at the limit: read

    Write(file + "x" + pad);
    EXPECT_TRUE(ReadScoreTable(Path()).ReadFailed);
    EXPECT_TRUE(ReadScoreTable(Path()).Pages[0].isEmpty());
    const TScoreAdded added = AddScore(Path(), Entry("Bob", 9000));
    EXPECT_FALSE(added.Stored);
    EXPECT_TRUE(added.Table.ReadFailed);
    EXPECT_EQ(Bytes(), file + "x" + pad);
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

// The one rule for names, code point by code point: letters beyond the basic plane stay whole,
// a name never ends in a space or is cut inside a character, and the rule holds whatever the
// length of what it is given.
TEST(ScoreName, TheRuleKeepsOneLineOfPrintableCharacters) {
    const QString emoji = QStringLiteral("\U0001F600");
    const struct {
        QString Name;
        QString Clean;
    } cases[] = {
        {QStringLiteral("Ann"), QStringLiteral("Ann")},
        {QStringLiteral("Eve\n[Scores2]\r\nEntry1=x\t!"),
         QStringLiteral("Eve [Scores2] Entry1=x !")},
        {QStringLiteral("\u202DLi\u202C"), QStringLiteral("Li")},
        {QStringLiteral("a\u00A0\u2003b"), QStringLiteral("a b")},
        {"Tom " + emoji, "Tom " + emoji},
        {QString(40, emoji[0]) + "x", QStringLiteral("x")}, // lone surrogates are no characters
        {QString(39, QLatin1Char('a')) + " b", QString(39, QLatin1Char('a'))},
        {QString(38, QLatin1Char('a')) + " " + emoji + emoji,
         QString(38, QLatin1Char('a')) + " " + emoji},
        {QString(), QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CleanPlayerName(c.Name), c.Clean) << c.Name.toStdString();
}

// The name offered by default is never empty on an account with a login.
TEST(ScoreName, TheDefaultNameIsTheUsersNameOrLogin) {
    const QString name = DefaultPlayerName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QLatin1Char('\n')));
}

} // namespace
