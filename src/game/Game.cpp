/*
 * Ties the engine's timers to their tick handlers and stops them at shutdown, which the destructor
 * also runs; drawing and statistics are passed on to the host.
 */
#include "game/Game.h"
#include "game/InputScope.h"

TGame::TGame(TGameHost& host, TManualClock* clock) : Host(host) {
    for (TTimer* timer : {&FallingT, &PersonT, &ShiftT, &ClockT})
        timer->UseClock(clock);
    // FieldA has no initialiser of its own, so a paint before the first NewGame relies on this
    // fill.
    for (auto& column : FieldA)
        for (int& cell : column)
            cell = EmptyCell;
    FallingT.OnTimer = [this] { FallingTTimer(); };
    PersonT.OnTimer = [this] { PersonTTimer(); };
    ShiftT.OnTimer = [this] { ShiftTTimer(); };
    ClockT.OnTimer = [this] { ClockTTimer(); };
    ClockT.SetInterval(ClockTickMs);
    ShiftT.SetInterval(ShiftRepeatInterval);
}

TGame::~TGame() {
    Shutdown();
}

void TGame::Shutdown() {
    // WMNCActivate returns early on this flag, so regained activation cannot restart the timers,
    // and ReportPause does not take the stopped fall for a player's pause.
    FShutDown = true;
    FallingT.SetEnabled(false);
    PersonT.SetEnabled(false);
    ShiftT.SetEnabled(false);
    ClockT.SetEnabled(false);
}

void TGame::PaintField() {
    Host.PaintField();
}

void TGame::PaintNext() {
    Host.PaintNext();
}

void TGame::OutStatistics() {
    // The high score is the classic game's: the timed modes have pages of their own.
    if (Score > HighScore && FMode == TGameMode::Classic)
        HighScore = Score;
    Host.OutStatistics();
}

void TGame::SetColorCount(int count) {
    const TInputScope input(*this, TGameInputKind::Colours, count);
    if (!input.Allowed())
        return;
    // The bound of the colour draws in NewGame and GetNewFigure: 0 becomes 1, and colours already
    // drawn stay.
    LastColor = count < 1 ? 1 : count;
}

void TGame::UseClock(TManualClock* clock) {
    for (TTimer* timer : {&FallingT, &PersonT, &ShiftT})
        timer->UseClock(clock);
}
