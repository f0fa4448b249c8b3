#pragma once
// The texts of the theme chooser and its menu item, in one place.
#include <QString>

namespace ChooserTexts {
inline QString MenuItem() {
    return QStringLiteral("Themes");
}
inline QString Title() {
    return QStringLiteral("Themes");
}
inline QString Open() {
    return QStringLiteral("Open");
}
inline QString Close() {
    return QStringLiteral("Close");
}
// The game type in words: 0 with every extra, 1 without any, 2 as the theme chooses them.
inline QString GameType(int gameType) {
    switch (gameType) {
    case 1:
        return QStringLiteral("plain");
    case 2:
        return QStringLiteral("custom");
    default:
        return QStringLiteral("full");
    }
}
// The line under a theme's name: its cell size and game type.
inline QString Details(int cellSize, int gameType) {
    return QStringLiteral("%1 px, %2").arg(cellSize).arg(GameType(gameType));
}
inline QString Unreadable() {
    return QStringLiteral("cannot be read");
}
} // namespace ChooserTexts
