// What the notices say, and which sound each report makes: the words and sounds the player
// gets are chosen here, apart from the window.
#include "shell/play/GameNotices.h"
#include "platform/TimerClock.h"
#include "shell/play/GameSounds.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

TGameNotices::TTexts EnglishTexts() {
    TGameNotices::TTexts texts;
    for (int i = 0; i < NoticeTextCount; ++i)
        texts[i] = QString::fromUtf8(NoticeDefaults[i]);
    return texts;
}

// The place reads an ordinal from the language's list, and still names the place when a
// translation dropped its place holder.
TEST(GameNotices, ThePlaceIsNamedByTheLanguagesOrdinals) {
    TGameNotices n;
    n.SetTexts(EnglishTexts());
    const struct {
        int Rank;
        const char* Text;
    } cases[] = {{-1, ""},
                 {0, "1st in the table"},
                 {1, "2nd in the table"},
                 {2, "3rd in the table"},
                 {9, "10th in the table"}};
    for (const auto& c : cases)
        EXPECT_EQ(n.RankText(c.Rank), QString::fromUtf8(c.Text)) << c.Rank;

    TGameNotices::TTexts texts = EnglishTexts();
    texts[ntRank] = QStringLiteral("Platz");
    texts[ntOrdinals] = QStringLiteral("1,2");
    n.SetTexts(texts);
    EXPECT_EQ(n.RankText(1), "2 Platz");
    EXPECT_EQ(n.RankText(4), "5 Platz"); // past the list: the number
}

// "New best!" only for a score above the High score the panel showed when the game began,
// whatever the place in the table; otherwise the place, and nothing outside the table. The
// notice and the panel never disagree.
TEST(GameNotices, NewBestOnlyAboveTheShownHighScore) {
    const char* const places[] = {"1st in the table", "2nd in the table", "3rd in the table",
                                  "4th in the table", "5th in the table", "6th in the table",
                                  "7th in the table", "8th in the table", "9th in the table",
                                  "10th in the table"};
    const int shown = 1000;
    for (int rank = -1; rank < 10; ++rank) {
        const QString place = rank < 0 ? QString() : QString::fromLatin1(places[rank]);
        const struct {
            int Score;
            QString Line; // the line between the score and "Enter: new game"; empty: none
        } cases[] = {
            {1001, "New best!"}, {5000, "New best!"}, {1000, place}, {999, place}, {10, place}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "score " << c.Score << ", rank " << rank);
            TGameNotices n;
            n.SetTexts(EnglishTexts());
            n.NewGame(shown);
            n.GameEnded(TGameEnd::NoRoom, c.Score, rank);
            QStringList lines{"Game over", QStringLiteral("Score: %1").arg(c.Score),
                              "No room for the next figure"};
            if (!c.Line.isEmpty())
                lines << c.Line;
            lines << "Enter: new game";
            EXPECT_EQ(n.Notice().Lines, lines);
            EXPECT_EQ(n.NewBest(), c.Line == "New best!"); // the sound goes with the words
            n.NewGame(c.Score > shown ? c.Score : shown);  // the next game starts against it
            EXPECT_FALSE(n.NewBest());
        }
    }
}

// Game over outranks the hint and the pause; a new game clears it; the pause notice is shown
// only while paused.
TEST(GameNotices, WhichNoticeShows) {
    TGameNotices n;
    n.SetTexts(EnglishTexts());
    EXPECT_TRUE(n.Notice().Lines.isEmpty());
    n.SetPaused(true);
    EXPECT_EQ(n.Notice().Lines, (QStringList{"Paused", "Any key resumes"}));
    EXPECT_EQ(n.Notice().Heading, 1);
    n.ShowFirstStartHint();
    EXPECT_EQ(n.Notice().Lines.size(), 3);
    n.NewGame(5000);
    n.GameEnded(TGameEnd::Crushed, 1234, 2);
    EXPECT_EQ(n.Notice().Lines, (QStringList{"Game over", "Score: 1234", "The person was crushed",
                                             "3rd in the table", "Enter: new game"}));
    n.NewGame(5000);
    n.HideHint();
    n.SetPaused(false);
    EXPECT_TRUE(n.Notice().Lines.isEmpty());
}

