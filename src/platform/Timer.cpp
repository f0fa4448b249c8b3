/*
 * Ticks come from a Qt timer or, once a manual clock is set, from that clock's Advance. Changes of
 * interval, enabled state or clock all end in Restart, which begins a full new period.
 */
#include "platform/Timer.h"

#include "platform/TimerClock.h"

TTimer::TTimer(int interval, QObject* parent) : QObject(parent), FInterval(interval) {
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        if (OnTimer)
            OnTimer();
    });
}

TTimer::~TTimer() {
    // The clock keeps a raw pointer to this timer and would otherwise follow it after destruction.
    if (FClock)
        FClock->Detach(this);
}

void TTimer::SetInterval(int ms) {
    if (ms == FInterval)
        return;
    FInterval = ms;
    Restart();
}

void TTimer::SetEnabled(bool on) {
    if (on == FEnabled)
        return;
    FEnabled = on;
    Restart();
}

void TTimer::UseClock(TManualClock* clock) {
    if (clock == FClock)
        return;
    if (FClock)
        FClock->Detach(this);
    FClock = clock;
    if (FClock)
        FClock->Attach(this);
    Restart();
}

int TTimer::RemainingTime() const {
    if (!FEnabled)
        return -1;
    if (FClock)
        return Running() ? static_cast<int>(FDue - FClock->Now()) : -1;
    return FTimer.remainingTime();
}

void TTimer::Restart() {
    FTimer.stop();
    if (FClock) {
        // Set even while disabled, since Advance checks Running() itself; at time 500 with
        // interval 200 the tick is due at 700.
        FDue = FClock->Now() + FInterval;
        return;
    }
    if (Running())
        FTimer.start(FInterval);
}
