// The player's side of the engine: the resume gate, fast fall and the held arrow buttons.
#include "game/Game.h"

bool TGame::KeyOn() {
    if (!BeginGame || !NoShow || FShutDown)
        return false;
    FallingT.SetEnabled(true);
    PersonT.SetEnabled(Person);
    ShiftT.SetEnabled(false);
    ReportPause();
    return true;
}

void TGame::WaitForKey() {
    if (!BeginGame || !NoShow || FShutDown)
        return;
    if (Deactivated) {
        OldET = false; // what the end of the hold restores
    } else {
        FallingT.SetEnabled(false);
        PersonT.SetEnabled(false);
        ShiftT.SetEnabled(false);
    }
    ReportPause();
}

void TGame::PauseButton() {
    if (BeginGame && NoShow)
        PauseGame();
}

void TGame::ShiftButtonDown(int direction) {
    if (!KeyOn())
        return;
    FShiftDirection = direction < 0 ? -1 : +1;
    ShiftFigure(FShiftDirection);
    ShiftT.SetEnabled(true);
}

void TGame::ShiftButtonUp() {
    ShiftT.SetEnabled(false);
}

void TGame::ShiftTTimer() {
    if (Host.IsMinimized())
        return;
    ShiftFigure(FShiftDirection);
}

void TGame::FastFall() {
    FallingT.SetInterval(FastFallInterval);
}

void TGame::NormalFall() {
    FallingT.SetInterval(LevelInterval());
}
