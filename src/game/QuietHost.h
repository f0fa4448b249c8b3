#pragma once
// A host that shows nothing and never waits: for running the engine without a window.
#include "game/GameHost.h"

class TQuietHost : public TGameHost {
public:
    void PaintField() override {}
    void PaintNext() override {}
    void OutStatistics() override {}
    void SaveBootFile() override {}
    void AnimationDelay(int) override {}
    bool IsMinimized() const override { return false; }
};
