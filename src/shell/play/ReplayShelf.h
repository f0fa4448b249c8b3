#pragma once
// The player's replays in ~/.local/share/Stakkato/Replays: each finished game is kept there,
// named by its date and score. The replays of the score table's entries stay for good; of the
// others the newest are kept up to a limit and the oldest go first. Only files that read as
// replays are ever removed; nothing is overwritten, and a folder that is missing or read-only
// keeps nothing and says nothing.
#include "game/Replay.h"
#include "shell/play/ScoreTable.h"

#include <QString>
#include <QStringList>

// The folder, with a trailing "/"; empty when the system names no data folder.
QString ReplayFolder(bool create);

// A replay found on the shelf.
struct TShelvedReplay {
    QString Path;
    TReplay Replay;
};

class TReplayShelf {
public:
    // `folder` ends with "/" (empty: nothing is kept).
    explicit TReplayShelf(QString folder) : Folder(std::move(folder)) {}

    // Stores the replay under a new name and then keeps the shelf within `limit` replays
    // besides the table's; returns the new file, empty when it could not be written.
    QString Keep(const TReplay& replay, const TScoreTable& table, int limit);
    // The replays that read, oldest first (at most MaxShelfFiles files are looked at).
    QList<TShelvedReplay> Replays() const;
    // The file of the table entry's game, empty when none is kept.
    QString EntryReplay(const TScoreEntry& entry) const;

    static constexpr int MaxShelfFiles = 20000;

private:
    void Prune(const TScoreTable& table, int limit, const QString& kept);
    QString Folder;
};

// The file among `replays` of the table entry's game (the latest), empty when none is.
QString EntryReplay(const QList<TShelvedReplay>& replays, const TScoreEntry& entry);
// Whether the replay is the game of the table entry: the same game type, score, rows and level,
// ended within seconds of the entry's date.
bool ReplayOfEntry(const TReplay& replay, const TScoreEntry& entry);
// "2027-01-03 19-05-12 score 1234": the name of a replay's file without its extension.
QString ReplayFileBase(const TReplay& replay);
