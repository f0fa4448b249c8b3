#pragma once
// The one rule for a player's name in the score table, kept by the writer and by the reader
// alike: a name read from any file is held to what the program itself would write.
#include <QString>
#include <functional>
#include <optional>

inline constexpr int MaxPlayerNameLength = 40; // characters (code points)

// A name the table can hold and show as it is: one line of printable characters (control,
// format and bidirectional control characters, lone surrogates become spaces), runs of
// spaces made one and none at either end, at most MaxPlayerNameLength characters. It stops
// reading once it has them, however long `name` is.
QString CleanPlayerName(QStringView name);
// The player name offered by default: the user's full name, else the login name.
QString DefaultPlayerName();

// What the user database says of the user running the program.
struct TUserRecord {
    QString Comment; // the GECOS field: the full name first, then comma-separated extras
    QString Login;
};
using TUserLookup = std::function<std::optional<TUserRecord>()>;
// The passwd entry of the real user, when there is one.
std::optional<TUserRecord> SystemUser();
// The name offered for the score table: the last name used, else the user's full name, else
// the login (whatever it is, root too), else $USER.
QString SuggestedPlayerName(QStringView lastName, const TUserLookup& user = SystemUser);
