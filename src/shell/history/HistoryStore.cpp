/*
 * Opens the history database on the first call and answers later calls from that one attempt, even
 * a failed one.
 */
#include "shell/history/HistoryStore.h"

THistoryDatabase* THistoryStore::Database() {
    if (!Tried) {
        Tried = true;
        const QString path = FPath.isEmpty() ? HistoryFile() : FPath;
        FDatabase.Open(path, [&](const QString& movedTo) {
            if (OnMovedAside)
                OnMovedAside(path, movedTo);
        });
    }
    return FDatabase.IsOpen() ? &FDatabase : nullptr;
}
