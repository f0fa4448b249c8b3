/*
 * Steps the time from one due tick to the next, so a callback that asks for Now() gets the time of
 * its own tick.
 */
#include "platform/TimerClock.h"

#include "platform/Timer.h"

#include <algorithm>

TManualClock::~TManualClock() {
    for (TTimer* timer : FTimers)
        timer->FClock = nullptr;
}

void TManualClock::Attach(TTimer* timer) {
    FTimers.push_back(timer);
}

void TManualClock::Detach(TTimer* timer) {
    FTimers.erase(std::remove(FTimers.begin(), FTimers.end(), timer), FTimers.end());
}

void TManualClock::Advance(int ms) {
    const std::int64_t end = FNow + std::max(ms, 0);
    // Searches afresh after each tick, because a callback may attach, detach or restart timers.
    for (;;) {
        // The earliest due timer; among equals the one attached first.
        TTimer* next = nullptr;
        for (TTimer* timer : FTimers)
            if (timer->Running() && timer->FDue <= end && (!next || timer->FDue < next->FDue))
                next = timer;
        if (!next)
            break;
        FNow = next->FDue;
        // Moved on before the callback, so that a Restart made inside it is not overwritten.
        next->FDue += next->Interval();
        if (next->OnTimer)
            next->OnTimer();
    }
    FNow = end;
}
