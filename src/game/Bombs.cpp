// The explosion of a bomb: every element that meets a landed element destroys it and is
// spent with it; elements that leave the field at the bottom are lost.
#include "game/Game.h"

namespace {

constexpr int ExplosionDelay = 60;

} // namespace

void TGame::PauseBomb() {
    NoShow = false;
    FigureFalled = true;
    FallingT.SetEnabled(false);
    PersonT.SetEnabled(false);

    bool changed = false;
    bool destroyed = false;
    for (int i = 0; i < LastElement; ++i) {
        if (YFigure[i] > FieldRows - 1) {
            YFigure[i] = -1;
            changed = true;
        } else if (YFigure[i] >= 0 && FieldA[XFigure[i]][YFigure[i]] != EmptyCell) {
            FieldA[XFigure[i]][YFigure[i]] = EmptyCell;
            YFigure[i] = -1;
            Score -= 2;
            changed = true;
            destroyed = true;
        }
    }
    if (changed) {
        // The elements left keep their order at the front of the lists.
        int kept = 0;
        for (int i = 0; i < MaxElements; ++i)
            if (YFigure[i] != -1) {
                XFigure[kept] = XFigure[i];
                YFigure[kept] = YFigure[i];
                ++kept;
            }
        for (int i = kept; i < MaxElements; ++i)
            YFigure[i] = -1;
        GetLastElement(YFigure, LastElement);
    }
    if (destroyed)
        Report(TGameEventKind::BombExploded);
    if (LastElement > 0)
        FigureFalled = false; // the rest of the bomb falls on

    OutStatistics();
    PaintField();
    Host.AnimationDelay(ExplosionDelay);
    // A bomb can still explode on the way down of a drop that has already ended the game;
    // the timers of an ended game stay off.
    if (BeginGame) {
        FallingT.SetEnabled(true);
        PersonT.SetEnabled(Person);
    }
    NoShow = true;
    ReportPause();
}
