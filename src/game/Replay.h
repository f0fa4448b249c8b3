#pragma once
// A game as it was played: how it began and every input the engine heard, each with its time
// (for pacing only), and the result it reached. Played into a fresh engine it gives the same
// game, state for state.
#include "game/GameEvents.h"
#include "game/GameInput.h"
#include "game/GameMode.h"
#include "game/Handling.h"

#include <cstdint>
#include <string>
#include <vector>

// What the engine was set to as the game began; anything else it starts from is reset by the
// new game itself.
struct TReplayStart {
    std::uint32_t Seed = 0;
    std::uint64_t Draws = 0; // raw values drawn from the seed before the game's first figure
    int GameType = 0;
    bool Person = true;
    bool Figures = true;
    bool Bombs = true;
    int InitialLevel = 1;
    int Colours = 24;
    // A game can begin while the window holds the engine; the hold ends as it would have.
    bool Deactivated = false;
    bool OldET = true;
    TGameMode Mode = TGameMode::Classic;
    int UltraMs = ::UltraMs; // how long an ultra game lasts
    THandling Handling;      // as the game began; a change in play is an input
};

struct TReplayInput {
    TGameInput Input;
    std::int64_t Time = 0; // milliseconds since the game began
};

struct TReplay {
    TReplayStart Start;
    std::vector<TReplayInput> Inputs;
    // What the game reached, as the recording claims.
    int Score = 0;
    int Lines = 0;
    int Level = 0;
    TGameEnd End = TGameEnd::Stopped;
    std::string Version;        // of the program that recorded it
    std::string Player;         // the name the score table knows
    std::int64_t StartedAt = 0; // milliseconds since 1970, UTC
    std::int64_t Duration() const { return Inputs.empty() ? 0 : Inputs.back().Time; }
};

// The most clock ticks one input counts (almost three hours of play).
constexpr int MaxClockRun = 1 << 20;
// A recording ends here; no real game comes near it (days of play), and a replay file holding
// more is refused.
constexpr std::size_t MaxReplayInputs = 1'000'000;
// Where the random source may stand at a game's start: far beyond any session's play, and
// skipped in a blink.
constexpr std::uint64_t MaxReplayDraws = 1ull << 24;
