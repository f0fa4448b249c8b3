#pragma once
// A tidy player for games played by programs: it tries every turn and column of the figure on
// a scratch engine and picks the one that clears rows and keeps the stack low and whole.
#include "game/Game.h"

struct TPlacement {
    int Turns = 0;
    int Left = 0; // the column of the figure's left edge
};

TPlacement BestPlacement(const TGame& game);

// One step towards the placement, through the resume gate: a turn, a column, or the drop.
// Returns false when the gate is shut.
class TTidyPlayer {
public:
    bool Step(TGame& game);

private:
    int Turns = -1; // no plan for the figure yet
    int Target = 0;
    int Moves = 0;
};
