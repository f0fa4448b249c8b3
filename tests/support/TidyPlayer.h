#pragma once
// A tidy player for games played by programs: it tries every turn and column of the figure on
// a scratch engine and picks the one that clears rows and keeps the stack low and whole.
#include "game/Game.h"
#include "game/QuietHost.h"
#include "game/ReplayRecorder.h"
#include "platform/TimerClock.h"

#include <cstdint>

struct TPlacement {
    int Turns = 0;
    int Left = 0; // the column of the figure's left edge
};

TPlacement BestPlacement(const TGame& game);

// One step towards the placement, through the resume gate: a turn, a column, or the drop.
// Returns false when the gate is shut.
class TTidyPlayer {
public:
    bool Step(TGame& game);

private:
    int Turns = -1; // no plan for the figure yet
    int Target = 0;
    int Moves = 0;
};

// A game of the tidy player on a manual clock, recorded as it is played.
struct TTidyRecording {
    // Begins a game of `seed`, of game `type` with its switches, at `level`.
    TTidyRecording(std::uint32_t seed, int type, bool person, bool figures, bool bombs, int level);
    // A step of the player every `stepMs`, for at most `steps` steps or until `untilMs` on
    // the clock, while the game runs.
    void Play(int stepMs, int steps, std::int64_t untilMs = INT64_MAX);

    TQuietHost Host;
    TManualClock Clock;
    TGame Game{Host, &Clock};
    TReplayRecorder Recorder{Game, [this] { return Clock.Now(); }};
    TTidyPlayer Player;
};
