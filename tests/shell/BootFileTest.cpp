#include "shell/settings/BootFile.h"
#include "platform/IniFile.h"
#include "shell/settings/Crc32.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/settings/StartFiles.h"
#include "support/ConfigHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <limits>

namespace {

TEST(Crc32, StandardCheckValues) {
    EXPECT_EQ(Crc32("123456789", 9), 0xCBF43926u);
    EXPECT_EQ(Crc32("", 0), 0u);
    EXPECT_EQ(Crc32("a", 1), 0xE8B7BE43u);
    // Continuing over a second piece equals the CRC of the whole.
    EXPECT_EQ(Crc32("6789", 4, Crc32("12345", 5)), 0xCBF43926u);
}

TEST(ScoreRecord, RoundTrip) {
    const int scores[] = {0,
                          1,
                          -1,
                          500,
                          4999,
                          5000,
                          123456789,
                          999999999,
                          std::numeric_limits<int>::max(),
                          std::numeric_limits<int>::min()};
    for (int score : scores)
        EXPECT_EQ(Int64ToScore(ScoreToInt64(score), -42), score) << score;
    // Records of different scores differ.
    EXPECT_NE(ScoreToInt64(1000), ScoreToInt64(1001));
}

TEST(ScoreRecord, AnyChangedDigitFailsTheCheck) {
    for (int score : {0, 777, 5001, 123456789}) {
        const QString record = QString::number(ScoreToInt64(score));
        for (qsizetype pos = 0; pos < record.size(); ++pos) {
            if (!record[pos].isDigit())
                continue;
            for (char digit = '0'; digit <= '9'; ++digit) {
                if (record[pos] == QLatin1Char(digit))
                    continue;
                QString changed = record;
                changed[pos] = QLatin1Char(digit);
                qint64 value = 0;
                if (!TMemIniFile::ParseInt64(changed, value))
                    continue; // out of range: not a record at all, which reads as missing
                EXPECT_EQ(Int64ToScore(value, -42), -42)
                    << record.toStdString() << " -> " << changed.toStdString();
            }
        }
    }
    EXPECT_EQ(Int64ToScore(0, -42), -42);
}

class BootFileTest : public ConfigHomeTest {
protected:
    QString BootPath() const { return SettingsFolder() + "/boot.ini"; }
    void WriteBoot(const QByteArray& text) const {
        QDir().mkpath(SettingsFolder());
        QFile f(BootPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QString Stored(const QString& key) const {
        return TMemIniFile(BootPath()).ReadString("Boot", key, "<missing>");
    }
};

TEST_F(BootFileTest, PlaceFollowsTheConfigurationFolder) {
    EXPECT_EQ(GetBootFile(false), BootPath());
    EXPECT_FALSE(QFileInfo::exists(SettingsFolder()));
    EXPECT_EQ(GetBootFile(true), BootPath());
    EXPECT_TRUE(QFileInfo(SettingsFolder()).isDir());
    EXPECT_FALSE(QFileInfo::exists(BootPath())); // only the folder is made
}

TEST_F(BootFileTest, RelativeConfigurationFolderIsNotUsed) {
    qputenv("XDG_CONFIG_HOME", "relative/config");
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(HomePath()));
    EXPECT_TRUE(GetBootFile(true).isEmpty());
    int oldScore = 0;
    SaveHighScore(0, 700, oldScore);
    StoreLanguage("x.ini");
    const bool exists = QFileInfo::exists(HomePath() + "/relative");
    QDir::setCurrent(cwd);
    EXPECT_FALSE(exists); // nothing lands below the working folder
}

TEST_F(BootFileTest, ReadingWithoutAFileGivesDefaultsAndCreatesNothing) {
    const TBootSettings boot = ReadBootFile();
    EXPECT_FALSE(boot.Exists);
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ(boot.HighScoreA[t], HighScoreFloorA[t]);
    EXPECT_TRUE(boot.Tools);
    EXPECT_TRUE(boot.Theme.isEmpty());
    EXPECT_TRUE(boot.Language.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(SettingsFolder()));
}

TEST_F(BootFileTest, StoredHighScoresAreCheckedAndClamped) {
    QString changedDigit = QString::number(ScoreToInt64(2000));
    changedDigit[3] = changedDigit[3] == '7' ? '8' : '7';
    struct Case {
        QString record;
        int expected[3];
    } cases[] = {
        {QString::number(ScoreToInt64(7777)), {7777, 7777, 7777}},
        {QString::number(ScoreToInt64(600)), {600, 5000, 1000}}, // below two floors
        {QString::number(ScoreToInt64(-5)), {500, 5000, 1000}},  // negative
        {QString::number(ScoreToInt64(1000000000)), {999999999, 999999999, 999999999}},
        {QString::number(ScoreToInt64(999999999)), {999999999, 999999999, 999999999}},
        {changedDigit, {500, 5000, 1000}},
        {"12abc", {500, 5000, 1000}},
        {"", {500, 5000, 1000}},
        {"99999999999999999999", {500, 5000, 1000}},
    };
    for (const Case& c : cases) {
        const QByteArray r = c.record.toUtf8();
        WriteBoot("[Boot]\nHighScore1=" + r + "\nHighScore2=" + r + "\nHighScore3=" + r + "\n");
        const TBootSettings boot = ReadBootFile();
        EXPECT_TRUE(boot.Exists);
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(boot.HighScoreA[t], c.expected[t]) << c.record.toStdString() << " type " << t;
    }
}

TEST_F(BootFileTest, ReadsThemeLanguageAndTools) {
    WriteBoot("[boot]\ntheme=My Theme.ini\nLANGUAGE=Languages/Deutsch.ini\nTools=0\n");
    const TBootSettings boot = ReadBootFile();
    EXPECT_EQ(boot.Theme, "My Theme.ini");
    EXPECT_EQ(boot.Language, "Languages/Deutsch.ini");
    EXPECT_FALSE(boot.Tools);
}

TEST_F(BootFileTest, AHigherScoreWritesOnlyItsOwnGameType) {
    const QString untouched = QString::number(ScoreToInt64(800));
    WriteBoot("[Boot]\nHighScore1=" + untouched.toUtf8() + "\nTheme=x.ini\n");
    int oldScore = 5000;
    EXPECT_TRUE(SaveHighScore(1, 6000, oldScore));
    EXPECT_EQ(oldScore, 6000);

    const TMemIniFile ini(BootPath());
    EXPECT_EQ(ini.ReadString("Boot", "HighScore1", {}), untouched);
    EXPECT_FALSE(ini.ValueExists("Boot", "HighScore3"));
    EXPECT_EQ(ini.ReadString("Boot", "Theme", {}), "x.ini");
    const TBootSettings boot = ReadBootFile();
    EXPECT_EQ(boot.HighScoreA[1], 6000);
    EXPECT_EQ(boot.HighScoreA[0], 800);
}

TEST_F(BootFileTest, ScoresThatDidNotRiseWriteNothing) {
    int oldScore = 5000;
    EXPECT_FALSE(SaveHighScore(1, 4000, oldScore));
    EXPECT_FALSE(SaveHighScore(1, 5000, oldScore));
    EXPECT_EQ(oldScore, 5000);
    EXPECT_FALSE(QFileInfo::exists(SettingsFolder()));
}

TEST_F(BootFileTest, AFailedWriteIsNotRetriedForTheSameScore) {
    QFile blocker(SettingsFolder()); // a file where the folder should be
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    int oldScore = 500;
    EXPECT_TRUE(SaveHighScore(0, 900, oldScore));
    EXPECT_EQ(oldScore, 900);
    EXPECT_FALSE(SaveHighScore(0, 900, oldScore));
    EXPECT_TRUE(QFileInfo(SettingsFolder()).isFile());
}

TEST_F(BootFileTest, ThemeIsStoredBareOnlyInsideTheSettingsFolder) {
    QDir().mkpath(SettingsFolder());
    QDir().mkpath(HomePath() + "/STAKKATO"); // another folder on a case-sensitive system
    QDir().mkpath(HomePath() + "/themes");
    for (const QString& p : {SettingsFolder() + "/Mine.ini", HomePath() + "/STAKKATO/Other.ini",
                             HomePath() + "/themes/Blue.ini"}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    StoreTheme(SettingsFolder() + "/Mine.ini", false);
    EXPECT_EQ(Stored("Theme"), "Mine.ini");
    EXPECT_EQ(Stored("Tools"), "0");

    StoreTheme(HomePath() + "/themes/Blue.ini", true);
    EXPECT_EQ(Stored("Theme"), HomePath() + "/themes/Blue.ini");
    EXPECT_EQ(Stored("Tools"), "1");

    StoreTheme(HomePath() + "/STAKKATO/Other.ini", true);
    EXPECT_EQ(Stored("Theme"), HomePath() + "/STAKKATO/Other.ini");

    // A relative name is stored as the full path, so it still works from another folder.
    const QString cwd = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(HomePath() + "/themes"));
    StoreTheme("Blue.ini", true);
    QDir::setCurrent(cwd);
    EXPECT_EQ(Stored("Theme"), HomePath() + "/themes/Blue.ini");
}

TEST_F(BootFileTest, LanguageIsStoredAsGivenAndKeepsOtherKeys) {
    WriteBoot("[Boot]\nTheme=Mine.ini\n; mine\n");
    StoreLanguage("Languages/Fran\u00e7ais.ini");
    EXPECT_EQ(Stored("Language"), QStringLiteral("Languages/Fran\u00e7ais.ini"));
    EXPECT_EQ(Stored("Theme"), "Mine.ini");
    QFile f(BootPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(bytes.contains("; mine"));
}

// A settings file that is there but could not be read keeps everything it holds: nothing is
// saved into it, and the player hears of it once, with the file's name.
TEST_F(BootFileTest, AnUnreadableFileIsNeitherOverwrittenNorSilentlyIgnored) {
    QStringList told;
    SetBootReadFailureNotifier([&](const QString& path) { told << path; });
    const QByteArray stored = "[Boot]\nHighScore1=" + QByteArray::number(ScoreToInt64(7777)) +
                              "\nTheme=/themes/mine.ini\n";
    WriteBoot(stored);
    {
        QFile f(BootPath());
        ASSERT_TRUE(f.resize(TMemIniFile::MaxFileSize + 1)); // too large to be read
    }
    const TBootSettings boot = ReadBootFile();
    EXPECT_TRUE(boot.ReadFailed);
    EXPECT_EQ(boot.HighScoreA[0], HighScoreFloorA[0]);

    int oldScore = 500;
    EXPECT_TRUE(SaveHighScore(0, 900, oldScore));
    StoreTheme("/themes/other.ini", false);
    StoreLanguage("/languages/de.ini");

    QFile f(BootPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.size(), TMemIniFile::MaxFileSize + 1);
    EXPECT_EQ(f.read(stored.size()), stored);
    EXPECT_EQ(told, QStringList({BootPath()}));
    SetBootReadFailureNotifier({});
}

// The settings file has the theme files' size limit: one at the limit is read, one larger is
// not parsed at all (the defaults apply) and nothing the program stores writes over it.
TEST_F(BootFileTest, AFileOverTheThemeFileLimitIsNotReadNorWritten) {
    static_assert(MaxSettingsFileSize == MaxThemeFileSize);
    QStringList told;
    SetBootReadFailureNotifier([&](const QString& path) { told << path; });
    const QByteArray stored = "[Boot]\nHighScore1=" + QByteArray::number(ScoreToInt64(7777)) +
                              "\nTools=0\n[Keys]\nDrop=X\n[Options]\nLandingShadow=1\n";
    // A settings file of nothing but section headers, as large as it may be.
    QByteArray headers;
    for (int i = 0; headers.size() < MaxSettingsFileSize - stored.size() - 16; ++i)
        headers += "[S" + QByteArray::number(i) + "]\n";
    const QByteArray atLimit =
        stored + headers + ";" +
        QByteArray(MaxSettingsFileSize - stored.size() - headers.size() - 2, 'x') + "\n";
    ASSERT_EQ(atLimit.size(), MaxSettingsFileSize);
    WriteBoot(atLimit);
    EXPECT_FALSE(ReadBootFile().ReadFailed);
    EXPECT_EQ(ReadBootFile().HighScoreA[0], 7777);
    EXPECT_TRUE(ReadPlayerSettings().LandingShadow);

    const QByteArray over = stored + "x" + atLimit.mid(stored.size());
    WriteBoot(over);
    const TBootSettings boot = ReadBootFile();
    EXPECT_TRUE(boot.ReadFailed);
    EXPECT_EQ(boot.HighScoreA[0], HighScoreFloorA[0]);
    EXPECT_TRUE(boot.Tools);
    const TPlayerSettings player = ReadPlayerSettings();
    EXPECT_FALSE(player.LandingShadow);
    EXPECT_TRUE(player.Keys == TKeyMap());

    int oldScore = 500;
    SaveHighScore(0, 900000, oldScore);
    StoreTheme("/themes/other.ini", true);
    StoreLanguage("/languages/de.ini");
    StoreKeys(TKeyMap());
    StoreLandingShadow(false);
    StorePlayerName("Ann");
    StoreSound(false);
    StoreWindowState({true, false});
    QFile f(BootPath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), over);
    EXPECT_EQ(told, QStringList({BootPath()}));
    SetBootReadFailureNotifier({});
}

// Another running instance, started as a program of its own: it waits for `go` to exist,
// makes its writes and tells how many of its values it found overwritten after writing them.
class TOtherInstance {
public:
    TOtherInstance(const QString& go, const QStringList& writes) {
        FProcess.start(STAKKATO_SETTINGS_WRITER, QStringList{go} + writes);
    }
    bool Started() { return FProcess.waitForStarted(); }
    // The number of lost values, or -1 when the instance failed.
    int Lost() {
        if (!FProcess.waitForFinished(120000) || FProcess.exitCode() != 0)
            return -1;
        const QString out = QString::fromUtf8(FProcess.readAllStandardOutput()).trimmed();
        return out.startsWith("lost ") ? out.mid(5).toInt() : -1;
    }

private:
    QProcess FProcess;
};

// Instance A starts with the stored high score, B raises it to 2100 and ends, then A ends a
// game of 1299: the file keeps 2100. A stored high score is only ever raised.
TEST_F(BootFileTest, AHighScoreStoredByAnotherInstanceIsNeverLowered) {
    int oldScore = ReadBootFile().HighScoreA[0]; // A's start
    ASSERT_EQ(oldScore, 500);
    const QString go = HomePath() + "/go";
    QFile(go).open(QIODevice::WriteOnly);
    TOtherInstance b(go, {"score", "0", "2100", "1"});
    ASSERT_TRUE(b.Started());
    ASSERT_EQ(b.Lost(), 0);
    ASSERT_EQ(ReadBootFile().HighScoreA[0], 2100);

    EXPECT_TRUE(SaveHighScore(0, 1299, oldScore)); // A's score had risen above its own start
    EXPECT_EQ(oldScore, 1299);
    EXPECT_EQ(ReadBootFile().HighScoreA[0], 2100);
    // A higher score than the stored one is still written.
    EXPECT_TRUE(SaveHighScore(0, 2101, oldScore));
    EXPECT_EQ(ReadBootFile().HighScoreA[0], 2101);
}

// Two instances saving at once, one high scores and the other languages, 300 times each:
// each finds its value in the file right after writing it, and the file ends with the last
// of both. Without the lock an instance writes back the other's older value.
TEST_F(BootFileTest, InstancesSavingAtOnceLoseNothing) {
    const QString go = HomePath() + "/go";
    TOtherInstance scores(go, {"score", "0", "1000", "300"});
    TOtherInstance languages(go, {"language", "Languages/L", "300"});
    ASSERT_TRUE(scores.Started());
    ASSERT_TRUE(languages.Started());
    QFile(go).open(QIODevice::WriteOnly);
    EXPECT_EQ(scores.Lost(), 0);
    EXPECT_EQ(languages.Lost(), 0);
    const TBootSettings boot = ReadBootFile();
    EXPECT_EQ(boot.HighScoreA[0], 1299);
    EXPECT_EQ(boot.Language, "Languages/L299");
}

// A theme whose file name holds a line break must be found again at the next start, not
// replaced by the default; names an INI value holds as they are stay byte for byte the same.
TEST_F(BootFileTest, ThemeAndLanguageNamesComeBackAsTheyWere) {
    QDir().mkpath(HomePath() + "/themes");
    QDir().mkpath(SettingsFolder());
    const QString names[] = {
        "two\nlines.ini",    "cr\rlf\r\n.ini",      " leading space.ini", "\"quoted\".ini",
        "back\\slash\n.ini", "\\n not a break.ini", "tab\tinside.ini",    "plain.ini",
    };
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        for (const QString& folder : {HomePath() + "/themes/", SettingsFolder() + "/"}) {
            const QString theme = folder + name;
            QFile file(theme);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.close();
            StoreTheme(theme, true);
            const TBootSettings boot = ReadBootFile();
            const TStartFiles start =
                ChooseStartFiles({}, boot, SettingsFolder(), HomePath() + "/data");
            EXPECT_EQ(QFileInfo(start.Theme).canonicalFilePath(),
                      QFileInfo(theme).canonicalFilePath());
        }
        StoreLanguage("Languages/" + name);
        EXPECT_EQ(ReadBootFile().Language, "Languages/" + name);
    }
    // Ordinary names, with a backslash, quotes or "\n" in them, are stored unchanged.
    for (const QString& plain : {QString("Languages/a\\b \"c\".ini"), QString("x\\n.ini")}) {
        StoreLanguage(plain);
        EXPECT_EQ(Stored("Language"), plain);
    }
    StoreTheme(HomePath() + "/themes/plain.ini", false);
    EXPECT_EQ(Stored("Theme"), HomePath() + "/themes/plain.ini");
}

} // namespace
