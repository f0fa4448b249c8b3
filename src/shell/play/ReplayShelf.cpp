/*
 * Stores replays as files, finds the one that belongs to a score entry and removes the surplus. No
 * link between entry and file is stored: ReplayOfEntry works it out from the game's values and its
 * end time. Lookup and pruning both rely on the oldest-first order of Replays(), one searching
 * from the back, the other deleting from the front. Keep prunes only after a successful write, so
 * a failed one costs no older replay.
 */
#include "shell/play/ReplayShelf.h"

#include "platform/PlayerFolders.h"
#include "shell/play/ReplayFile.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <algorithm>

namespace {

// The entry's date is taken when the game's end is shown, a moment after its last input.
constexpr qint64 EntryDateSlack = 10 * 1000;

qint64 EndOf(const TReplay& replay) {
    return replay.StartedAt + replay.Duration();
}

} // namespace

QString ReplayFolder(bool create) {
    return PlayerDataFolder(QStringLiteral("Replays"), create);
}

QString ReplayFileBase(const TReplay& replay) {
    // This is local time, so the name can repeat when the clock is set back; NewFreeFile in Keep
    // deals with names already taken.
    const QDateTime began = QDateTime::fromMSecsSinceEpoch(replay.StartedAt);
    return began.toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")) +
           QStringLiteral(" score %1").arg(replay.Score);
}

bool ReplayOfEntry(const TReplay& replay, const TScoreEntry& entry) {
    if (replay.Start.GameType != entry.GameType || replay.Score != entry.Score ||
        replay.Lines != entry.Lines || replay.Level != entry.Level)
        return false;
    const QDateTime date = QDateTime::fromString(entry.Date, Qt::ISODate);
    if (!date.isValid())
        return false;
    // Both sides are in milliseconds. An entry dated 3 seconds after the end gives 3000 and
    // matches; exactly 10000 does not. Negative gaps are allowed because a date in whole seconds
    // can fall just before the end.
    const qint64 gap = date.toMSecsSinceEpoch() - EndOf(replay);
    return gap > -EntryDateSlack && gap < EntryDateSlack;
}

QString TReplayShelf::Keep(const TReplay& replay, const TScoreTable& table, int limit) {
    if (Folder.isEmpty() || !QDir().mkpath(Folder))
        return {};
    const QString path = NewFreeFile(Folder, ReplayFileBase(replay), ReplayFileExtension);
    if (path.isEmpty())
        return {};
    if (!WriteReplayFile(path, replay)) {
        QFile::remove(path); // the empty file this save made, nothing else
        return {};
    }
    Prune(table, limit, path);
    return path;
}

QList<TShelvedReplay> TReplayShelf::Replays() const {
    QList<TShelvedReplay> found;
    if (Folder.isEmpty())
        return found;
    QDirIterator files(Folder, {QStringLiteral("*.") + ReplayFileExtension}, QDir::Files);
    // Files that fail to read count too, so the limit bounds the work and not just the result.
    for (int looked = 0; files.hasNext() && looked < MaxShelfFiles; ++looked) {
        const QString path = files.next();
        TReplayRead read = ReadReplayFile(path);
        if (read.Replay)
            found.push_back({path, std::move(*read.Replay)});
    }
    // The path settles equal start times, so the order does not depend on how the folder lists its
    // files.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.Replay.StartedAt != b.Replay.StartedAt ? a.Replay.StartedAt < b.Replay.StartedAt
                                                        : a.Path < b.Path;
    });
    return found;
}

QString TReplayShelf::EntryReplay(const TScoreEntry& entry) const {
    return ::EntryReplay(Replays(), entry);
}

QString EntryReplay(const QList<TShelvedReplay>& replays, const TScoreEntry& entry) {
    for (auto it = replays.rbegin(); it != replays.rend(); ++it)
        if (ReplayOfEntry(it->Replay, entry))
            return it->Path;
    return {};
}

void TReplayShelf::Prune(const TScoreTable& table, int limit, const QString& kept) {
    if (table.ReadFailed)
        return; // which replays are the table's is not known: none goes
    QList<TShelvedReplay> others;
    for (TShelvedReplay& shelved : Replays()) {
        bool inTable = false;
        for (const QList<TScoreEntry>& page : table.Pages)
            for (const TScoreEntry& entry : page)
                inTable = inTable || ReplayOfEntry(shelved.Replay, entry);
        if (!inTable)
            others.push_back(std::move(shelved));
    }
    // With 13 others and a limit of 10 the excess is 3, and the three oldest go. A limit of 0 or
    // less counts as 1; an excess of zero or below removes nothing.
    const qsizetype excess = others.size() - std::max(1, limit);
    // The file just stored is passed over even if a wrong clock makes it the oldest; the next one
    // goes in its place.
    for (qsizetype i = 0, removed = 0; i < others.size() && removed < excess; ++i)
        if (others[i].Path != kept) {
            QFile::remove(others[i].Path);
            ++removed;
        }
}
