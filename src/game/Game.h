#pragma once
// The state of one game and every rule of play: figures falling, moving and turning, rows
// clearing, scoring and levels, bombs and the walking person, and the resume gate of the
// player's input. It needs no window: redraws, statistics, the settings file and the
// animation pause go through TGameHost.
#include "game/Figures.h"
#include "game/GameFacts.h"
#include "game/GameHost.h"
#include "game/GameInput.h"
#include "game/GameMode.h"
#include "game/GameView.h"
#include "game/Handling.h"
#include "platform/RandomSource.h"
#include "platform/Timer.h"

#include <cstdint>
#include <vector>

class TManualClock;

class TGame {
public:
    // The timers run on the event loop, or on `clock` when one is given (tests).
    explicit TGame(TGameHost& host, TManualClock* clock = nullptr);
    ~TGame();
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // What drawing may read.
    TGameView View() const { return TGameView(*this); }

    // Listeners hear every event from now on, until they stop listening.
    void Listen(TGameListener& listener);
    void StopListening(TGameListener& listener);

    // --- Random source: each game its own, so a seed replays the same figures ------------
    void SetSeed(std::uint32_t seed) { Rand.Seed(seed); }
    std::uint32_t SeedFromClock() { return Rand.SeedFromClock(); }
    std::uint32_t Seed() const { return Rand.LastSeed(); }
    // Where the source stands since the seed, and a way back there after seeding again.
    std::uint64_t Draws() const { return Rand.Draws(); }
    void SkipDraws(std::uint64_t n) { Rand.Skip(n); }

    // The tap hears every input from outside before the engine acts on it (nullptr: none).
    void Tap(TGameInputTap* tap) { FTap = tap; }
    // While locked, the engine refuses every input from outside: only a replay's own inputs
    // (BeginReplay, ApplyInput) reach the rules. A replay watched in the window plays so.
    void LockInputs(bool locked) { FLocked = locked; }
    bool InputsLocked() const { return FLocked; }
    // The timers run on `clock` from now on (nullptr: the event loop).
    void UseClock(TManualClock* clock);

    // --- Field and figures -------------------------------------------------------------
    int FieldA[FieldColumns][FieldRows];
    int XFigure[MaxElements] = {};
    int YFigure[MaxElements] = {-1, -1, -1, -1, -1};
    int LastElement = 0;
    int NumberFigure = 0;
    int ColorFigure = 0;
    int NextNumberFigure = 0;
    int NextColorFigure = 0;
    int LastFigure = FigureCount;
    int LastColor = 24; // colours drawn from: the number of colour pictures

    // --- Counters and flags ------------------------------------------------------------
    int Score = 0;
    int Lines = 0;
    int Level = 0;
    int InitialLevel = 0;
    int TempLevel = 0;
    int Life = 0;
    int Bomb = 0;
    int HighScore = 1000;
    int OldScore = 0;
    int HighScoreA[GameTypeCount] = {HighScoreFloorA[0], HighScoreFloorA[1], HighScoreFloorA[2]};
    bool BeginGame = false;
    bool FigureFalled = false;
    bool NoShow = true;
    bool NoAir = false;
    bool OldET = true;
    // The window has lost activation and the timers wait for it to come back.
    bool Deactivated = false;

    // --- Game switches and type --------------------------------------------------------
    bool Person = true;
    bool Figures = true;
    bool Bombs = true;
    int GameType = 0;

    // --- The walking person ------------------------------------------------------------
    int PersonX = 5;
    int PersonY = 24;
    int IncX = 1;
    int IncY = -1;
    int AlreadyUp = 0;

    // --- Timers: the pause is their stopped state ---------------------------------------
    TTimer FallingT;
    TTimer PersonT;
    TTimer ShiftT;
    // The clock of the timed modes (never running in the classic game).
    TTimer ClockT;

    // --- Flow of play ------------------------------------------------------------------
    // Applies a game type (0..2) with the switches for type 2, then sets HighScore, OldScore
    // and LastFigure from it.
    void SetGameType(int gameType, bool person, bool figures, bool bombs);
    void NewGame();
    void SetInterval();
    void StartGame();
    void PauseGame();
    // Ends the game; the host hears the cause. Without a cause the game is stopped from
    // outside and no rule of play ended it.
    void EndGame(TGameEnd cause = TGameEnd::Stopped);
    // Why the last game ended (Stopped while none has ended).
    TGameEnd EndCause() const { return FEndCause; }
    void GetNewFigure();
    void PaintField();
    void PaintNext();
    // Raises HighScore to Score, then asks the host to show the values.
    void OutStatistics();
    void FallingTTimer();
    // The window gained (true) or lost (false) activation.
    void WMNCActivate(bool active);

