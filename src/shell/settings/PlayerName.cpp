#include "shell/settings/PlayerName.h"

#include <pwd.h>
#include <unistd.h>

QString CleanPlayerName(QStringView name) {
    QString clean;
    int length = 0;
    bool spaceDue = false; // a space goes before the next character kept
    for (qsizetype i = 0; i < name.size() && length < MaxPlayerNameLength; ++i) {
        char32_t c = name[i].unicode();
        if (QChar::isSurrogate(c)) {
            const bool pair =
                QChar::isHighSurrogate(c) && i + 1 < name.size() && name[i + 1].isLowSurrogate();
            // A lone surrogate reads as NUL: no printable character.
            c = pair ? QChar::surrogateToUcs4(name[i], name[i + 1]) : 0;
            i += pair ? 1 : 0;
        }
        // Bidirectional controls are of the format category, which isPrint refuses as well.
        if (!QChar::isPrint(c) || QChar::isSpace(c)) {
            spaceDue = !clean.isEmpty();
            continue;
        }
        if (spaceDue) {
            if (length + 1 == MaxPlayerNameLength)
                break; // a name never ends in a space
            clean += QLatin1Char(' ');
            ++length;
            spaceDue = false;
        }
        clean += QStringView(QChar::fromUcs4(c));
        ++length;
    }
    return clean;
}

std::optional<TUserRecord> SystemUser() {
    const passwd* user = getpwuid(getuid());
    if (!user)
        return std::nullopt;
    return TUserRecord{QString::fromLocal8Bit(user->pw_gecos),
                       QString::fromLocal8Bit(user->pw_name)};
}

QString SuggestedPlayerName(QStringView lastName, const TUserLookup& user) {
    if (const QString last = CleanPlayerName(lastName); !last.isEmpty())
        return last;
    if (const std::optional<TUserRecord> record = user ? user() : std::nullopt) {
        // The full name is the first comma-separated field of the comment field.
        const QString full = CleanPlayerName(record->Comment.section(u',', 0, 0));
        if (!full.isEmpty())
            return full;
        const QString login = CleanPlayerName(record->Login);
        if (!login.isEmpty())
            return login;
    }
    return CleanPlayerName(qEnvironmentVariable("USER"));
}

QString DefaultPlayerName() {
    return SuggestedPlayerName({});
}
