#pragma once
// A timer with the rule the game relies on: setting the interval or the enabled state to the
// value it already has changes nothing (the running period goes on); a different value
// restarts the period. It runs on the event loop, or on a TManualClock that tests turn.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

class TManualClock;

class TTimer : public QObject {
    Q_OBJECT
public:
    explicit TTimer(int interval = 1000, QObject* parent = nullptr);
    ~TTimer() override;

    int Interval() const { return FInterval; }
    bool Enabled() const { return FEnabled; }
    void SetInterval(int ms);
    void SetEnabled(bool on);

    // Runs the timer on `clock` instead of the event loop (nullptr: back to the event loop).
    void UseClock(TManualClock* clock);

    // Milliseconds until the next tick while enabled, -1 otherwise.
    int RemainingTime() const;

    std::function<void()> OnTimer;

private:
    friend class TManualClock;
    void Restart();
    bool Running() const { return FEnabled && FInterval > 0; }

    QTimer FTimer;
    int FInterval;
    bool FEnabled = false;
    TManualClock* FClock = nullptr;
    std::int64_t FDue = 0; // on a manual clock: the time of the next tick
};
