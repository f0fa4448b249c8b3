// The end of a game turned into a place, a name and an entry, by the results piece alone on
// the engine with a fake host: the window is not needed to score a game.
#include "shell/play/PlayResults.h"
#include "shell/play/GameNotices.h"
#include "shell/play/GameSounds.h"
#include "shell/play/ScoreTable.h"
#include "shell/settings/PlayerSettings.h"
#include "support/ConfigHome.h"
#include "support/FakeHost.h"

#include <QCoreApplication>

namespace {

class TRecordingPlayer : public TSoundPlayer {
public:
    explicit TRecordingPlayer(std::vector<TSoundKind>& played) : Played(played) {}
    void Load(const std::array<QString, SoundCount>&) override {}
    void Play(TSoundKind kind) override { Played.push_back(kind); }
    void SetVolume(int) override {}
    bool Available() const override { return true; }

private:
    std::vector<TSoundKind>& Played;
};

class PlayResults : public ConfigHomeTest {
protected:
    TFakeHost Host;
    TGame Game{Host};
    TGameSounds Sounds{Game};
    TGameNotices Notices;
    std::unique_ptr<TPlayResults> Results;
    std::vector<TSoundKind> Played;
    // The questions asked: the name offered and how to answer it (kept for late answers).
    QStringList Offered;
    std::vector<std::function<void(const std::optional<QString>&)>> Answers;

    void SetUp() override {
        ConfigHomeTest::SetUp();
        TGameNotices::TTexts texts;
        for (int i = 0; i < NoticeTextCount; ++i)
            texts[i] = QString::fromUtf8(NoticeDefaults[i]);
        Notices.SetTexts(texts);
        Notices.Follow(Game);
        Sounds.SetPlayer(std::make_unique<TRecordingPlayer>(Played));
        Results = std::make_unique<TPlayResults>(Game, Notices, Sounds, QStringLiteral("Ann"));
        Results->SetNameAsker([this](const QString& suggested, auto done) {
            Offered << suggested;
            Answers.push_back(std::move(done));
        });
        Game.SetSeed(3);
        Game.NewGame();
    }
    void TearDown() override {
        Results.reset();
        ConfigHomeTest::TearDown();
    }
    // Ends the running game with `score`; the engine's step then adds `later` points.
    void End(int score, int later = 0) {
        Game.Score = score;
        Game.EndGame();
        Game.Score += later; // the landing that ended the game is still being counted
        QCoreApplication::processEvents();
    }
    QList<TScoreEntry> Page() const { return ReadScoreTable(ScoreFile()).Pages[Game.GameType]; }
};

// A game that scored is placed once its step is over (with the points of that step), the
// name is asked with the last name offered, and the entry goes into the table with its place
// on the notice; the best game also sounds the new best.
TEST_F(PlayResults, AScoredGameIsPlacedAskedForAndStored) {
    Game.HighScore = 200; // the panel's high score, which this game beats
    Game.NewGame();
    End(300, 12);
    ASSERT_EQ(Offered, QStringList{"Ann"});
    EXPECT_TRUE(Page().isEmpty()) << "nothing is stored before the answer";
    EXPECT_EQ(Notices.Notice().Lines.value(1), "Score: 312");
    EXPECT_EQ(Played.back(), skNewBest);
    Answers[0](QStringLiteral("  Bob  "));
    ASSERT_EQ(Page().size(), 1);
    EXPECT_EQ(Page()[0].Name, "Bob");
    EXPECT_EQ(Page()[0].Score, 312);
    EXPECT_EQ(Results->PlayerName(), "Bob");
    EXPECT_EQ(ReadPlayerSettings().Name, "Bob");
    EXPECT_EQ(Results->LastEntryType(), Game.GameType);
    EXPECT_EQ(Results->LastEntryRank(), 0);
    EXPECT_TRUE(Notices.Notice().Lines.contains("New best!"));

    // The second game is offered the name just entered; an empty answer keeps it.
    Game.NewGame();
    End(100);
    ASSERT_EQ(Offered.size(), 2);
    EXPECT_EQ(Offered[1], "Bob");
    Answers[1](QString());
    ASSERT_EQ(Page().size(), 2);
    EXPECT_EQ(Page()[1].Name, "Bob");
    EXPECT_EQ(Results->LastEntryRank(), 1);
    EXPECT_TRUE(Notices.Notice().Lines.contains("2nd in the table"));
}

// A game that ended by the rules can still be stopped from outside (a new game, the window
// closing): it is asked for once, not once per stop.
TEST_F(PlayResults, AGameOverIsAskedForOnce) {
    End(300);
    Game.EndGame();
    QCoreApplication::processEvents();
    EXPECT_EQ(Offered.size(), 1);
}

// A game without points asks nothing and takes no place; a new game started before the step
// was over takes nothing either.
TEST_F(PlayResults, NoPointsOrANewGameInBetweenTakeNoPlace) {
    End(0);
    EXPECT_TRUE(Offered.isEmpty());
    EXPECT_EQ(Notices.Notice().Lines, (QStringList{"Game over", "Score: 0", "Enter: new game"}));

    Game.NewGame();
    Game.Score = 50;
    Game.EndGame();
    Game.NewGame(); // before the zero-delay step out of the engine
    QCoreApplication::processEvents();
    EXPECT_TRUE(Offered.isEmpty());
    EXPECT_TRUE(Notices.Notice().Lines.isEmpty());
}

// An answer that comes after a new game began still stores the entry, but the running game's
// field shows no notice for it.
TEST_F(PlayResults, ALateAnswerStoresButLeavesTheNewGameAlone) {
    End(200);
    ASSERT_EQ(Answers.size(), 1u);
    Game.NewGame();
    Answers[0](QStringLiteral("Cy"));
    ASSERT_EQ(Page().size(), 1);
    EXPECT_EQ(Page()[0].Name, "Cy");
    EXPECT_TRUE(Notices.Notice().Lines.isEmpty());
}

// A declined question leaves the game out of the table, keeps the name, and the notice says
// that the game was not entered instead of its place.
TEST_F(PlayResults, ADeclinedQuestionLeavesTheGameOut) {
    End(400);
    ASSERT_EQ(Answers.size(), 1u);
    Answers[0](std::nullopt);
    EXPECT_TRUE(Page().isEmpty());
    EXPECT_EQ(Results->PlayerName(), "Ann");
    EXPECT_EQ(Results->LastEntryRank(), -1);
    EXPECT_TRUE(Notices.Notice().Lines.contains("Not entered in the score table"));
    EXPECT_FALSE(Notices.Notice().Lines.contains("New best!"));
}

} // namespace