// Switching the sound shows its state for a moment over whatever shows, and the notice under
// it comes back after that time (told through OnChange); a second switch shows its own text
// for the whole time again.
TEST(GameNotices, TheSoundSwitchShowsBrieflyOverTheNoticeBelow) {
    const struct {
        const char* Name;
        std::function<void(TGameNotices&)> Set;
        QStringList Below;
    } cases[] = {
        {"running", [](TGameNotices&) {}, {}},
        {"paused", [](TGameNotices& n) { n.SetPaused(true); }, {"Paused", "Any key resumes"}},
        {"hint",
         [](TGameNotices& n) { n.ShowFirstStartHint(); },
         {"Arrows move and turn, Space drops, P pauses", "Don't drop figures on the person!",
          "Any key starts the game"}},
        {"game over",
         [](TGameNotices& n) {
             n.NewGame(1000);
             n.GameEnded(TGameEnd::NoRoom, 10, -1);
         },
         {"Game over", "Score: 10", "No room for the next figure", "Enter: new game"}},
    };
    for (const auto& c : cases) {
        TManualClock clock;
        TGameNotices n;
        n.SetTexts(EnglishTexts());
        n.UseClock(&clock);
        int changes = 0;
        n.OnChange = [&] { ++changes; };
        c.Set(n);
        ASSERT_EQ(n.Notice().Lines, c.Below) << c.Name;

        n.SoundSwitched(false);
        EXPECT_EQ(n.Notice().Lines, QStringList{"Sound off"}) << c.Name;
        clock.Advance(TGameNotices::BriefMs - 100);
        n.SoundSwitched(true);
        EXPECT_EQ(n.Notice().Lines, QStringList{"Sound on"}) << c.Name;
        clock.Advance(TGameNotices::BriefMs - 1);
        EXPECT_EQ(n.Notice().Lines, QStringList{"Sound on"}) << c.Name << ": still its time";
        EXPECT_EQ(changes, 0) << c.Name;
        clock.Advance(1);
        EXPECT_EQ(n.Notice().Lines, c.Below) << c.Name << ": the notice below comes back";
        EXPECT_EQ(changes, 1) << c.Name;
        clock.Advance(10 * TGameNotices::BriefMs);
        EXPECT_EQ(changes, 1) << c.Name << ": it goes once";
        EXPECT_FALSE(n.BriefShown()) << c.Name;
    }
}

