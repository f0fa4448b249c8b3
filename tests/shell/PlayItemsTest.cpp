// The menu's play items alone, on a bare window over the engine with a fake host: the score
// table window with the hold it puts on the game, the sound switch with its stored setting and
// the sounds it loads, and the sounds a game makes with the results and the notices listening
// as they do in the window.
#include "shell/play/PlayItems.h"
#include "game/Figures.h"
#include "platform/TimerClock.h"
#include "shell/input/GameHold.h"
#include "shell/play/GameNotices.h"
#include "shell/play/GameSounds.h"
#include "shell/play/PlayResults.h"
#include "shell/settings/PlayerSettings.h"
#include "support/FakeHost.h"
#include "support/TempFiles.h"
#include "theme/ThemeValues.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

namespace {

// Records what would be heard and which files it was given.
class TRecordingPlayer : public TSoundPlayer {
public:
    explicit TRecordingPlayer(std::vector<TSoundKind>& played) : Played(played) {}
    void Load(const std::array<QString, SoundCount>& files) override {
        Files = files;
        ++Loads;
    }
    void Play(TSoundKind kind) override { Played.push_back(kind); }
    void SetVolume(int) override {}
    bool Available() const override { return true; }
    std::array<QString, SoundCount> Files;
    int Loads = 0;

private:
    std::vector<TSoundKind>& Played;
};

// The pieces in the order the window makes them: the sounds listen first, then the notices,
// then the results; the items go into the popup menu of a bare window.
class PlayItemsTest : public ::testing::Test {
protected:
    TRedirectedSettings Settings;
    TTempFolder Files;
    TManualClock Clock; // the game moves only as the test moves it
    TFakeHost Host;
    TGame Game{Host, &Clock};
    TGameSounds Sounds{Game};
    TGameNotices Notices;
    std::unique_ptr<TPlayResults> Results;
    QWidget Window;
    QMenu* Menu = new QMenu(&Window);
    TThemeValues Theme;
    QString ThemeFolder;
    std::unique_ptr<TPlayItems> Items;
    std::vector<TSoundKind> Played;
    TRecordingPlayer* Player = nullptr;

    PlayItemsTest() {
        for (int i = 0; i < NoticeTextCount; ++i)
            Theme.Notices[i] = QString::fromUtf8(NoticeDefaults[i]);
        auto player = std::make_unique<TRecordingPlayer>(Played);
        Player = player.get();
        Sounds.SetPlayer(std::move(player));
        Notices.Follow(Game);
    }
    // Makes the items with the sound as the settings file holds it, and applies the theme as
    // a window that starts with it does.
    void Make() {
        Sounds.SetOn(ReadPlayerSettings().Sound);
        Results = std::make_unique<TPlayResults>(Game, Notices, Sounds, QStringLiteral("Ann"));
        Results->SetNameAsker([](const QString& suggested, auto done) { done(suggested); });
        Items = std::make_unique<TPlayItems>(Window, *Menu, nullptr, Game, *Results, Sounds,
                                             Notices, Theme, ThemeFolder);
        Items->ApplyTheme();
        Game.SetGameType(Theme.GameType, Theme.Person, Theme.Figures, Theme.Bombs);
        Game.NewGame();
    }
    QAction* Item(const char* name) const {
        return Window.findChild<QAction*>(QString::fromLatin1(name));
    }

    void SetFigure(std::initializer_list<std::pair<int, int>> cells) {
        int i = 0;
        for (auto [x, y] : cells) {
            Game.XFigure[i] = x;
            Game.YFigure[i] = y;
            ++i;
        }
        for (int k = i; k < MaxElements; ++k)
            Game.YFigure[k] = -1;
        Game.LastElement = i;
        Game.FigureFalled = false;
    }
    // Stops the running game with `score` points.
    void StopWith(int score) {
        Game.Score = score;
        Game.EndGame();
        QCoreApplication::processEvents();
    }
};

} // namespace

