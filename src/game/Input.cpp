// The player's side of the engine: the resume gate, fast fall and the held arrow buttons.
#include "game/Game.h"

bool TGame::KeyOn() {
    if (!BeginGame || !NoShow)
        return false;
    FallingT.SetEnabled(true);
    PersonT.SetEnabled(Person);
    ShiftT.SetEnabled(false);
    return true;
}

void TGame::ShiftTTimer() {
    if (Host.IsMinimized())
        return;
    ShiftFigure(ShiftT.Tag);
}

void TGame::FastFall() {
    FallingT.SetInterval(FastFallInterval);
}

void TGame::NormalFall() {
    FallingT.SetInterval(LevelInterval());
}
