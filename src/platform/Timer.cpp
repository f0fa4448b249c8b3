#include "platform/Timer.h"

TTimer::TTimer(int interval, QObject* parent) : QObject(parent), FInterval(interval) {
    FTimer.setTimerType(Qt::PreciseTimer);
    connect(&FTimer, &QTimer::timeout, this, [this] {
        if (OnTimer)
            OnTimer();
    });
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

int TTimer::RemainingTime() const {
    return FEnabled ? FTimer.remainingTime() : -1;
}

void TTimer::Restart() {
    FTimer.stop();
    if (FEnabled && FInterval > 0)
        FTimer.start(FInterval);
}
