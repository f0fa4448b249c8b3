#pragma once
// What reaches the engine from outside, in the order it arrives: the ticks of its timers and
// everything the window tells it. The engine is deterministic given its random source and this
// stream, so a tap that hears it can play the game again exactly.
#include <cstdint>

enum class TGameInputKind : std::uint8_t {
    FallingTick, // the falling timer ticked (and the window was not minimized)
    PersonTick,  // the person's timer ticked
    ShiftTick,   // the held arrow's timer ticked
    KeyOn,       // the resume gate was asked
    WaitForKey,  // the game was told to wait for a key
    PauseButton, // the pause button
    PauseGame,   // the pause key
    ShiftLeft,   // one column left (key, wheel)
    ShiftRight,  // one column right
    HoldLeft,    // the left arrow button pressed
    HoldRight,   // the right arrow button pressed
    HoldEnd,     // the arrow button released
    Turn,        // turn the figure
    Drop,        // drop the figure
    FastFall,    // fall fast
    NormalFall,  // the end of the fast fall
    Activate,    // the window gained activation
    Deactivate,  // the window lost it
    Stop,        // the game was ended from outside; Value is the cause it was given
    Colours,     // the number of cell colours changed to Value
    NewGame,     // a new game begins (the tap hears it before its first draw)
    ClockTick,   // the timed modes' clock ticked; a recording counts a run of them in Value
    Handling,    // the handling changed to Value (PackedHandling)
};
// Kinds a stream may hold: one past the last.
constexpr int GameInputKindCount = static_cast<int>(TGameInputKind::Handling) + 1;

struct TGameInput {
    TGameInputKind Kind = TGameInputKind::FallingTick;
    int Value = 0; // Colours: the count; Stop: the cause; ClockTick: the ticks; Handling
};

// Hears each input before the engine acts on it. Inputs the engine gives itself while it acts
// (a held arrow's first step, a pause inside the pause button) are not heard again.
class TGameInputTap {
public:
    virtual ~TGameInputTap() = default;
    virtual void GameInput(const TGameInput& input) = 0;
    // The engine has finished acting on the input heard last.
    virtual void InputDone() {}
};
