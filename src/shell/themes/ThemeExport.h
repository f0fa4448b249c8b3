#pragma once
// Sharing a theme: the theme as the window shows it, with every picture and sound file it
// uses, written into one package file (ThemePackage.h) whose theme.ini names them relative to
// the package.
#include "render/PictureNames.h"
#include "theme/ThemeValues.h"

#include <QString>
#include <functional>
#include <vector>

class TMemIniFile;

// What a package tells about its theme besides the theme itself.
struct TPackageManifest {
    QString Name, Author, Licence, Version;
    int CellSize = 0;
    int GameType = 0; // 0..2, as the theme values hold it
};

// A theme to share: its values and where the names in them are found.
struct TThemeSource {
    TThemeValues Theme;      // as the window shows it
    TPictureFolders Folders; // the picture, theme and program folders
    // Written into theme.ini after the theme's keys (the popup menu's texts as shown).
    std::function<void(TMemIniFile&)> MoreSections;
};

// A file of the theme and its place in the package.
struct TPackedFile {
    QString Source, Entry;
};
struct TPackedTheme {
    TThemeValues Theme; // the names rewritten to the entries (the picture folder still absolute)
    std::vector<TPackedFile> Files;
};

// The files the theme uses (cells, person, bomb, digits, buttons, background picture and
// folder, texture, its own sounds), each once, under "Pictures/", "Backgrounds/" and
// "Sounds/"; `packageRoot` is the folder the package is put together in (ending in "/"). Names
// that lead to no file stay as they are.
TPackedTheme PackTheme(const TThemeSource& source, const QString& packageRoot);

// Writes the package to `target` (replaced in one step); false when it could not be written.
bool WriteThemePackage(const TThemeSource& source, const TPackageManifest& manifest,
                       const QString& target);

// The theme of a file as a new window of it reads it (for sharing a theme that is not in use).
TThemeSource ThemeFileSource(const QString& themeFile);
