/*
 * Maps the endings of a game to the words stored for them and back through one table, so both
 * directions agree.
 */
#include "shell/history/HistoryGame.h"

namespace {
struct TEndName {
    TGameEnd End;
    const char* Name;
};
// These words are stored in history files: renaming one makes older games with that word read back
// as Stopped.
constexpr TEndName EndNames[] = {
    {TGameEnd::Stopped, "Stopped"},   {TGameEnd::NoRoom, "NoRoom"},
    {TGameEnd::Crushed, "Crushed"},   {TGameEnd::NoAir, "NoAir"},
    {TGameEnd::Finished, "Finished"}, {TGameEnd::TimeUp, "TimeUp"},
};
} // namespace

QString GameEndName(TGameEnd end) {
    for (const TEndName& e : EndNames)
        if (e.End == end)
            return QString::fromLatin1(e.Name);
    return QStringLiteral("Stopped");
}

TGameEnd GameEndFromName(const QString& name) {
    for (const TEndName& e : EndNames)
        if (name == QLatin1String(e.Name))
            return e.End;
    return TGameEnd::Stopped;
}