// Ctrl+H's window shows one page per game type with the entry just made highlighted, and the
// game is held while it is open.
TEST_F(PlayItemsTest, TheScoreTableShowsTheNewEntryAndHoldsTheGame) {
    Window.show();
    TGameHold hold(Game, Window, *Menu);
    Make();
    StopWith(700);
    Game.NewGame();
    StopWith(900);
    const int best = Game.Score;
    Game.NewGame();
    ASSERT_TRUE(Game.FallingT.Enabled());

    Items->ShowScores();
    TScoreWindow* window = Items->Scores();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->Pages()->count(), GameTypeCount);
    EXPECT_EQ(window->Pages()->currentIndex(), Game.GameType);
    QTableWidget* page = window->Page(Game.GameType);
    ASSERT_EQ(page->rowCount(), 2);
    EXPECT_EQ(page->item(0, 2)->text(), QString::number(best));
    EXPECT_EQ(page->selectionModel()->selectedRows().value(0).row(), 0);
    EXPECT_TRUE(page->item(0, 1)->font().bold());
    EXPECT_FALSE(page->item(1, 1)->font().bold());
    EXPECT_FALSE(Game.FallingT.Enabled()); // held while the window is open

    window->close();
    QCoreApplication::processEvents();
    // The desktop gives the activation back to the game's window.
    Window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([this] { return Window.isActiveWindow(); }, 5000));
    EXPECT_TRUE(Game.FallingT.Enabled());
    EXPECT_TRUE(Item("ScoresMI")->shortcut().matches(QKeySequence("Ctrl+H")) ==
                QKeySequence::ExactMatch);
}

// A scripted game makes its sounds in order; with the sound off (M) it makes none, and the
// choice is kept in the settings file.
TEST_F(PlayItemsTest, AScriptedGameIsHeardUnlessMuted) {
    Make();
    Game.Person = false;
    Game.NewGame();
    Played.clear();
    SetFigure({{0, 10}});
    Game.ShiftFigure(+1);
    Game.RotationFigure(); // one element: no turn, no sound
    for (int c = 2; c < FieldColumns; ++c)
        Game.FieldA[c][24] = 0;
    SetFigure({{0, 23}, {1, 23}});
    Game.FallingNow(); // lands on the floor, clears the bottom row
    EXPECT_EQ(Played, (std::vector<TSoundKind>{skShift, skDrop, skLand, skRows1, skBombGained}));

    Played.clear();
    StopWith(5); // first in the table, but below the shown High score
    EXPECT_EQ(Played, (std::vector<TSoundKind>{skGameOver}));
    Game.NewGame();
    Played.clear();
    StopWith(600);
    EXPECT_EQ(Played, (std::vector<TSoundKind>{skGameOver, skNewBest}));

    Items->SwitchSound();
    EXPECT_FALSE(Sounds.IsOn());
    EXPECT_FALSE(ReadPlayerSettings().Sound);
    Played.clear();
    Game.NewGame();
    SetFigure({{0, 10}});
    Game.ShiftFigure(+1);
    EXPECT_TRUE(Played.empty());
    EXPECT_TRUE(Item("SoundMI")->shortcut().matches(QKeySequence("M")) == QKeySequence::ExactMatch);
}

// Sound files are read whole, so none is read while the sound is off; turning it on loads the
// sounds of the theme shown at that moment.
TEST_F(PlayItemsTest, SoundsAreLoadedOnlyWhileTheSoundIsOn) {
    StoreSound(false);
    const QString thud = Files.Write(QStringLiteral("thud.wav"), "RIFF");
    Theme.Sounds[skLand] = QStringLiteral("thud.wav");
    ThemeFolder = Files.Path() + QLatin1Char('/');
    Make();
    ASSERT_FALSE(Sounds.IsOn());
    EXPECT_EQ(Player->Loads, 0);

    Items->SwitchSound();
    ASSERT_TRUE(Sounds.IsOn());
    EXPECT_EQ(Player->Loads, 1);
    EXPECT_EQ(Player->Files[skLand], QFileInfo(thud).canonicalFilePath());
}
