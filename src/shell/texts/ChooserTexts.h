#pragma once
// The texts of the theme chooser, from the language in use.
#include "shell/texts/ShellTexts.h"

namespace ChooserTexts {
inline QString Title() {
    return ShellText("ThemeChooser", "Title");
}
inline QString Open() {
    return ShellText("ThemeChooser", "Open");
}
inline QString Install() {
    return ShellText("ThemeChooser", "Install");
}
inline QString Share() {
    return ShellText("ThemeChooser", "Share");
}
inline QString Close() {
    return ShellText("ThemeChooser", "Close");
}
// The game type in words: 0 with every extra, 1 without any, 2 as the theme chooses them.
inline QString GameType(int gameType) {
    switch (gameType) {
    case 1:
        return ShellText("ThemeChooser", "Plain");
    case 2:
        return ShellText("ThemeChooser", "Custom");
    default:
        return ShellText("ThemeChooser", "Full");
    }
}
// The line under a theme's name: its cell size and game type.
inline QString Details(int cellSize, int gameType) {
    return ShellText("ThemeChooser", "Details").arg(cellSize).arg(GameType(gameType));
}
inline QString Unreadable() {
    return ShellText("ThemeChooser", "Unreadable");
}
} // namespace ChooserTexts
