// The window keeps each finished game's replay in the player's data folder.
#include "game/QuietHost.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "platform/TimerClock.h"
#include "shell/play/ReplayFile.h"
#include "shell/play/ReplayShelf.h"
#include "shell/settings/PlayerSettings.h"
#include "support/TidyPlayer.h"
#include "support/WindowFixture.h"

#include "shell/history/HistoryDatabase.h"
#include "shell/play/ReplayBar.h"
#include "shell/play/ScoreWindow.h"
#include "shell/settings/BootFile.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QUrl>

namespace {

class ReplayWindow : public MainWindowFixture {
protected:
    // The name question answers at once, so scored games enter the table.
    void Prepare(TMainForm& form) override {
        form.Pieces().Results->SetNameAsker(
            [](const QString&, auto done) { done(QStringLiteral("Ada")); });
    }
    // The text of every note on screen, closing them.
    static QStringList Notes() {
        QStringList texts;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                texts << box->text();
                box->close();
            }
        return texts;
    }
    // Plays a game to its end and returns its kept replay's file.
    QString FinishedGame() {
        Form->Pieces().Game.NewGame();
        DropToTheEnd();
        QCoreApplication::processEvents();
        return Form->Pieces().Replays->LastFile();
    }
    QByteArray SettingsBytes() const {
        QFile boot(Settings.SettingsFolder() + "/boot.ini");
        QFile scores(Settings.SettingsFolder() + "/scores.ini");
        QByteArray all;
        if (boot.open(QIODevice::ReadOnly))
            all += boot.readAll();
        if (scores.open(QIODevice::ReadOnly))
            all += scores.readAll();
        return all;
    }
    // Drops figures until the game ends, as a player in a hurry would.
    void DropToTheEnd() {
        TGame& game = Form->Pieces().Game;
        for (int i = 0; i < 500 && game.BeginGame; ++i) {
            game.KeyOn();
            game.FallingNow();
        }
        ASSERT_FALSE(game.BeginGame);
        QCoreApplication::processEvents();
    }
    QStringList Kept() const {
        return QDir(ReplayFolder(false))
            .entryList({QStringLiteral("*.stakkato-replay")}, QDir::Files, QDir::Name);
    }
};

TEST_F(ReplayWindow, AFinishedGameIsKeptAndVerifies) {
    Start({QStringLiteral("--seed=5")});
    ASSERT_TRUE(ReplayFolder(false).startsWith(Settings.UserDataPath()));
    Form->Pieces().Game.NewGame();
    DropToTheEnd();
    const QStringList kept = Kept();
    ASSERT_EQ(kept.size(), 1);
    const TGame& game = Form->Pieces().Game;
    EXPECT_TRUE(kept[0].endsWith(QStringLiteral(" score %1.stakkato-replay").arg(game.Score)));
    const TReplayRead read = ReadReplayFile(ReplayFolder(false) + kept[0]);
    ASSERT_TRUE(read.Replay.has_value());
    EXPECT_EQ(read.Replay->Version, STAKKATO_VERSION);
    EXPECT_EQ(read.Replay->Score, game.Score);
    EXPECT_TRUE(PlayThrough(*read.Replay).Verified);
    EXPECT_EQ(Form->Pieces().Replays->LastFile(), ReplayFolder(false) + kept[0]);

    // A game left for a new one is not kept.
    Form->Pieces().Game.NewGame();
    Form->Pieces().Game.NewGame();
    QCoreApplication::processEvents();
    EXPECT_EQ(Kept().size(), 1);
}

// Watched to its end from the score table's button, the game reaches the same score and says
// so; the score table, the high score and the settings file stay as they were.
// The history's row of a finished game names the replay kept of it; watching that replay to
// its end adds no row.
TEST_F(ReplayWindow, TheHistoryNamesEachGamesReplayAndLeavesWatchedGamesOut) {
    Start({QStringLiteral("--seed=21")});
    const QString file = FinishedGame();
    ASSERT_FALSE(file.isEmpty());
    QCoreApplication::processEvents();
    THistoryDatabase* history = Form->Pieces().History.Database();
    ASSERT_NE(history, nullptr);
    QList<THistoryGame> games = history->Games();
    ASSERT_EQ(games.size(), 1);
    EXPECT_EQ(games[0].Replay, file);
    EXPECT_EQ(games[0].Score, Form->Pieces().Game.Score);

    Form->Pieces().ReplayMenu->Open(file);
    TReplayWatch& watch = *Form->Pieces().Watch;
    ASSERT_TRUE(watch.Active());
    watch.Seek(watch.Length()); // to its end
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(history->Count(), 1) << "a watched game is no game of the player's";
}

