// The engine tells its host what happened: the notices and the sounds are built on these
// reports alone, so each must come once, at the right moment, with the right numbers.
#include "support/FakeHost.h"

#include <functional>

namespace {

using K = TGameEventKind;

class Events : public GameFixture {
protected:
    // The one game-over report, or a failure when there is not exactly one.
    TGameEnd OnlyEnd() {
        EXPECT_EQ(Host.EventCount(K::GameOver), 1);
        for (const TGameEvent& e : Host.Events)
            if (e.Kind == K::GameOver)
                return e.Cause;
        return TGameEnd::Stopped;
    }
};

// Each of the three ways a game ends is reported with its own cause, after the settings file
// was written (so a listener sees the high score stored).
TEST_F(Events, EachWayAGameEndsReportsItsCause) {
    // No room: a figure rests while still in the entry rows.
    Start(false);
    for (int r = EntryRows; r < FieldRows; ++r)
        Fill({{4, r}});
    SetFigure({{4, 3}, {4, 4}});
    Game.FallingTTimer();
    EXPECT_FALSE(Game.BeginGame);
    EXPECT_EQ(OnlyEnd(), TGameEnd::NoRoom);
    EXPECT_EQ(Game.EndCause(), TGameEnd::NoRoom);
    // The event came right after the settings file was written.
    const std::vector<K> kinds = Host.EventKinds();
    const auto over = std::find(kinds.begin(), kinds.end(), K::GameOver);
    ASSERT_NE(over, kinds.end());
    const std::size_t at = Host.CallsAtEvent[over - kinds.begin()];
    ASSERT_GT(at, 0u);
    EXPECT_EQ(Host.Calls[at - 1].Name, "SaveBootFile");

    // Crushed: the figure is shifted onto the person.
    Start(true);
    PlacePerson(5, 20);
    SetFigure({{4, 20}});
    Game.ShiftFigure(+1);
    EXPECT_EQ(OnlyEnd(), TGameEnd::Crushed);

    // No air: the ninth figure in a closed pocket takes the last life.
    Start(true);
    PlacePerson(0, 24);
    Fill({{0, 23}, {1, 24}});
    Game.TestAir();
    for (int n = 0; n < 9; ++n)
        Game.GetNewFigure();
    EXPECT_EQ(OnlyEnd(), TGameEnd::NoAir);
    EXPECT_EQ(Host.EventCount(K::LifeLost), 9);
    EXPECT_EQ(Host.Events.front().Count, 8); // lives left after the first loss

    // Stopped from outside, and a new game forgets the cause.
    Start(false);
    Game.EndGame();
    EXPECT_EQ(OnlyEnd(), TGameEnd::Stopped);
    Game.NewGame();
    EXPECT_EQ(Game.EndCause(), TGameEnd::Stopped);
    EXPECT_EQ(Host.Events.back().Kind, K::NewGame);
    // It names the high score the game starts against, as the panel shows it.
    EXPECT_EQ(Host.Events.back().Count, Game.HighScore);
    EXPECT_GT(Host.Events.back().Count, 0);
}

// Once a game is over the landing step still runs, but it must not report the end twice.
TEST_F(Events, AGameEndsOnlyOnce) {
    Start(true);
    PlacePerson(4, 24);
    SetCatalogueFigure(8);
    Game.FallingNow(); // crushes on the way down and still lands
    EXPECT_EQ(OnlyEnd(), TGameEnd::Crushed);
    EXPECT_EQ(Host.EventCount(K::Land), 0); // the landing after the end is no landing in play
}

// Rows are reported as the animation starts, with how many go at once (the sound for one row
// differs from the one for four); bombs and level rises follow with their numbers.
TEST_F(Events, RowsBombsAndLevelsAreReportedWithTheirCounts) {
    for (int rows = 1; rows <= 4; ++rows) {
        Start(false);
        for (int r = FieldRows - rows; r < FieldRows; ++r)
            FillRow(r, {0});
        SetFigure({});
        for (int i = 0; i < rows; ++i)
            Game.XFigure[i] = 0, Game.YFigure[i] = FieldRows - 1 - i;
        Game.LastElement = rows;
        Game.NoMove();
        ASSERT_EQ(Host.EventCount(K::RowsCleared), 1) << rows;
        const auto kinds = Host.EventKinds();
        const auto cleared = std::find(kinds.begin(), kinds.end(), K::RowsCleared);
        EXPECT_EQ(Host.Events[cleared - kinds.begin()].Count, rows);
        // Reported before the first animation pause, so the sound starts with it.
        EXPECT_EQ(Host.Calls.front().Name, "OutStatistics");
        const auto bombs = std::find(kinds.begin(), kinds.end(), K::BombGained);
        ASSERT_NE(bombs, kinds.end());
        EXPECT_EQ(Host.Events[bombs - kinds.begin()].Count, rows);
        EXPECT_EQ(Game.Lines, rows);
    }

    // The tenth row raises the level.
    Start(false, true, false);
    Game.TempLevel = 9;
    FillRow(24, {0});
    SetFigure({{0, 24}});
    Game.NoMove();
    ASSERT_EQ(Host.EventCount(K::LevelUp), 1);
    EXPECT_EQ(Game.Level, 2);
    EXPECT_EQ(Host.EventCount(K::BombGained), 0); // bombs are off
    for (const TGameEvent& e : Host.Events) {
        if (e.Kind == K::LevelUp) {
            EXPECT_EQ(e.Count, 2);
        }
    }
}

// Moves are reported only when the figure really moved: a shift against a wall or a turn
// that does not fit makes no sound.
TEST_F(Events, MovesAreReportedOnlyWhenTheyHappen) {
    Start(false);
    SetFigure({{0, 10}, {0, 11}});
    Game.ShiftFigure(-1);
    Game.ShiftFigure(+1);
    EXPECT_EQ(Host.EventKinds(), (std::vector<K>{K::Shift}));

    Host.Clear();
    SetFigure({{9, 10}, {9, 11}});
    Fill({{8, 10}, {8, 11}, {8, 12}, {9, 12}});
    Game.RotationFigure(); // the right wall kick would put it onto landed cells
    EXPECT_TRUE(Host.Events.empty());
    SetFigure({{4, 10}, {4, 11}});
    Game.RotationFigure();
    EXPECT_EQ(Host.EventKinds(), (std::vector<K>{K::Turn}));

    Host.Clear();
    Game.FallingNow();
    EXPECT_EQ(Host.EventKinds(), (std::vector<K>{K::Drop, K::Land}));
}

// A bomb is reported when it destroys landed cells, not when it only leaves the field.
TEST_F(Events, ABombExplodesOnlyOnLandedCells) {
    Start(false);
    Game.Bomb = 1;
    SetFigure({{4, 24}});
    Game.FallingTTimer(); // leaves the field at the bottom
    EXPECT_EQ(Host.EventCount(K::BombExploded), 0);

    Start(false);
    Fill({{4, 24}});
    Game.Bomb = 1;
    SetFigure({{4, 23}});
    Game.FallingTTimer();
    EXPECT_EQ(Host.EventCount(K::BombExploded), 1);
    EXPECT_EQ(Host.EventCount(K::Land), 0); // a bomb does not land
}

// The player's pause is reported when it begins and when it ends, and only then: the notice and
// the Pause button show it without reading the engine's timers. A held window (lost activation,
// an open menu) is no pause of the player's, and an animation's stopped timers are none either.
TEST_F(Events, ThePlayersPauseIsReportedWhenItBeginsAndEnds) {
    struct Step {
        const char* What;
        std::function<void(TGame&)> Do;
        std::vector<int> Reported; // the PauseChanged counts this step reports, in order
    };
    const Step steps[] = {
        {"pause button", [](TGame& g) { g.PauseButton(); }, {1}},
        {"the pause button again resumes", [](TGame& g) { g.PauseButton(); }, {0}},
        {"pause again", [](TGame& g) { g.PauseButton(); }, {1}},
        {"a key resumes", [](TGame& g) { g.KeyOn(); }, {0}},
        {"a second key", [](TGame& g) { g.KeyOn(); }, {}},
        {"pause", [](TGame& g) { g.PauseButton(); }, {1}},
        {"the window loses activation", [](TGame& g) { g.WMNCActivate(false); }, {0}},
        {"the pause button does nothing while held", [](TGame& g) { g.PauseButton(); }, {}},
        {"activation comes back to the paused game", [](TGame& g) { g.WMNCActivate(true); }, {1}},
        {"a new game runs", [](TGame& g) { g.NewGame(); }, {0}},
        {"losing activation while running", [](TGame& g) { g.WMNCActivate(false); }, {}},
        {"and getting it back", [](TGame& g) { g.WMNCActivate(true); }, {}},
        {"moves",
         [](TGame& g) {
             g.ShiftFigure(+1);
             g.RotationFigure();
             g.FallingTTimer();
         },
         {}},
        {"pause", [](TGame& g) { g.PauseGame(); }, {1}},
        {"the game is stopped", [](TGame& g) { g.EndGame(); }, {0}},
        {"a key after the end",
         [](TGame& g) {
             g.KeyOn();
             g.PauseButton();
         },
         {}},
    };
    Start(false);
    for (const Step& step : steps) {
        Host.Clear();
        step.Do(Game);
        std::vector<int> reported;
        for (const TGameEvent& e : Host.Events)
            if (e.Kind == K::PauseChanged)
                reported.push_back(e.Count);
        EXPECT_EQ(reported, step.Reported) << step.What;
    }
}

// Rows cleared while the player cannot pause (the animation) report no pause of the player's.
TEST_F(Events, AnAnimationIsNoPause) {
    Start(false);
    FillRow(24, {4});
    SetFigure({{4, 24}});
    Game.FallingTTimer(); // lands in the gap: the row clears with its pauses
    EXPECT_EQ(Host.EventCount(K::RowsCleared), 1);
    EXPECT_EQ(Host.EventCount(K::PauseChanged), 0);
}

// A listener that stops listening hears nothing more; the others go on hearing.
TEST_F(Events, ListenersHearUntilTheyStop) {
    TFakeHost second;
    Game.Listen(second);
    Start(false);
    EXPECT_EQ(second.EventCount(K::NewGame), 1);
    Game.StopListening(second);
    Game.ShiftFigure(+1);
    EXPECT_EQ(second.EventCount(K::Shift), 0);
    EXPECT_EQ(Host.EventCount(K::Shift), 1);
}

} // namespace
