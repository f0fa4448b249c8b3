#pragma once
// Plays a replay into an engine: the game begins as recorded, then each input is given in
// order. The engine should run on a manual clock that nobody turns, so that only the recorded
// ticks move it.
#include "game/Game.h"
#include "game/Replay.h"

// Sets the engine to deal the recorded game: its type and switches, the first level, the
// colours, the mode and the seed with the draws taken before it. What the window held then
// and the handling of held keys are left as they are: a new game of the player's takes this.
void DealReplayGame(TGame& game, const TReplayStart& start);
// Sets the engine up as the recorded game began, and begins it.
void BeginReplay(TGame& game, const TReplayStart& start);
// Gives the engine one recorded input.
void ApplyInput(TGame& game, const TGameInput& input);
// Ends the game a replay plays, from outside (no rule ended it), as a replay's own input.
void EndReplay(TGame& game);

// What a replay reaches when played to its end in an engine of its own.
struct TReplayOutcome {
    int Score = 0;
    int Lines = 0;
    int Level = 0;
    bool Ended = false;      // a rule ended the game
    std::size_t EndedAt = 0; // inputs given when it ended
    // Ended with the last input, and the score, rows and level it claims.
    bool Verified = false;
};
TReplayOutcome PlayThrough(const TReplay& replay);
