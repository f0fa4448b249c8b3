/*
 * Takes each finished game from the recorder, holds it in memory and stores it when the event loop
 * next runs. Waiting makes sure a game is stored once, whichever asks first: the timer, the next
 * game's end or KeptFile.
 */
#include "shell/play/ReplayKeeper.h"

#include "shell/play/ReplayShelf.h"
#include "shell/play/ScoreTable.h"

#include <QTimer>

TReplayKeeper::TReplayKeeper(TGame& game, std::function<QString()> folder,
                             std::function<int()> limit)
    : FRecorder(game), Folder(std::move(folder)), Limit(std::move(limit)) {
    FRecorder.Version = STAKKATO_VERSION;
    FRecorder.OnFinished = [this](const TReplay& replay) { Finished(replay); };
}

void TReplayKeeper::Finished(const TReplay& replay) {
    if (Waiting)
        Keep(); // the game before, ended in the same moment
    FLast = replay;
    FLastFile.clear();
    Waiting = true;
    QTimer::singleShot(0, this, [this] { Keep(); });
}

void TReplayKeeper::Keep() {
    if (!Waiting || !FLast)
        return;
    // Cleared before the file is written, so a call to KeptFile from OnKept does not store the
    // game again.
    Waiting = false;
    const QString path = TReplayShelf(Folder ? Folder() : QString())
                             .Keep(*FLast, ReadScoreTable(ScoreFile()), Limit ? Limit() : 1);
    FLastFile = path;
    if (!path.isEmpty() && OnKept)
        OnKept(path);
}

const QString& TReplayKeeper::KeptFile() {
    Keep();
    return FLastFile;
}
