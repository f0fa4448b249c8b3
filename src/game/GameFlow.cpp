// Starting, pausing and ending a game, the next figure and the activation of the window.
#include "game/Game.h"
#include "game/InputScope.h"

#include <algorithm>

void TGame::SetGameType(int gameType, bool person, bool figures, bool bombs) {
    GameType = gameType < 0 ? 0 : (gameType > 2 ? 2 : gameType);
    if (GameType == 1) {
        Person = false;
        Figures = false;
        Bombs = false;
    } else if (GameType == 2) {
        Person = person;
        Figures = figures;
        Bombs = bombs;
    }
    HighScore = HighScoreA[GameType];
    OldScore = HighScoreA[GameType];
    LastFigure = Figures ? FigureCount : PlainFigureCount;
}

void TGame::Listen(TGameListener& listener) {
    Listeners.push_back(&listener);
}

void TGame::StopListening(TGameListener& listener) {
    std::erase(Listeners, &listener);
}

void TGame::Report(TGameEventKind kind, int count, TGameEnd cause) {
    const TGameEvent event{kind, count, cause};
    // A listener may stop listening while it hears the event: go over a copy.
    const std::vector<TGameListener*> listeners = Listeners;
    for (TGameListener* listener : listeners)
        if (std::find(Listeners.begin(), Listeners.end(), listener) != Listeners.end())
            listener->GameEvent(event);
}

void TGame::ReportPause() {
    // Paused by the player: a running game that waits with its timers off, not for an animation
    // and not because the window lost activation (or something of the window holds it).
    const bool paused = BeginGame && NoShow && !FallingT.Enabled() && !Deactivated && !FShutDown;
    if (paused == FPausedReported)
        return;
    FPausedReported = paused;
    Report(TGameEventKind::PauseChanged, paused ? 1 : 0);
}

void TGame::NewGame() {
    const TInputScope input(*this, TGameInputKind::NewGame);
    if (!input.Allowed())
        return;
    Score = 0;
    // Levels run 1..13; anything else would give a falling interval the timer cannot run.
    Level =
        InitialLevel < MinLevel ? MinLevel : (InitialLevel > MaxLevel ? MaxLevel : InitialLevel);
    Lines = 0;
    TempLevel = 0;
    NoShow = true;

    PersonX = 5;
    PersonY = FieldRows - 1;
    IncX = 1;
    IncY = -1;
    AlreadyUp = 0;
    NoAir = false;

    Life = Person ? PersonLives : 1;
    Bomb = 0;
    SetInterval();

    for (auto& column : FieldA)
        for (int& cell : column)
            cell = EmptyCell;

    // The order of the draws is part of the game: a seeded generator gives the same game.
    NumberFigure = Rand.Next(LastFigure);
    NextNumberFigure = Rand.Next(LastFigure);
    ColorFigure = Rand.Next(LastColor);
    NextColorFigure = Rand.Next(LastColor);
    ChoiceFigure(NumberFigure, XFigure, YFigure, LastElement);

    FigureFalled = false;
    BeginGame = true;
    FEndCause = TGameEnd::Stopped;
    FMode = FNextMode;
    FPlayMs = 0;
    FZenFull = false;
    ClockT.SetEnabled(FMode != TGameMode::Classic);
    OutStatistics();
    PaintField();
    PaintNext();
    StartGame();
    // Once it runs: a listener sees the running game, and the high score it must beat.
    Report(TGameEventKind::NewGame, HighScore);
    ReportPause();
}

void TGame::SetInterval() {
    FallingT.SetInterval(LevelInterval());
    if (Person)
        PersonT.SetInterval(440 - Level * 20);
}

void TGame::StartGame() {
    FallingT.SetEnabled(true);
    PersonT.SetEnabled(Person);
    ShiftT.SetEnabled(false);
    ReportPause();
}

void TGame::PauseGame() {
    const TInputScope input(*this, TGameInputKind::PauseGame);
    if (!input.Allowed())
        return;
    FallingT.SetEnabled(!FallingT.Enabled());
    if (Person)
        PersonT.SetEnabled(FallingT.Enabled());
    ShiftT.SetEnabled(false);
    ReportPause();
}

void TGame::EndGame(TGameEnd cause) {
    const TInputScope input(*this, TGameInputKind::Stop, static_cast<int>(cause));
    if (!input.Allowed())
        return;
    PersonT.SetEnabled(false);
    FallingT.SetEnabled(false);
    ShiftT.SetEnabled(false);
    ClockT.SetEnabled(false);
    OldET = false;
    BeginGame = false;
    Life = 0;
    FEndCause = cause;
    OutStatistics();
    Host.SaveBootFile();
    // After the settings file: whoever listens sees the high score already stored.
    Report(TGameEventKind::GameOver, 0, cause);
    ReportPause();
}

void TGame::GetNewFigure() {
    SetInterval(); // also ends a fast fall
    NumberFigure = NextNumberFigure;
    ColorFigure = NextColorFigure;
    NextNumberFigure = Rand.Next(LastFigure);
    NextColorFigure = Rand.Next(LastColor);
    if (BeginGame) {
        if (NoAir) {
            --Life;
            Report(TGameEventKind::LifeLost, Life);
        }
        if (Life < 1)
            EndGame(TGameEnd::NoAir);
    }
    PaintNext();
}

void TGame::FallingTTimer() {
    if (Host.IsMinimized() && !FReplayed) // a replay's tick is played as recorded
        return;
    const TInputScope input(*this, TGameInputKind::FallingTick);
    if (!input.Allowed())
        return;
    if (!MoveFigure())
        NoMove();
    PaintField();
    ReportPause();
}

void TGame::WMNCActivate(bool active) {
    const TInputScope input(*this, active ? TGameInputKind::Activate : TGameInputKind::Deactivate);
    if (!input.Allowed())
        return;
    if (FShutDown)
        return;
    // Activation changes can arrive twice in a row; only a real change may store or restore
    // the running state, or a second loss would forget that the game was running.
    if (active == !Deactivated)
        return;
    Deactivated = !active;
    if (!active) {
        OldET = FallingT.Enabled();
        FallingT.SetEnabled(false);
        PersonT.SetEnabled(false);
    } else {
        FallingT.SetEnabled(OldET);
        if (Person)
            PersonT.SetEnabled(OldET);
    }
    ReportPause();
}

int TGame::ClockShownMs() const {
    switch (FMode) {
    case TGameMode::Classic:
        return -1;
    case TGameMode::Ultra:
        return FUltraLength > FPlayMs ? FUltraLength - FPlayMs : 0;
    case TGameMode::Sprint:
    case TGameMode::Zen:
        break;
    }
    return FPlayMs;
}

void TGame::ClockTTimer() {
    // The clock runs with the fall: not while paused, held, animating or minimized (a
    // replay's tick is played as recorded).
    if (!BeginGame || !NoShow || !FallingT.Enabled() || (Host.IsMinimized() && !FReplayed))
        return;
    const TInputScope input(*this, TGameInputKind::ClockTick, 1);
    if (!input.Allowed())
        return;
    FPlayMs += ClockTickMs;
    if (FMode == TGameMode::Ultra && FPlayMs >= FUltraLength) {
        FPlayMs = FUltraLength;
        EndGame(TGameEnd::TimeUp);
    }
    PaintField(); // the clock is drawn on the field
}
