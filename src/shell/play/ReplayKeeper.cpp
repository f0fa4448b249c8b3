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
    FLast = replay;
    FLastFile.clear();
    const int serial = ++Serial;
    QTimer::singleShot(0, this, [this, serial, replay] {
        const QString path = TReplayShelf(Folder ? Folder() : QString())
                                 .Keep(replay, ReadScoreTable(ScoreFile()), Limit ? Limit() : 1);
        if (serial == Serial)
            FLastFile = path; // still the last game's
        if (!path.isEmpty() && OnKept)
            OnKept(path);
    });
}
