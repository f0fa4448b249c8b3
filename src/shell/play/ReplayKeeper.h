#pragma once
// Records every game of the engine and keeps each finished one on the player's shelf, a moment
// after its end (the engine is not held up by the file). The last finished game of this run is
// kept in memory too, for "Save replay as...".
#include "game/ReplayRecorder.h"

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class TReplayKeeper : public QObject {
public:
    // `folder` is asked as each game is kept (empty: nothing is kept); `limit` is the number of
    // replays kept besides the score table's.
    TReplayKeeper(TGame& game, std::function<QString()> folder, std::function<int()> limit);

    TReplayRecorder& Recorder() { return FRecorder; }
    // The last game of this run that a rule ended, and its file (empty until it was stored or
    // when it could not be).
    const std::optional<TReplay>& LastGame() const { return FLast; }
    const QString& LastFile() const { return FLastFile; }
    // The last finished game's file, kept at once when it is still waiting for its moment
    // (the history's row of the game names it); empty when it was not kept.
    const QString& KeptFile();
    // After a replay was stored.
    std::function<void(const QString& path)> OnKept;

private:
    void Finished(const TReplay& replay);
    void Keep();

    TReplayRecorder FRecorder;
    std::function<QString()> Folder;
    std::function<int()> Limit;
    std::optional<TReplay> FLast;
    QString FLastFile;
    bool Waiting = false; // the last finished game is not kept yet
};
