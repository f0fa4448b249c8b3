#pragma once
// Where the falling figure would come to rest if it fell straight down from where it is: the
// landing shadow shows it. One check, "do these cells fit", decides every step, the same check
// the moves of the engine ask.
#include "game/Figures.h"
#include "game/GameFacts.h"
#include "game/GameView.h"

// True when every one of the `count` cells lies inside the field and is empty.
bool CellsFit(const int (&field)[FieldColumns][FieldRows], const int* x, const int* y, int count);

struct TLandingPlace {
    int X[MaxElements] = {};
    int Y[MaxElements] = {-1, -1, -1, -1, -1};
    int Count = 0; // 0: there is no falling figure
};

// A figure comes to rest on the last row down where all its cells fit. A bomb stops where it
// first strikes: the first row down where one of its cells meets a landed cell or leaves the
// field at the bottom (those cells are destroyed or lost there), or on the bottom row when all
// its cells reach it. Cells below the field keep their row (> 24) and are not drawn.
TLandingPlace LandingPlace(const TGameView& game);
