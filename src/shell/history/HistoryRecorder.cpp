#include "shell/history/HistoryRecorder.h"

#include "game/Game.h"
#include "shell/history/HistoryStore.h"

#include <QTimer>
#include <algorithm>

THistoryRecorder::THistoryRecorder(TGame& game, THistoryStore& store) : Game(game), Store(store) {
    Game.Listen(*this);
}

THistoryRecorder::~THistoryRecorder() {
    Game.StopListening(*this);
}

void THistoryRecorder::GameEvent(const TGameEvent& event) {
    switch (event.Kind) {
    case TGameEventKind::NewGame:
        ++Serial;
        Running = true;
        Current = THistoryGame();
        // What the game was started with; the numbers of play come with the reports.
        Current.Mode = Game.Mode();
        Current.GameType = Game.GameType;
        Current.Person = Game.Person;
        Current.Figures = Game.Figures;
        Current.Bombs = Game.Bombs;
        Current.InitialLevel = Game.Level;
        Clock.start();
        PausedMs = 0;
        PauseStart = -1;
        break;
    case TGameEventKind::Land:
        ++Current.FiguresDropped;
        break;
    case TGameEventKind::RowsCleared:
        if (event.Count > 0)
            ++Current.RowsAtOnce[std::min(event.Count, MaxRowsAtOnce) - 1];
        break;
    case TGameEventKind::BombGained:
        Current.BombsGained += std::max(0, event.Count);
        break;
    case TGameEventKind::BombExploded:
        ++Current.BombsExploded;
        break;
    case TGameEventKind::LifeLost:
        ++Current.LivesLost;
        break;
    case TGameEventKind::PauseChanged:
        // The player's pauses are no play time.
        if (event.Count != 0 && PauseStart < 0 && Running)
            PauseStart = Clock.elapsed();
        else if (event.Count == 0 && PauseStart >= 0) {
            PausedMs += Clock.elapsed() - PauseStart;
            PauseStart = -1;
        }
        break;
    case TGameEventKind::GameOver:
        if (Running) {
            Running = false;
            if (LeftOut && LeftOut())
                break;
            // The landing that ended the game may still clear rows and add points: the numbers
            // are taken again once this step is over, unless a new game began by then.
            THistoryGame game = Finished(event.Cause);
            const int serial = Serial;
            QTimer::singleShot(0, this, [this, serial, game]() mutable {
                if (serial == Serial)
                    game = Finished(game.Ending);
                Write(game);
            });
        }
        break;
    default:
        break;
    }
}

THistoryGame THistoryRecorder::Finished(TGameEnd cause) const {
    THistoryGame game = Current;
    game.When = QDateTime::currentDateTimeUtc();
    const qint64 paused = PausedMs + (PauseStart >= 0 ? Clock.elapsed() - PauseStart : 0);
    // The timed modes have the engine's own clock; the classic game the time it was not paused.
    game.DurationMs = game.Mode == TGameMode::Classic
                          ? static_cast<int>(std::max<qint64>(0, Clock.elapsed() - paused))
                          : Game.PlayMs();
    game.FinalLevel = Game.Level;
    game.Score = Game.Score;
    game.Lines = Game.Lines;
    game.Ending = cause;
    game.Theme = Theme;
    return game;
}

void THistoryRecorder::Write(THistoryGame game) {
    game.Replay = ReplayFile ? ReplayFile() : QString();
    THistoryDatabase* history = Store.Database();
    const bool written = history && history->Add(game);
    if (OnRecorded)
        OnRecorded(game, written);
}
