#pragma once
// One input from outside while the engine acts on it: the tap hears it when it comes from
// outside, not when the engine gives it to itself on the way (a held arrow's first step).
#include "game/Game.h"

class TInputScope {
public:
    TInputScope(TGame& game, TGameInputKind kind, int value = 0) : Game(game) {
        if (Game.FInputDepth++ == 0 && Game.FTap)
            Game.FTap->GameInput({kind, value});
    }
    ~TInputScope() {
        if (--Game.FInputDepth == 0 && Game.FTap)
            Game.FTap->InputDone();
    }
    TInputScope(const TInputScope&) = delete;
    TInputScope& operator=(const TInputScope&) = delete;

private:
    TGame& Game;
};
