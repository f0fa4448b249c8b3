// What the notices say, and which sound each report makes: the words and sounds the player
// gets are chosen here, apart from the window.
#include "shell/GameNotices.h"
#include "shell/GameSounds.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace {

TGameNotices::TTexts EnglishTexts() {
    TGameNotices::TTexts texts;
    for (int i = 0; i < NoticeTextCount; ++i)
        texts[i] = QString::fromUtf8(NoticeDefaults[i]);
    return texts;
}

// The place reads "New best!" for the first, an ordinal from the language's list for the
// others, and still names the place when a translation dropped its place holder.
TEST(GameNotices, ThePlaceIsNamedByTheLanguagesOrdinals) {
    TGameNotices n;
    n.SetTexts(EnglishTexts());
    const struct {
        int Rank;
        const char* Text;
    } cases[] = {{-1, ""}, {0, "New best!"}, {1, "2nd best"}, {2, "3rd best"}, {9, "10th best"}};
    for (const auto& c : cases)
        EXPECT_EQ(n.RankText(c.Rank), QString::fromUtf8(c.Text)) << c.Rank;

    TGameNotices::TTexts texts = EnglishTexts();
    texts[ntRank] = QStringLiteral("Platz");
    texts[ntOrdinals] = QStringLiteral("1,2");
    n.SetTexts(texts);
    EXPECT_EQ(n.RankText(1), "2 Platz");
    EXPECT_EQ(n.RankText(4), "5 Platz"); // past the list: the number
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
    n.GameEnded(TGameEnd::Crushed, 1234, 2);
    EXPECT_EQ(n.Notice().Lines, (QStringList{"Game over", "Score: 1234", "The person was crushed",
                                             "3rd best", "Enter: new game"}));
    n.NewGame();
    n.HideHint();
    n.SetPaused(false);
    EXPECT_TRUE(n.Notice().Lines.isEmpty());
}

// One to four rows at once sound different, more than four sound as four; a crushed person
// has its own sound; a new game makes none.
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

} // namespace
