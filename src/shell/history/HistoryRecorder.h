#pragma once
// Writes every finished game into the history: it counts what play reports (figures landed,
// rows cleared at once, bombs, lives) and, once the step that ended the game is over, adds the
// game with its final numbers, the theme and the replay file the caller names.
#include "game/GameEvents.h"
#include "shell/history/HistoryGame.h"

#include <QElapsedTimer>
#include <QObject>
#include <functional>

class TGame;
class THistoryStore;

class THistoryRecorder : public QObject, private TGameListener {
public:
    THistoryRecorder(TGame& game, THistoryStore& store);
    ~THistoryRecorder() override;

    // The theme in use, as the history names it.
    void SetTheme(const QString& theme) { Theme = theme; }
    // Asked when a game is written: the replay file of that game, empty when none was kept.
    std::function<QString()> ReplayFile;
    // Asked as a game ends: true for a game that is not the player's own (a replay watched,
    // or one played on from it), which the history leaves out.
    std::function<bool()> LeftOut;
    // After a game was written (or could not be): what went in.
    std::function<void(const THistoryGame& game, bool written)> OnRecorded;

private:
    void GameEvent(const TGameEvent& event) override;
    // The game in play as it ends now, with the engine's final numbers.
    THistoryGame Finished(TGameEnd cause) const;
    void Write(THistoryGame game);

    TGame& Game;
    THistoryStore& Store;
    QString Theme;
    THistoryGame Current;
    QElapsedTimer Clock;
    qint64 PausedMs = 0;
    qint64 PauseStart = -1;
    int Serial = 0;
    bool Running = false;
};
