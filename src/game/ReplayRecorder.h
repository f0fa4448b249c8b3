#pragma once
// Taps the engine and keeps the game in progress as a replay; when a rule ends the game, the
// finished replay is handed on. A game left for a new one or stopped from outside is dropped.
#include "game/Game.h"
#include "game/Replay.h"

#include <cstdint>
#include <functional>

class TReplayRecorder : public TGameInputTap, public TGameListener {
public:
    // `clock` gives milliseconds on a steady clock (the tests give their own).
    explicit TReplayRecorder(TGame& game, std::function<std::int64_t()> clock = {});
    ~TReplayRecorder() override;
    TReplayRecorder(const TReplayRecorder&) = delete;
    TReplayRecorder& operator=(const TReplayRecorder&) = delete;

    // The game in progress as recorded so far (empty between games).
    const TReplay& Current() const { return FCurrent; }
    bool Recording() const { return FRecording; }
    // The next game is not recorded (a game played from a replay).
    void SkipNextGame() { FSkipNext = true; }

    // A finished game's replay, with its result filled in.
    std::function<void(const TReplay& replay)> OnFinished;
    // Stamps each replay with this program version and the player's name.
    std::string Version;
    std::function<std::string()> PlayerName;
    // Milliseconds since 1970 as a game begins (the tests give their own).
    std::function<std::int64_t()> WallClock;
    // Told as a new game from outside begins, before it draws and before it is recorded.
    std::function<void()> BeforeNewGame;

    void GameInput(const TGameInput& input) override;
    void InputDone() override;
    void GameEvent(const TGameEvent& event) override;

private:
    TGame& Game;
    std::function<std::int64_t()> Clock;
    TReplay FCurrent;
    std::int64_t FBegan = 0;
    bool FRecording = false;
    bool FSkipNext = false;
    bool FHeardNewGame = false; // the new game's input came before its event
    bool FEnded = false;        // a rule ended the game during the input being acted on
};
