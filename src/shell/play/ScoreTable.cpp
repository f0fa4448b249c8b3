/*
 * Ranks finished games by mode and game type and keeps them as checked text lines in an INI file.
 * Reading passes each line through ParseEntry, which refuses what does not hold up, and then
 * InsertScore, which sorts and trims the page. AddScore repeats that reading inside the
 * shared-file update and rewrites only the new entry's section. ScoreEntryText and ParseEntry are
 * two halves of one format, and both use ScoreEntryCheck, so they have to change together.
 */
#include "shell/play/ScoreTable.h"

#include "platform/IniFile.h"
#include "platform/SharedIniFile.h"
#include "shell/settings/BootFile.h"
#include "shell/settings/Crc32.h"

#include <QDateTime>
#include <QFileInfo>

namespace {

// Makes a file's entries differ from a plain CRC of the same text, so a check value cannot be
// made with any CRC tool at hand.
constexpr quint32 CheckSeed = 0x53434F52u;

// The modes with a table, each with its sections "<prefix>Scores1" .. "<prefix>Scores3".
constexpr TGameMode TableModes[] = {TGameMode::Classic, TGameMode::Sprint, TGameMode::Ultra};

QString Section(TGameMode mode, int gameType) {
    const QString prefix = mode == TGameMode::Classic ? QString() : GameModeName(mode);
    return QStringLiteral("%1Scores%2").arg(prefix).arg(gameType + 1);
}
QString Key(int place) {
    return QStringLiteral("Entry%1").arg(place + 1);
}

// Mode and game type come from the section, not from the line, yet they affect the check value: a
// line copied to another section no longer matches. On false, `e` may be partly filled and must
// not be used.
bool ParseEntry(const QString& text, TGameMode mode, int gameType, TScoreEntry& e) {
    QList<QStringView> parts;
    QStringView rest(text);
    e.Mode = mode;
    e.TimeMs = 0;
    if (mode != TGameMode::Classic) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        bool ok = false;
        e.TimeMs = comma < 0 ? 0 : rest.left(comma).toInt(&ok);
        if (!ok || e.TimeMs <= 0 || e.TimeMs > MaxEntryTimeMs)
            return false;
        rest = rest.mid(comma + 1);
    }
    // Cuts off five fields and leaves the rest as the name, commas included: from
    // 1200,14,3,date,check,Ann, B the name is "Ann, B".
    for (int i = 0; i < 5; ++i) {
        const qsizetype comma = rest.indexOf(QLatin1Char(','));
        if (comma < 0)
            return false;
        parts.append(rest.left(comma));
        rest = rest.mid(comma + 1);
    }
    bool ok[4] = {};
    e.Score = parts[0].toInt(&ok[0]);
    e.Lines = parts[1].toInt(&ok[1]);
    e.Level = parts[2].toInt(&ok[2]);
    e.Date = parts[3].toString();
    const quint32 check = parts[4].toUInt(&ok[3], 16);
    e.Name = rest.toString();
    e.GameType = gameType;
    for (bool b : ok)
        if (!b)
            return false;
    // The check is compared with the name as the file holds it; cleaning the name first would make
    // an entry fail whenever the cleaning changes it.
    if (e.Score < 0 || e.Score > MaxHighScore || e.Lines < 0 || e.Level < MinLevel ||
        e.Level > MaxLevel || !QDateTime::fromString(e.Date, Qt::ISODate).isValid() ||
        check != ScoreEntryCheck(e))
        return false;
    // Held to the writer's rule, whoever made the entry: the name the table shows and writes
    // back is one this program could have written. Names it wrote stay as they are.
    e.Name = CleanPlayerName(e.Name);
    return true;
}

void ReadPages(const TMemIniFile& ini, TScoreTable& table) {
    for (const TGameMode mode : TableModes)
        for (int t = 0; t < GameTypeCount; ++t) {
            const QString section = Section(mode, t);
            QList<TScoreEntry> read;
            QStringList keys;
            ini.ReadSection(section, keys);
            for (const QString& key : keys) {
                TScoreEntry e;
                if (ParseEntry(ini.ReadString(section, key, {}), mode, t, e))
                    read.append(e);
            }
            // Sorted again by the table's own rule: the file may have been put together by hand.
            for (const TScoreEntry& e : read)
                InsertScore(table.Page(mode, t), e);
        }
}

} // namespace

bool ModeHasScoreTable(TGameMode mode) {
    return mode != TGameMode::Zen;
}

// An out-of-range game type is held to the nearest page, so the index stays inside the arrays. Zen
// falls through to the classic page, so AddScore asks ModeHasScoreTable before it comes here.
QList<TScoreEntry>& TScoreTable::Page(TGameMode mode, int gameType) {
    const int t = gameType < 0 ? 0 : (gameType >= GameTypeCount ? GameTypeCount - 1 : gameType);
    switch (mode) {
    case TGameMode::Sprint:
        return SprintPages[t];
    case TGameMode::Ultra:
        return UltraPages[t];
    case TGameMode::Classic:
    case TGameMode::Zen:
        break;
    }
    return Pages[t];
}

