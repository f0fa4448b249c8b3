#pragma once
// A clock turned by hand. Timers attached to it never tick by themselves: they tick when the
// clock is advanced past their due time, in time order, so tests can play minutes of a game
// without waiting and check exactly when each tick comes.
#include <cstdint>
#include <vector>

class TTimer;

class TManualClock {
public:
    TManualClock() = default;
    TManualClock(const TManualClock&) = delete;
    TManualClock& operator=(const TManualClock&) = delete;
    ~TManualClock();

    // Milliseconds since the clock was made.
    std::int64_t Now() const { return FNow; }
    // Moves the time on by ms, firing every tick that falls due on the way (a tick at exactly
    // the new time included). A tick may change the timers; the changes count from its time.
    void Advance(int ms);

private:
    friend class TTimer;
    void Attach(TTimer* timer);
    void Detach(TTimer* timer);

    std::vector<TTimer*> FTimers;
    std::int64_t FNow = 0;
};
