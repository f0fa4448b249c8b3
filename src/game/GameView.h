#pragma once
// What drawing may know of a game: the field, the falling and the next figure, the person and
// whether a game runs, read-only and under the engine's own names. Drawing cannot change the
// game through it.
#include "game/Figures.h"
#include "game/GameFacts.h"

class TGame;

struct TGameView {
    // The live state of `game` (implicit, so a game can be passed where a view is wanted).
    TGameView(const TGame& game); // NOLINT(google-explicit-constructor)

    const int (&FieldA)[FieldColumns][FieldRows];
    const int (&XFigure)[MaxElements];
    const int (&YFigure)[MaxElements];
    const int& LastElement;
    const int& ColorFigure;
    const int& NextNumberFigure;
    const int& NextColorFigure;
    const int& Bomb;
    const int& Life;
    const int& PersonX;
    const int& PersonY;
    const bool& Person;
    const bool& Figures;
    const bool& BeginGame;

    // The clock of the mode in play, in ms (the time left for ultra); -1 when it has none.
    int ClockShownMs() const;

private:
    const TGame& Game;
};