TEST_F(ReplayWindow, WatchedFromTheScoreTableItReachesItsScoreAndChangesNothing) {
    Start({QStringLiteral("--seed=11")});
    const QString file = FinishedGame();
    ASSERT_FALSE(file.isEmpty());
    TMainPieces& p = Form->Pieces();
    const int score = p.Game.Score;
    ASSERT_GT(score, 0);
    Form->Pieces().Items->ShowScores();
    TScoreWindow* scores = p.Items->Scores();
    ASSERT_TRUE(scores);
    QTableWidget* page = scores->Page(p.Game.GameType);
    const int rows = page->rowCount();
    ASSERT_GE(rows, 1);
    auto* watch = page->findChild<QToolButton*>(QStringLiteral("WatchReplay"));
    ASSERT_NE(watch, nullptr);
    const QByteArray settings = SettingsBytes();
    const TBootSettings boot = ReadBootFile();
    p.Game.HighScore = boot.HighScoreA[p.Game.GameType]; // the best as stored
    watch->click();
    ASSERT_TRUE(p.Watch->Active());
    ASSERT_TRUE(p.ReplayBar->isVisible());
    EXPECT_EQ(p.ReplayBar->Verdict()->text(), QStringLiteral("Verified"));
    // The player's keys drive the bar: right is faster, left slower, pause pauses.
    for (int i = 0; i < 5; ++i)
        Form->FormKeyDown(Qt::Key_Right, Qt::NoModifier);
    EXPECT_EQ(p.Watch->Speed(), 8.0);
    Form->FormKeyDown(Qt::Key_Left, Qt::NoModifier);
    EXPECT_EQ(p.Watch->Speed(), 4.0);
    Form->FormKeyDown(Qt::Key_P, Qt::NoModifier);
    EXPECT_FALSE(p.Watch->Playing());
    EXPECT_EQ(p.ReplayBar->PlayButton()->text(), QStringLiteral("Play"));
    Form->FormKeyDown(Qt::Key_P, Qt::NoModifier);
    EXPECT_TRUE(p.Watch->Playing());
    while (p.Watch->Playing())
        p.Watch->Advance(100);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.Game.Score, score);
    EXPECT_FALSE(p.Game.BeginGame);
    EXPECT_EQ(SettingsBytes(), settings);
    EXPECT_TRUE(Notes().isEmpty()); // no name asked, nothing said
    EXPECT_EQ(ReadScoreTable(ScoreFile()).Pages[p.Game.GameType].size(), rows);
    // Closing the bar gives the player the window back.
    p.ReplayBar->findChild<QToolButton*>(QStringLiteral("ReplayClose"))->click();
    EXPECT_FALSE(p.Watch->Active());
    EXPECT_TRUE(p.ReplayBar->isHidden());
    EXPECT_EQ(SettingsBytes(), settings);
    // A new game (Enter, or the Start button) while a replay plays ends the watching first.
    for (int how = 0; how < 2; ++how) {
        Form->Pieces().ReplayMenu->Open(file);
        ASSERT_TRUE(p.Watch->Active());
        if (how == 0)
            Form->FormKeyDown(Qt::Key_Return, Qt::NoModifier);
        else
            Form->StartSBClick();
        EXPECT_FALSE(p.Watch->Active());
        EXPECT_FALSE(p.Game.InputsLocked());
        EXPECT_TRUE(p.Game.BeginGame);
        EXPECT_EQ(p.Game.Score, 0);
        EXPECT_TRUE(p.Replays->Recorder().Recording()); // the player's own game
    }
}

// A friend's replay with a score above the player's best leaves the best as it was, also when
// the window closes while it shows.
TEST_F(ReplayWindow, AWatchedBestIsNoHighScoreOfThePlayers) {
    TTidyRecording played(41, 2, false, true, true, 0); // the level a new engine has
    played.Play(20, 3000);
    played.Game.EndGame();
    TReplay replay = played.Recorder.Current();
    replay.Score = played.Game.Score;
    Start({});
    const TBootSettings before = ReadBootFile();
    ASSERT_GT(replay.Score, before.HighScoreA[2]);
    const QString file = Write("friend.stakkato-replay", EncodeReplay(replay));
    Form->Pieces().ReplayMenu->Open(file);
    TMainPieces& p = Form->Pieces();
    p.Watch->Seek(p.Watch->Length());
    EXPECT_EQ(p.Game.Score, replay.Score);
    EXPECT_EQ(p.ReplayBar->Verdict()->text(), QStringLiteral("Does not match")); // no end
    Form->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(ReadBootFile().HighScoreA[2], before.HighScoreA[2]);
}