const QList<TScoreEntry>& TScoreTable::Page(TGameMode mode, int gameType) const {
    return const_cast<TScoreTable*>(this)->Page(mode, gameType);
}

int EntryRank(const QList<TScoreEntry>& page, const TScoreEntry& entry) {
    if (entry.Mode != TGameMode::Sprint)
        return ScoreRank(page, entry.Score);
    // Needs a page sorted fastest first, as the loop stops at the first slower time: with 60000
    // and 65000 there, another 60000 takes place 1.
    int place = 0;
    while (place < page.size() && page[place].TimeMs <= entry.TimeMs)
        ++place;
    return place < ScoreTableSize ? place : -1;
}

// Counts the entries scoring at least as much, on a page sorted best first. With 900, 700 and 500
// there, 700 gets place 2; ten entries of 700 or more give 10, which is past the table and becomes
// -1.
int ScoreRank(const QList<TScoreEntry>& page, int score) {
    int place = 0;
    while (place < page.size() && page[place].Score >= score)
        ++place;
    return place < ScoreTableSize ? place : -1;
}

int InsertScore(QList<TScoreEntry>& page, const TScoreEntry& entry) {
    const int place = EntryRank(page, entry);
    if (place < 0)
        return -1;
    // The place is at most 9 here, so on a full page the old tenth entry drops out, not the new
    // one.
    page.insert(place, entry);
    while (page.size() > ScoreTableSize)
        page.removeLast();
    return place;
}

quint32 ScoreEntryCheck(const TScoreEntry& e) {
    // Date and name are filled in by one call, so a %6 inside the date is not replaced by the
    // name. Another field order or separator would make entries already on disk fail.
    QString text = QStringLiteral("%1\n%2\n%3\n%4\n%5\n%6")
                       .arg(e.GameType)
                       .arg(e.Score)
                       .arg(e.Lines)
                       .arg(e.Level)
                       .arg(e.Date, e.Name);
    // The classic entries keep the check they always had; the others check mode and time too.
    if (e.Mode != TGameMode::Classic)
        text += QStringLiteral("\n%1\n%2").arg(GameModeName(e.Mode)).arg(e.TimeMs);
    const QByteArray bytes = text.toUtf8();
    return Crc32(bytes.constData(), static_cast<std::size_t>(bytes.size()), CheckSeed);
}

QString ScoreEntryText(const TScoreEntry& e) {
    const QString time =
        e.Mode == TGameMode::Classic ? QString() : QString::number(e.TimeMs) + QLatin1Char(',');
    // The name is filled in last, so a %1 in it stays as typed. The check is padded to eight hex
    // digits, 255 becoming 000000ff, and ParseEntry reads it in base 16.
    return time + QStringLiteral("%1,%2,%3,%4,%5,%6")
                      .arg(e.Score)
                      .arg(e.Lines)
                      .arg(e.Level)
                      .arg(e.Date)
                      .arg(ScoreEntryCheck(e), 8, 16, QLatin1Char('0'))
                      .arg(e.Name);
}

QString ScoreFile() {
    const QString folder = BootFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("scores.ini");
}

TScoreTable ReadScoreTable(const QString& path) {
    TScoreTable table;
    if (path.isEmpty() || !QFileInfo::exists(path))
        return table;
    const TMemIniFile ini(path, MaxSettingsFileSize);
    if (ini.ReadFailed()) {
        table.ReadFailed = true;
        return table;
    }
    ReadPages(ini, table);
    return table;
}

TScoreAdded AddScore(const QString& path, const TScoreEntry& entry) {
    TScoreAdded added;
    TScoreEntry clean = entry;
    clean.Name = CleanPlayerName(entry.Name);
    if (clean.GameType < 0 || clean.GameType >= GameTypeCount || path.isEmpty() ||
        !ModeHasScoreTable(clean.Mode))
        return added;
    GetBootFile(true); // the settings folder may not be there yet
    const TSharedIniUpdate result = UpdateSharedIniFile(
        path,
        [&](TMemIniFile& ini) {
            ReadPages(ini, added.Table);
            QList<TScoreEntry>& page = added.Table.Page(clean.Mode, clean.GameType);
            added.Rank = InsertScore(page, clean);
            if (added.Rank < 0)
                return false;
            const QString section = Section(clean.Mode, clean.GameType);
            // Clearing the section first leaves no stale keys; the page is then numbered anew from
            // Entry1, without the lines ReadPages dropped.
            ini.EraseSection(section);
            for (int i = 0; i < page.size(); ++i)
                ini.WriteString(section, Key(i), ScoreEntryText(page[i]));
            return true;
        },
        MaxSettingsFileSize);
    added.Stored = result == TSharedIniUpdate::Written;
    // Nothing was stored, so no rank may be reported. With other results Rank stays as InsertScore
    // set it, and only Stored tells whether the file holds the entry.
    if (result == TSharedIniUpdate::NotRead) {
        added.Table.ReadFailed = true;
        added.Rank = -1;
    }
    return added;
}
