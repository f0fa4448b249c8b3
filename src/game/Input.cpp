// The player's side of the engine: the resume gate, fast fall and the held arrow buttons.
#include "game/Game.h"
#include "game/InputScope.h"

bool TGame::KeyOn() {
    const TInputScope input(*this, TGameInputKind::KeyOn);
    if (!input.Allowed())
        return false;
    // Without a running game, or while NoShow is false or the engine is shut down, the gate stays
    // shut and no timer is touched.
    if (!BeginGame || !NoShow || FShutDown)
        return false;
    FallingT.SetEnabled(true);
    PersonT.SetEnabled(Person);
    // A resume ends any held shift; ShiftButtonDown passes this gate first and enables the timer
    // again afterwards.
    ShiftT.SetEnabled(false);
    ReportPause();
    return true;
}

void TGame::WaitForKey() {
    const TInputScope input(*this, TGameInputKind::WaitForKey);
    if (!input.Allowed())
        return;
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
    const TInputScope input(*this, TGameInputKind::PauseButton);
    if (!input.Allowed())
        return;
    if (BeginGame && NoShow)
        PauseGame();
}

void TGame::ShiftButtonDown(int direction) {
    // Opened before KeyOn and ShiftFigure, so their own scopes are nested and the tap hears one
    // hold. Replaying that hold produces the inner steps again.
    const TInputScope input(*this,
                            direction < 0 ? TGameInputKind::HoldLeft : TGameInputKind::HoldRight);
    if (!input.Allowed())
        return;
    if (!KeyOn())
        return;
    FShiftDirection = direction < 0 ? -1 : +1;
    ShiftFigure(FShiftDirection);
    // With no delay the first step is followed by a repeat at once, and the timer starts directly
    // at the repeat period. Otherwise its first period is the delay, and ShiftTTimer switches it
    // to the repeat period.
    if (FHandling.ShiftDelay == 0) {
        RepeatShift(FShiftDirection);
        ShiftT.SetInterval(ShiftRepeatPeriod());
    } else {
        ShiftT.SetInterval(FHandling.ShiftDelay);
    }
    ShiftT.SetEnabled(true);
}

void TGame::ShiftButtonUp() {
    const TInputScope input(*this, TGameInputKind::HoldEnd);
    if (!input.Allowed())
        return;
    ShiftT.SetEnabled(false);
}

void TGame::ShiftTTimer() {
    // Tested before the scope opens, so a tick ignored while minimized is never heard by the tap.
    if (Host.IsMinimized() && !FReplayed) // a replay's tick is played as recorded
        return;
    const TInputScope input(*this, TGameInputKind::ShiftTick);
    if (!input.Allowed())
        return;
    ShiftT.SetInterval(ShiftRepeatPeriod()); // after the delay, the repeats
    RepeatShift(FShiftDirection);
}

void TGame::SetHandling(const THandling& handling) {
    const THandling clamped = ClampedHandling(handling);
    // Compared after clamping, so a setting that changes nothing in effect is not recorded as an
    // input.
    if (clamped == FHandling)
        return;
    const TInputScope input(*this, TGameInputKind::Handling, PackedHandling(clamped));
    if (!input.Allowed())
        return;
    // Running timers keep their intervals: a fast fall in progress takes the new value at the next
    // FastFall.
    FHandling = clamped;
}

int TGame::ShiftRepeatPeriod() const {
    // A repeat of 0 still needs a timer period. While the arrow is held, each tick sends the
    // figure as far as it goes again, which also catches a figure that has since been turned or
    // replaced.
    constexpr int WallLookPeriod = 16;
    return FHandling.ShiftRepeat > 0 ? FHandling.ShiftRepeat : WallLookPeriod;
}

void TGame::RepeatShift(int direction) {
    const int d = direction < 0 ? -1 : +1;
    if (FHandling.ShiftRepeat > 0) {
        ShiftFigure(d);
        return;
    }
    // Step by step, as the rules move, until a step changes nothing (or the game stops).
    for (int step = 0; step < FieldColumns && !FigureFalled && BeginGame; ++step) {
        // The cells shift together, so the first one shows whether the whole figure moved.
        const int before = XFigure[0];
        ShiftFigure(d);
        if (XFigure[0] == before)
            break;
    }
}

void TGame::FastFall() {
    const TInputScope input(*this, TGameInputKind::FastFall);
    if (!input.Allowed())
        return;
    FallingT.SetInterval(FHandling.FallFast);
}

void TGame::NormalFall() {
    const TInputScope input(*this, TGameInputKind::NormalFall);
    if (!input.Allowed())
        return;
    // Reads the interval for the level again instead of a saved one, so a level change during the
    // fast fall is respected.
    FallingT.SetInterval(LevelInterval());
}