// A replay of a theme with more colours than the one in use shows every cell: the colours the
// theme lacks wrap around its own, and the person's pictures stay the person's.
TEST_F(ReplayWindow, ColoursTheThemeLacksWrapAroundItsOwn) {
    Start({QStringLiteral("--seed=14")});
    TMainPieces& p = Form->Pieces();
    const int colours = p.View.ColorCount();
    const std::size_t pictures = p.View.ShownPictures().size();
    ASSERT_GT(colours, 1);
    TReplay replay;
    replay.Start.Colours = colours + 3;
    replay.Inputs.push_back({{TGameInputKind::FallingTick, 0}, 100});
    Form->Pieces().ReplayMenu->Open(Write("more.stakkato-replay", EncodeReplay(replay)));
    ASSERT_TRUE(p.Watch->Active());
    EXPECT_EQ(p.Game.LastColor, colours + 3);
    const TPictureList& shown = p.View.ShownPictures();
    ASSERT_EQ(shown.size(), pictures + 3);
    EXPECT_EQ(shown[static_cast<std::size_t>(colours + 1)].Image(), shown[1].Image());
    EXPECT_EQ(shown.back().Image(), p.View.Pictures().back().Image());
    p.Watch->Stop();
    EXPECT_EQ(p.View.ShownPictures().size(), pictures);
}

// A replay file dropped on the window plays; one beside a theme in the same drop plays first and
// ends the drop.
TEST_F(ReplayWindow, ADroppedReplayPlays) {
    Start({QStringLiteral("--seed=15")});
    const QString file = FinishedGame();
    ASSERT_FALSE(file.isEmpty());
    TMainPieces& p = Form->Pieces();
    const QString theme = Write("other.ini", "[Stakkato]\nFigureSize=16\n");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(file), QUrl::fromLocalFile(theme)});
    QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Form.get(), &drop);
    EXPECT_TRUE(p.Watch->Active());
    EXPECT_TRUE(Form->isVisible()); // the theme was not opened
}

// "Save replay as..." writes the game last played, or the one being watched; a place that
// cannot take it says so.
TEST_F(ReplayWindow, SaveReplayAsWritesTheGameAndSaysWhenItCannot) {
    class TAskingDesktop : public TDesktopHost {
    public:
        QString Answer;
        QString AskReplayFile(QWidget*, const QString&, const QString&, const QString&,
                              bool save) override {
            return save ? Answer : QString();
        }
    };
    auto desktop = std::make_unique<TAskingDesktop>();
    TAskingDesktop& asked = *desktop;
    Start({QStringLiteral("--seed=16")});
    TMainPieces& p = Form->Pieces();
    p.Desktop = std::move(desktop);
    FinishedGame();
    ASSERT_TRUE(p.Replays->LastGame().has_value());
    asked.Answer = Files.FilePath("shared.stakkato-replay");
    Find<QAction>("SaveReplayMI")->trigger();
    const TReplayRead read = ReadReplayFile(asked.Answer);
    ASSERT_TRUE(read.Replay.has_value());
    EXPECT_EQ(read.Replay->Score, p.Replays->LastGame()->Score);
    EXPECT_EQ(EncodeReplay(*read.Replay), EncodeReplay(*p.Replays->LastGame()));
    EXPECT_TRUE(Notes().isEmpty());

    asked.Answer = Files.FilePath("no/such/folder/shared.stakkato-replay");
    Find<QAction>("SaveReplayMI")->trigger();
    const QStringList notes = Notes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_TRUE(notes[0].contains("could not be saved")) << notes[0].toStdString();
}

// A game played on from a replay never enters the score table.
TEST_F(ReplayWindow, AGamePlayedFromHereStaysOutOfTheTable) {
    Start({QStringLiteral("--seed=12")});
    const QString file = FinishedGame();
    ASSERT_FALSE(file.isEmpty());
    TMainPieces& p = Form->Pieces();
    const QByteArray settings = SettingsBytes();
    Form->Pieces().ReplayMenu->Open(file);
    // The game was dropped through in a few milliseconds: go on by figures, not by time.
    for (int i = 0; i < 3; ++i)
        p.Watch->StepFigure();
    ASSERT_TRUE(p.Game.BeginGame);
    p.ReplayBar->FromHereButton()->click();
    EXPECT_FALSE(p.Game.InputsLocked());
    DropToTheEnd();
    QCoreApplication::processEvents();
    EXPECT_EQ(SettingsBytes(), settings);
    EXPECT_TRUE(Notes().isEmpty());
    EXPECT_EQ(Form->Pieces().Replays->LastFile(), file); // and it is not kept as a game
}

