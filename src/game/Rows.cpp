// Clearing full rows, their points, the row count, the bombs they earn and the level.
#include "game/Game.h"

#include <cmath>
#include <vector>

namespace {

constexpr int RowDelay = 180; // the emptied row stays visible this long
constexpr int DropDelay = 60; // and the rows above after they have fallen
constexpr int TopLevelByPlay = MaxThemeLevel;

} // namespace

int TGame::LevelBonus(int score) {
    // Single precision throughout; roundf rounds halves away from zero and the sum is
    // truncated: 125 gives 138, 124 gives 136.
    const float bonus = std::roundf(static_cast<float>(score) / 10.0f);
    return static_cast<int>(static_cast<float>(score) + bonus);
}

void TGame::TestLine() {
    NoShow = false;
    FallingT.SetEnabled(false);
    PersonT.SetEnabled(false);

    // Clearing a row moves the rows above down whole, so the rows full now are the rows that
    // will be cleared: the host hears the count as the animation starts.
    int fullRows = 0;
    for (int r = EntryRows; r < FieldRows; ++r) {
        bool full = true;
        for (int c = 0; c < FieldColumns; ++c)
            if (FieldA[c][r] == EmptyCell)
                full = false;
        fullRows += full;
    }
    if (fullRows > 0)
        Report(TGameEventKind::RowsCleared, fullRows);

    // With reduced motion the steps are not drawn: their pauses wait after the result shows.
    std::vector<int> pauses;
    const auto step = [&](int ms) {
        if (FReduceMotion) {
            pauses.push_back(ms);
            return;
        }
        PaintField();
        Host.AnimationDelay(ms);
    };

    int multiplier = 1;
    bool cleared = false;
    for (int r = EntryRows; r < FieldRows; ++r) {
        bool full = true;
        for (int c = 0; c < FieldColumns; ++c)
            if (FieldA[c][r] == EmptyCell)
                full = false;
        if (!full)
            continue;

        for (int c = 0; c < FieldColumns; ++c)
            FieldA[c][r] = EmptyCell;
        step(RowDelay);

        bool movedOccupied = false;
        for (int k = r - 1; k >= 0; --k)
            for (int c = 0; c < FieldColumns; ++c) {
                FieldA[c][k + 1] = FieldA[c][k];
                if (FieldA[c][k] != EmptyCell)
                    movedOccupied = true;
            }
        for (int c = 0; c < FieldColumns; ++c)
            FieldA[c][0] = EmptyCell;

        if (Person && PersonY < r && FieldA[PersonX][PersonY + 1] == EmptyCell)
            ++PersonY; // the person sinks with the rows above the cleared one

        if (movedOccupied)
            step(DropDelay);
        else if (!FReduceMotion)
            PaintField();

        Score += 20 * multiplier;
        ++multiplier;
        ++Lines;
        if (Bombs)
            ++Bomb;

        if (TempLevel < 9) {
            ++TempLevel;
        } else if (Level < TopLevelByPlay) {
            TempLevel = 0;
            ++Level;
            Score = LevelBonus(Score);
            Report(TGameEventKind::LevelUp, Level);
        }
        cleared = true;
    }

    if (FReduceMotion && cleared) {
        PaintField();
        for (int ms : pauses)
            Host.AnimationDelay(ms);
    }

    if (cleared && Bombs)
        Report(TGameEventKind::BombGained, fullRows);
    if (BeginGame) {
        FallingT.SetEnabled(true);
        if (Person) {
            PersonT.SetEnabled(true);
            if (cleared)
                TestAir();
        }
    }
    OutStatistics();
    NoShow = true;
    if (BeginGame && FMode == TGameMode::Sprint && Lines >= SprintRows)
        EndGame(TGameEnd::Finished);
    ReportPause();
}