    // --- Modes and their clock -----------------------------------------------------------
    // The mode of the next new game; the game in play keeps its own.
    void SetMode(TGameMode mode) { FNextMode = mode; }
    TGameMode NextMode() const { return FNextMode; }
    // The mode of the game in play (or of the last one).
    TGameMode Mode() const { return FMode; }
    // How long an ultra game lasts (tests and the end-to-end run shorten it), at least a tick.
    void SetUltraLength(int ms) { FUltraLength = ms < ClockTickMs ? ClockTickMs : ms; }
    int UltraLength() const { return FUltraLength; }
    // Play time of this game: it counts only while the figure falls (not paused, not held).
    int PlayMs() const { return FPlayMs; }
    // What the clock shows: the time played, or for ultra the time left; -1 without a clock.
    int ClockShownMs() const;
    void ClockTTimer();

    // --- Movement, rotation, collision -------------------------------------------------
    bool MoveFigure();
    void ShiftFigure(int d);
    void RotationFigure();
    void FallingNow();
    void NoMove();
    bool TestXY();
    bool ElementAboveFloor() const;
    bool ElementNoBelowFloor() const;
    bool PlaceBelowFree() const;
    bool ElementAboveCeiling() const;
    bool PlaceFree(const int (&x)[MaxElements], const int (&y)[MaxElements]) const;

    // --- Rows, scoring, levels ---------------------------------------------------------
    void TestLine();
    // Score / 10 rounded half away from zero in single precision, added to Score.
    static int LevelBonus(int score);

    // --- Bombs and the person ----------------------------------------------------------
    void PauseBomb();
    void PersonTTimer();
    void ChangeXY();
    void ChangeIncX();
    bool NoConcurrence(int d) const;
    bool PlaceBelowPersonFree() const;
    void TestAir();

    // How many colours the cell pictures offer; new figures draw their colour from them.
    void SetColorCount(int count);
    // Reduced motion: cleared rows and bomb blasts are not shown step by step; the field is
    // redrawn once with the result and the pauses of the animation are kept, so the game
    // plays the same.
    void SetReduceMotion(bool on) { FReduceMotion = on; }
    bool ReduceMotion() const { return FReduceMotion; }
    // The program ends: the timers stop for good and activation changes start nothing.
    void Shutdown();

    // --- Player input ------------------------------------------------------------------
    // The resume gate: opens (and resumes the timers) while a game runs and no animation plays.
    bool KeyOn();
    // A running game waits, as after the player's pause, until the resume gate opens it: the
    // very first game waits for the first key. A game held by the window waits after the hold.
    void WaitForKey();
    // The pause button: a true toggle while a game runs and no animation plays.
    void PauseButton();
    // How held keys act (clamped to the ranges); the defaults are the rules' intervals.
    void SetHandling(const THandling& handling);
    const THandling& Handling() const { return FHandling; }
    // An arrow button held (-1 left, +1 right): through the gate, one step at once, then after
    // the shift delay one step every repeat interval until released.
    void ShiftButtonDown(int direction);
    void ShiftButtonUp();
    int ShiftDirection() const { return FShiftDirection; }
    void ShiftTTimer();
    // One repeat of a held shift: one column, or with a 0 ms repeat as far as the figure goes.
    void RepeatShift(int direction);
    // The period of a held shift's repeats (a 0 ms repeat still looks again now and then, for
    // the wall may move away as the figure falls).
    int ShiftRepeatPeriod() const;
    // Fast fall (the handling's interval, 60 ms by the rules) and its end (the level's interval).
    void FastFall();
    void NormalFall();
    // The falling interval of the current level.
    int LevelInterval() const { return 840 - Level * 60; }

private:
    TGameHost& Host;
    TRandomSource Rand;
    int FShiftDirection = 1;
    TGameMode FNextMode = TGameMode::Classic;
    TGameMode FMode = TGameMode::Classic;
    int FUltraLength = UltraMs;
    int FPlayMs = 0;
    // Zen: the stack reached the entry rows with the landing in progress.
    bool FZenFull = false;
    void ClearTopRows();
    THandling FHandling;
    bool FShutDown = false;
    TGameEnd FEndCause = TGameEnd::Stopped;
    std::vector<TGameListener*> Listeners;
    bool FPausedReported = false;
    bool FReduceMotion = false;
    TGameInputTap* FTap = nullptr;
    int FInputDepth = 0; // inputs being acted on: only the outermost is heard
    bool FLocked = false;
    bool FReplayed = false; // the input comes from a replay
    friend class TInputScope;
    friend class TReplayedInput;

    void Report(TGameEventKind kind, int count = 0, TGameEnd cause = TGameEnd::Stopped);
    // Reports PauseChanged when the player's pause began or ended since it was last reported.
    void ReportPause();
};
