#pragma once
// The score table: the ten best games of each game type, and of each game type's sprints (the
// fastest first) and ultra games, kept in scores.ini beside the settings file. Zen keeps none.
// Every entry carries a check value (CRC-32, as the high-score record), so an entry edited by hand
// is dropped when read. Writing adds one entry under the file's lock and merges it into the table
// as it is on disk then, so two running instances lose nothing; a file that exists but cannot be
// read is never written.
#include "game/GameFacts.h"
#include "game/GameMode.h"
#include "shell/settings/PlayerName.h"

#include <QList>
#include <QString>

inline constexpr int ScoreTableSize = 10;

struct TScoreEntry {
    QString Name;
    int Score = 0;
    int Lines = 0;
    int Level = 0;
    QString Date; // ISO 8601, e.g. 2026-12-15T22:46:37
    int GameType = 0;
    TGameMode Mode = TGameMode::Classic;
    int TimeMs = 0; // the time played (sprint and ultra entries only)

    bool operator==(const TScoreEntry&) const = default;
};

// Whether games of `mode` enter a score table.
bool ModeHasScoreTable(TGameMode mode);
// The longest time an entry may hold: a day.
inline constexpr int MaxEntryTimeMs = 24 * 60 * 60 * 1000;

struct TScoreTable {
    QList<TScoreEntry> Pages[GameTypeCount];       // best first, at most ScoreTableSize each
    QList<TScoreEntry> SprintPages[GameTypeCount]; // the fastest first
    QList<TScoreEntry> UltraPages[GameTypeCount];  // best first
    bool ReadFailed = false;                       // the file exists but could not be read

    // The page of a mode with a table and a game type (0..GameTypeCount - 1).
    QList<TScoreEntry>& Page(TGameMode mode, int gameType);
    const QList<TScoreEntry>& Page(TGameMode mode, int gameType) const;
};

// The place a game with `score` would take on `page` (0 for the best), or -1 when it would not
// enter. Ties go below the entries already there: an equal score does not push an older one
// out, and one equal to the tenth of a full page does not enter.
int ScoreRank(const QList<TScoreEntry>& page, int score);
// The place `entry` would take on its mode's page: sprints by time (the faster first), the
// others by score; ties go below as above.
int EntryRank(const QList<TScoreEntry>& page, const TScoreEntry& entry);
// Puts `entry` in its place on `page`, dropping what falls below the tenth; returns its place
// or -1 (the page is then unchanged).
int InsertScore(QList<TScoreEntry>& page, const TScoreEntry& entry);

// The check value of an entry over all its fields.
quint32 ScoreEntryCheck(const TScoreEntry& entry);
// An entry as a line of the file holds it: score,lines,level,date,check,name (the name last:
// it may hold commas); sprint and ultra entries begin with their time: time,score,... The name
// goes in as it is.
QString ScoreEntryText(const TScoreEntry& entry);

// scores.ini in the settings folder; empty when there is no settings folder.
QString ScoreFile();
// Reads the table; a missing file is an empty table, one larger than MaxSettingsFileSize one
// that could not be read. Entries that fail their check or are out of range are dropped; the
// names of the others are held to CleanPlayerName.
TScoreTable ReadScoreTable(const QString& path);

struct TScoreAdded {
    int Rank = -1;       // the new entry's place on its page, -1 when it did not enter
    bool Stored = false; // the file now holds it
    TScoreTable Table;   // the table after the change (as read when nothing was written)
};
// Reads the file under its lock, puts the entry in and writes the file (UTF-8 with a
// byte-order mark, atomically).
TScoreAdded AddScore(const QString& path, const TScoreEntry& entry);
