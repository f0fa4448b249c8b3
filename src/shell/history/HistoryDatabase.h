#pragma once
// The history of every finished game, an SQLite database (Qt SQL's SQLite driver) in the
// player's data folder: ~/.local/share/Stakkato/history.sqlite. The schema carries its version
// (PRAGMA user_version) and is migrated forward on opening. Each game is written in one
// transaction, so a program killed at any moment loses at most the game being written; the
// write-ahead log and a busy timeout let two running programs write side by side. A file that
// cannot be opened or is damaged is moved aside (never deleted) and a new one started; the
// caller is told once with both names. Every value goes into SQL as a bound parameter.
#include "shell/history/HistoryGame.h"

#include <QList>
#include <QString>
#include <functional>

// The schema this program writes; older files are migrated to it.
inline constexpr int HistorySchemaVersion = 2;
// A history larger than this is not opened (nor moved aside): ten thousand games take about
// two megabytes, so such a file is no history of ours.
inline constexpr qint64 MaxHistoryFileSize = 512LL * 1024 * 1024;
// How long a write waits for another program's write to end.
inline constexpr int HistoryBusyTimeoutMs = 5000;

// history.sqlite in the player's data folder (made when missing); empty without one.
QString HistoryFile();

class THistoryDatabase {
public:
    // How opening went.
    enum class TOpened {
        Opened,    // the file as it was (migrated when older)
        Created,   // there was none: a new one
        MovedAside // it was damaged or could not be opened: moved aside, a new one started
    };

    THistoryDatabase() = default;
    ~THistoryDatabase();
    THistoryDatabase(const THistoryDatabase&) = delete;
    THistoryDatabase& operator=(const THistoryDatabase&) = delete;

    // Opens `path`; false when no history can be kept there (then nothing is written).
    // `movedAside` hears the damaged file's new name when it was moved aside.
    bool Open(const QString& path,
              const std::function<void(const QString& movedTo)>& movedAside = nullptr);
    bool IsOpen() const { return !Connection.isEmpty(); }
    TOpened HowOpened() const { return FOpened; }
    const QString& Path() const { return FPath; }
    void Close();

    // Adds one game in a transaction; false when it could not be written.
    bool Add(const THistoryGame& game);
    // Every game, the oldest first (at most `limit`).
    QList<THistoryGame> Games(int limit = 1000000) const;
    int Count() const;
    // The schema version of the open file.
    int SchemaVersion() const;
    // The name of the connection for the queries of this file (statistics, export).
    const QString& ConnectionName() const { return Connection; }

private:
    bool OpenConnection(const QString& path);
    bool Prepare(); // checks, migrates; false when the file is damaged

    QString Connection;
    QString FPath;
    TOpened FOpened = TOpened::Opened;
};

// The value of the game's columns in the order of the table (for the CSV export).
QStringList HistoryColumns();
