#pragma once
// The player's history, opened at its first use (the start of the program reads nothing of
// it). A file moved aside because it was damaged is told once, through OnMovedAside.
#include "shell/history/HistoryDatabase.h"

#include <QString>
#include <functional>

class THistoryStore {
public:
    // `path` empty: the history file in the player's data folder.
    explicit THistoryStore(QString path = {}) : FPath(std::move(path)) {}

    // The open history, or nullptr when none can be kept (it is tried once per run).
    THistoryDatabase* Database();
    // Hears the damaged file's path and where it was moved.
    std::function<void(const QString& path, const QString& movedTo)> OnMovedAside;

private:
    QString FPath;
    THistoryDatabase FDatabase;
    bool Tried = false;
};