// A damaged file, one of a newer version and one that is no replay are refused with the reason,
// and the game in play goes on untouched.
TEST_F(ReplayWindow, ARefusedFileSaysWhyAndChangesNothing) {
    Start({});
    TMainPieces& p = Form->Pieces();
    p.Game.NewGame();
    TReplay replay;
    replay.Inputs.push_back({{TGameInputKind::FallingTick, 0}, 100});
    QByteArray damaged = EncodeReplay(replay);
    damaged[20] = static_cast<char>(damaged[20] ^ 4);
    QByteArray newer = EncodeReplay(replay);
    newer[8] = 9;
    const struct {
        QByteArray Bytes;
        const char* Reason;
    } cases[] = {{damaged, "it is damaged"},
                 {newer, "it was made by a newer version of the game"},
                 {"[Theme]\n", "it is not a replay"}};
    for (const auto& c : cases) {
        const QString file = Write("bad.stakkato-replay", c.Bytes);
        const int x = p.Game.XFigure[0];
        Form->Pieces().ReplayMenu->Open(file);
        EXPECT_FALSE(p.Watch->Active());
        EXPECT_FALSE(p.Game.InputsLocked());
        const QStringList notes = Notes();
        ASSERT_EQ(notes.size(), 1);
        EXPECT_TRUE(notes[0].contains(QString::fromUtf8(c.Reason))) << notes[0].toStdString();
        EXPECT_TRUE(notes[0].contains(QDir::toNativeSeparators(file)));
        EXPECT_EQ(p.Game.XFigure[0], x);
        EXPECT_TRUE(p.Game.BeginGame);
    }
}

// A replay named on the command line plays at once; "Play this replay's game" deals the same
// figures to the player, and the end shows both scores.
TEST_F(ReplayWindow, FromTheCommandLineAndAsAChallenge) {
    Start({QStringLiteral("--seed=13")});
    const QString file = FinishedGame();
    const TReplay replay = *ReadReplayFile(file).Replay;
    Form.reset();
    Start({file});
    TMainPieces& p = Form->Pieces();
    ASSERT_TRUE(p.Watch->Active());
    QAction* challenge = Find<QAction>("ChallengeMI");
    ASSERT_TRUE(challenge->isEnabled());
    challenge->trigger();
    EXPECT_FALSE(p.Watch->Active());
    EXPECT_FALSE(p.Game.InputsLocked());
    TQuietHost host;
    TGame same(host);
    BeginReplay(same, replay.Start);
    EXPECT_EQ(p.Game.NumberFigure, same.NumberFigure);
    EXPECT_EQ(p.Game.NextNumberFigure, same.NextNumberFigure);
    EXPECT_EQ(p.Game.ColorFigure, same.ColorFigure);
    DropToTheEnd();
    QCoreApplication::processEvents();
    const QStringList notes = Notes();
    ASSERT_EQ(notes.size(), 1);
    EXPECT_EQ(
        notes[0],
        QStringLiteral("Your score: %1. The replay's: %2.").arg(p.Game.Score).arg(replay.Score));
}

} // namespace

namespace {

// The limit is the player's, in boot.ini; out-of-range values fall back into range.
TEST(ReplayLimitSetting, ReadFromTheSettingsFile) {
    const struct {
        const char* Line;
        int Limit;
    } cases[] = {{"", DefaultReplayLimit},
                 {"ReplayLimit=7", 7},
                 {"ReplayLimit=0", 1},
                 {"ReplayLimit=999999", MaxReplayLimit},
                 {"ReplayLimit=many", DefaultReplayLimit}};
    for (const auto& c : cases) {
        TRedirectedSettings settings;
        ASSERT_TRUE(QDir().mkpath(settings.SettingsFolder()));
        QFile boot(settings.SettingsFolder() + "/boot.ini");
        ASSERT_TRUE(boot.open(QIODevice::WriteOnly));
        boot.write(QByteArray("[Options]\n") + c.Line + "\n");
        boot.close();
        EXPECT_EQ(ReadPlayerSettings().ReplayLimit, c.Limit) << c.Line;
    }
}

} // namespace
