/*
 * Turns modes into their settings-file names and back through one table, and formats clock times
 * as text.
 */
#include "game/GameMode.h"

namespace {
// Indexed by the value of TGameMode, so the order must match the enum's.
const char* const Names[GameModeCount] = {"Classic", "Sprint", "Ultra", "Zen"};
} // namespace

QString GameModeName(TGameMode mode) {
    const int i = static_cast<int>(mode);
    return QString::fromLatin1(Names[i >= 0 && i < GameModeCount ? i : 0]);
}

std::optional<TGameMode> GameModeFromName(const QString& name) {
    for (int i = 0; i < GameModeCount; ++i)
        if (name.trimmed().compare(QLatin1String(Names[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TGameMode>(i);
    return std::nullopt;
}

QString ClockText(int ms) {
    // Cuts rather than rounds: 83456 ms gives 8345 hundredths, shown as 1:23.45; a negative time
    // shows as 0:00.00.
    const int hundredths = ms < 0 ? 0 : ms / 10;
    return QStringLiteral("%1:%2.%3")
        .arg(hundredths / 6000)
        .arg(hundredths / 100 % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}
