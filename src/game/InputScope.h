#pragma once
// One input from outside while the engine acts on it: the tap hears it when it comes from
// outside, not when the engine gives it to itself on the way (a held arrow's first step). A
// locked engine refuses it: the method returns at once when the scope is not Allowed().
#include "game/Game.h"

class TInputScope {
public:
    TInputScope(TGame& game, TGameInputKind kind, int value = 0)
        : Game(game), FAllowed(Game.FInputDepth > 0 || !Game.FLocked || Game.FReplayed) {
        // What a replay gives is not heard: it is no new input of a game being recorded.
        FHeard = Game.FInputDepth++ == 0 && Game.FTap && FAllowed && !Game.FReplayed;
        if (FHeard)
            Game.FTap->GameInput({kind, value});
    }
    ~TInputScope() {
        if (--Game.FInputDepth == 0 && FHeard && Game.FTap)
            Game.FTap->InputDone();
    }
    TInputScope(const TInputScope&) = delete;
    TInputScope& operator=(const TInputScope&) = delete;
    bool Allowed() const { return FAllowed; }

private:
    TGame& Game;
    bool FAllowed;
    bool FHeard = false;
};

// Marks what a replay gives the engine, so that a locked engine takes it.
class TReplayedInput {
public:
    explicit TReplayedInput(TGame& game) : Game(game), Was(game.FReplayed) {
        Game.FReplayed = true;
    }
    ~TReplayedInput() { Game.FReplayed = Was; }
    TReplayedInput(const TReplayedInput&) = delete;
    TReplayedInput& operator=(const TReplayedInput&) = delete;

private:
    TGame& Game;
    bool Was;
};
