#pragma once
// Watching a replay in the window's own engine, so that drawing, sounds and notices follow it
// as in play: the engine is locked to the replay's inputs and runs on a clock of the watch's,
// which nobody turns; the watch gives the inputs at their recorded times, scaled by the speed.
// A seek plays from the start to the point at once. "Play from here" hands the game to the
// player as it stands; neither a watched game nor one played from a replay enters the score
// table, and the engine's settings (game type, switches, level, colours, high score) come back
// when they are over.
#include "game/Game.h"
#include "game/Replay.h"
#include "platform/TimerClock.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class TReplayWatch : public QObject, private TGameListener {
public:
    explicit TReplayWatch(TGame& game);
    ~TReplayWatch() override;

    // Begins watching from the start, paused or playing.
    void Start(const TReplay& replay, bool playing = true);
    // Ends watching: the game stays on screen as it stands, the engine is the player's again.
    void Stop();
    // The player takes over the game as it stands.
    void PlayFromHere();
    // A new game of the player's with the replay's figures: its seed and where its draws stood,
    // its game type, switches, first level and colours. It counts as any game; when it ends,
    // OnChallengeEnded hears both scores.
    void Challenge(const TReplay& replay);
    std::function<void(int score, int replayScore)> OnChallengeEnded;
    // The player is beginning a new game (told before it draws): the player's settings come
    // back first when a game of the watch's was left for it.
    void PlayerBegins();

    bool Active() const { return FActive; }
    bool Playing() const { return FPlaying; }
    void SetPlaying(bool on);
    // 0.5, 1, 2, 4 or 8 (anything else is held to that range).
    void SetSpeed(double speed);
    double Speed() const { return FSpeed; }
    // Milliseconds into the game, and the game's length.
    std::int64_t Position() const { return FPosition; }
    std::int64_t Length() const { return FReplay.Duration(); }
    // Plays on until the next figure comes (or the end), then pauses.
    void StepFigure();
    // Plays from the start to `ms` at once, and pauses there.
    void Seek(std::int64_t ms);
    // The replay reaches the result it claims (played through on its own when watching began).
    bool Verified() const { return FVerified; }
    bool AtEnd() const { return FNext >= FReplay.Inputs.size(); }
    const TReplay& Replay() const { return FReplay; }
    // While a game of the watch's runs: a watched one or one played from here. It stays out of
    // the score table and the settings file.
    bool LeavesOut() const { return FActive || FFromHere; }

    // After the position, the state or the playing changed.
    std::function<void()> OnChange;
    // Around a seek: true before, false after (sounds and animation pauses wait for its end).
    std::function<void(bool quiet)> OnQuiet;
    bool Quiet() const { return FQuiet; }

    // Advances the playing by `ms` of the player's time (the watch's own timer calls it).
    void Advance(std::int64_t ms);

private:
    void GameEvent(const TGameEvent& event) override;
    void Begin();
    void GiveUpTo(std::int64_t time);
    void Give();
    void Restore();
    void Save();
    void Tick();
    void Changed();

    TGame& Game;
    TManualClock Clock;
    TReplay FReplay;
    std::size_t FNext = 0; // the next input to give
    std::int64_t FPosition = 0;
    double FSpeed = 1.0;
    bool FActive = false;
    bool FPlaying = false;
    bool FVerified = false;
    bool FFromHere = false;
    bool FQuiet = false;
    bool FBeginning = false;
    bool FChallenge = false; // a challenge game runs
    int FChallengeScore = 0;
    QTimer Pace;
    QElapsedTimer Since;

    // The player's settings, given back when the watch's games are over.
    struct TSettings {
        int GameType = 0, InitialLevel = 1, Colours = 24, HighScore = 0, OldScore = 0,
            LastFigure = 0;
        bool Person = true, Figures = true, Bombs = true;
        TGameMode Mode = TGameMode::Classic;
        int UltraMs = ::UltraMs;
        THandling Handling;
    };
    TSettings Saved;
    bool FSaved = false;
};