TEST(GameSounds, EachReportHasItsSound) {
    const struct {
        TGameEvent Event;
        std::optional<TSoundKind> Sound;
    } cases[] = {
        {{TGameEventKind::Shift}, skShift},
        {{TGameEventKind::Turn}, skTurn},
        {{TGameEventKind::Land}, skLand},
        {{TGameEventKind::Drop}, skDrop},
        {{TGameEventKind::RowsCleared, 1}, skRows1},
        {{TGameEventKind::RowsCleared, 2}, skRows2},
        {{TGameEventKind::RowsCleared, 3}, skRows3},
        {{TGameEventKind::RowsCleared, 4}, skRows4},
        {{TGameEventKind::RowsCleared, 5}, skRows4},
        {{TGameEventKind::BombGained, 2}, skBombGained},
        {{TGameEventKind::BombExploded}, skBombExploded},
        {{TGameEventKind::LevelUp, 3}, skLevelUp},
        {{TGameEventKind::LifeLost, 8}, skLifeLost},
        {{TGameEventKind::GameOver, 0, TGameEnd::Crushed}, skCrushed},
        {{TGameEventKind::GameOver, 0, TGameEnd::NoAir}, skGameOver},
        {{TGameEventKind::GameOver, 0, TGameEnd::NoRoom}, skGameOver},
        {{TGameEventKind::NewGame}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundOf(c.Event), c.Sound)
            << static_cast<int>(c.Event.Kind) << " " << c.Event.Count;
}

// A theme's own sound file is used when it exists beside the theme; a missing one falls
// back to the built-in sound, so a theme cannot make the game silent by a typing error.
TEST(GameSounds, ThemeFilesReplaceBuiltInOnesOnlyWhenTheyExist) {
    TTempFolder theme;
    const QString own = theme.Write("thud.wav", "RIFF");
    std::array<QString, SoundCount> named;
    named[skLand] = QStringLiteral("thud.wav");
    named[skDrop] = QStringLiteral("missing.wav");
    const auto files = SoundFiles(named, theme.Path(), QStringLiteral("/data"));
    EXPECT_EQ(files[skLand], own);
    EXPECT_EQ(files[skDrop], "/data/Sounds/Drop.wav");
    EXPECT_EQ(files[skRows4], "/data/Sounds/Rows4.wav");
}

// A theme's sound is looked up as its pictures are, beside the theme and then in the
// program's folder, and nowhere else: no absolute name, no way out by ".." or by a link. A
// file too large for an effect (the player reads it whole) is not read: the built-in sound
// plays instead, and a built-in one that large leaves the sound silent.
TEST(GameSounds, ThemeSoundsComeOnlyFromTheirFoldersAndOnlyWhenSmall) {
    TTempFolder theme, data, elsewhere;
    auto sized = [](const QString& path, qint64 size) {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(size)); // sparse: costs no disk
        return path;
    };
    auto canonical = [](const QString& path) { return QFileInfo(path).canonicalFilePath(); };
    ASSERT_TRUE(QDir(theme.Path()).mkdir(QStringLiteral("fx")) &&
                QDir(data.Path()).mkdir(QStringLiteral("Sounds")));
    const QString thud = theme.Write("thud.wav", "RIFF");
    const QString click = theme.Write("fx/click.wav", "RIFF");
    const QString shared = data.Write("shared.wav", "RIFF");
    const QString secret = elsewhere.Write("secret.wav", "RIFF");
    ASSERT_TRUE(QFile::link(secret, theme.FilePath("link.wav")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/etc"), theme.FilePath("etc")));
    sized(theme.FilePath("huge.wav"), 2048 * 1024 * 1024LL);
    const QString limit = sized(theme.FilePath("limit.wav"), MaxSoundFileSize);
    sized(theme.FilePath("over.wav"), MaxSoundFileSize + 1);
    const QString builtIn = data.Write("Sounds/Land.wav", "RIFF");
    sized(data.FilePath("Sounds/Drop.wav"), MaxSoundFileSize + 1);
    const QString outside = QStringLiteral("../") + QFileInfo(elsewhere.Path()).fileName() +
                            QStringLiteral("/secret.wav");
    ASSERT_TRUE(QFileInfo(theme.FilePath(outside)).isFile());

    struct TCase {
        QString Name, File;
    };
    const TCase cases[] = {
        {"thud.wav", canonical(thud)},
        {"fx/click.wav", canonical(click)},
        {"shared.wav", canonical(shared)}, // in the program's folder
        {"limit.wav", canonical(limit)},
        {secret, builtIn},
        {"/etc/hostname", builtIn},
        {"../../../../../../../../etc/hostname", builtIn},
        {outside, builtIn},
        {"link.wav", builtIn},
        {"etc/hostname", builtIn},
        {"huge.wav", builtIn},
        {"over.wav", builtIn},
        {"fx", builtIn},
    };
    for (const TCase& c : cases) {
        std::array<QString, SoundCount> named;
        named[skLand] = c.Name;
        named[skDrop] = QStringLiteral("thud.wav");
        const auto files = SoundFiles(named, theme.Path(), data.Path());
        EXPECT_EQ(files[skLand].toStdString(), c.File.toStdString()) << c.Name.toStdString();
        EXPECT_EQ(files[skDrop].toStdString(), canonical(thud).toStdString());
    }
    EXPECT_EQ(SoundFiles({}, theme.Path(), data.Path())[skDrop].toStdString(), "");
}

} // namespace
