#include "shell/play/ReplayWatch.h"

#include "game/ReplayPlayer.h"

#include <algorithm>

namespace {

constexpr int PaceInterval = 16; // about a frame

} // namespace

TReplayWatch::TReplayWatch(TGame& game) : Game(game) {
    Game.Listen(*this);
    Pace.setInterval(PaceInterval);
    connect(&Pace, &QTimer::timeout, this, [this] { Tick(); });
}

TReplayWatch::~TReplayWatch() {
    // Quietly: the window around the engine may be going already, so nothing is reported.
    Pace.stop();
    Game.LockInputs(false);
    Game.UseClock(nullptr); // the engine outlives the watch's clock
    Game.StopListening(*this);
}

void TReplayWatch::Save() {
    if (FSaved)
        return; // still the player's from before the watch's last game
    Saved = {Game.GameType, Game.InitialLevel, Game.LastColor,     Game.HighScore,
             Game.OldScore, Game.LastFigure,   Game.Person,        Game.Figures,
             Game.Bombs,    Game.NextMode(),   Game.UltraLength(), Game.Handling()};
    FSaved = true;
}

void TReplayWatch::Start(const TReplay& replay, bool playing) {
    Save();
    FChallenge = false;
    FReplay = replay;
    FVerified = PlayThrough(FReplay).Verified;
    FActive = true;
    FFromHere = false;
    Game.UseClock(&Clock);
    Game.LockInputs(true);
    Begin();
    SetPlaying(playing);
    Changed();
}

void TReplayWatch::Begin() {
    FBeginning = true;
    BeginReplay(Game, FReplay.Start);
    FBeginning = false;
    FNext = 0;
    FPosition = 0;
}

void TReplayWatch::Stop() {
    if (!FActive)
        return;
    SetPlaying(false);
    // An unfinished game ends where it stands, still as the watch's: it stays on screen and
    // out of the table.
    if (Game.BeginGame)
        EndReplay(Game);
    FActive = false;
    Game.LockInputs(false);
    Game.UseClock(nullptr);
    Restore();
    Changed();
}

void TReplayWatch::PlayFromHere() {
    if (!FActive || !Game.BeginGame)
        return;
    SetPlaying(false);
    FActive = false;
    FFromHere = true;
    Game.LockInputs(false);
    Game.UseClock(nullptr);
    Game.WaitForKey(); // it goes on with the player's first key
    Changed();
}

void TReplayWatch::Challenge(const TReplay& replay) {
    if (FActive)
        Stop();
    Save();
    FFromHere = false;
    FChallenge = true;
    FChallengeScore = replay.Score;
    DealReplayGame(Game, replay.Start); // the same game; the keys keep the player's handling
    FBeginning = true;
    Game.NewGame();
    FBeginning = false;
    Changed();
}

void TReplayWatch::Restore() {
    if (!FSaved)
        return;
    Game.SetGameType(Saved.GameType, Saved.Person, Saved.Figures, Saved.Bombs);
    Game.Person = Saved.Person;
    Game.Figures = Saved.Figures;
    Game.Bombs = Saved.Bombs;
    Game.LastFigure = Saved.LastFigure;
    Game.InitialLevel = Saved.InitialLevel;
    Game.LastColor = Saved.Colours;
    Game.HighScore = Saved.HighScore;
    Game.OldScore = Saved.OldScore;
    Game.SetMode(Saved.Mode);
    Game.SetUltraLength(Saved.UltraMs);
    Game.SetHandling(Saved.Handling);
    FSaved = false;
    FFromHere = false;
    // Not through the engine's statistics, which would raise the best to the watched score
    // again: whoever shows them does so on the change.
    Changed();
}

void TReplayWatch::GameEvent(const TGameEvent& event) {
    if (FChallenge && event.Kind == TGameEventKind::GameOver) {
        FChallenge = false;
        // After the step that ended it: the landing still counts.
        QTimer::singleShot(0, this, [this] {
            if (OnChallengeEnded)
                OnChallengeEnded(Game.Score, FChallengeScore);
            if (!FActive && !FFromHere && !FChallenge)
                Restore();
        });
        return;
    }
    if (event.Kind == TGameEventKind::GameOver && FFromHere && !FActive) {
        // The game played from the replay is over, once the engine has finished the step
        // (the landing that ended it still counts its points).
        QTimer::singleShot(0, this, [this] {
            if (FFromHere && !FActive)
                Restore();
        });
    }
}

void TReplayWatch::PlayerBegins() {
    if (FBeginning || FActive)
        return;
    FChallenge = false;
    Restore(); // before the player's own game draws anything
}

void TReplayWatch::SetPlaying(bool on) {
    on = on && FActive && !AtEnd();
    if (on == FPlaying)
        return;
    FPlaying = on;
    if (on) {
        Since.start();
        Pace.start();
    } else {
        Pace.stop();
    }
    Changed();
}

void TReplayWatch::SetSpeed(double speed) {
    FSpeed = std::clamp(speed, 0.5, 8.0);
    Changed();
}

void TReplayWatch::Tick() {
    const qint64 elapsed = Since.restart();
    Advance(elapsed);
}

void TReplayWatch::Advance(std::int64_t ms) {
    if (!FActive)
        return;
    FPosition = std::min(Length(), FPosition + static_cast<std::int64_t>(ms * FSpeed));
    GiveUpTo(FPosition);
    if (AtEnd())
        SetPlaying(false);
    Changed();
}

void TReplayWatch::Give() {
    ApplyInput(Game, FReplay.Inputs[FNext].Input);
    ++FNext;
}

void TReplayWatch::GiveUpTo(std::int64_t time) {
    while (!AtEnd() && FReplay.Inputs[FNext].Time <= time)
        Give();
}

void TReplayWatch::StepFigure() {
    if (!FActive || AtEnd())
        return;
    SetPlaying(false);
    const std::uint64_t draws = Game.Draws(); // each new figure draws
    while (!AtEnd() && Game.Draws() == draws)
        Give();
    FPosition = FReplay.Inputs[FNext - 1].Time;
    Changed();
}

void TReplayWatch::Seek(std::int64_t ms) {
    if (!FActive)
        return;
    ms = std::clamp<std::int64_t>(ms, 0, Length());
    SetPlaying(false);
    FQuiet = true;
    if (OnQuiet)
        OnQuiet(true);
    Begin();
    GiveUpTo(ms);
    FPosition = ms;
    FQuiet = false;
    if (OnQuiet)
        OnQuiet(false);
    Game.PaintField();
    Game.PaintNext();
    Game.OutStatistics();
    Changed();
}

void TReplayWatch::Changed() {
    if (OnChange)
        OnChange();
}
