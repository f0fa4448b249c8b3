#pragma once
// What the game engine needs answered at once by the window around it. The main window
// implements it; the engine tests use a fake. What happened in play goes to the listeners.
#include "game/GameEvents.h"

class TGameHost {
public:
    virtual ~TGameHost() = default;

    // Redraw requests: mark the composed field (next box) image stale and draw it again.
    virtual void PaintField() = 0;
    virtual void PaintNext() = 0;
    // Show score, lines, level, life and high score. The engine has already raised HighScore.
    virtual void OutStatistics() = 0;
    // Store the high score in the settings file if it has risen.
    virtual void SaveBootFile() = 0;
    // The visible pause of the row and bomb animations (repaint first, then block).
    virtual void AnimationDelay(int ms) = 0;
    // Ticks do nothing while the window is minimized.
    virtual bool IsMinimized() const = 0;
};
