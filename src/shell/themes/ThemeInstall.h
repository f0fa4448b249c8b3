#pragma once
// Installing a theme package among the player's themes: "<themes>/NAME/", NAME from the
// package's manifest. The package is checked whole, unpacked into a temporary folder beside
// the destination, checked again as a theme, and only then renamed into place; a theme of that
// name is replaced only when the player agrees.
#include "shell/themes/ThemePackage.h"

#include <QString>
#include <functional>

enum class TInstallOutcome {
    Installed,
    Refused, // the package failed its check (see Check)
    Kept,    // a theme of that name is installed and the player kept it
    Failed,  // the folder could not be written
};

struct TInstallResult {
    TInstallOutcome Outcome = TInstallOutcome::Failed;
    TPackageCheck Check;
    QString Name;      // the installed theme's name
    QString ThemeFile; // its theme.ini, once installed
};

// The folder name a package's theme is installed under: the manifest's name made safe for a
// folder (no "/", no control characters, no leading dot, at most 64 characters), else the
// package file's name.
QString InstallName(const QString& manifestName, const QString& packageFile);

// The name a theme is listed under: its file's name without ".ini", or, for an installed
// package's theme.ini, its folder's name.
QString ThemeNameOf(const QString& themeFile);

// Whether a file's name marks it as a theme package.
bool IsThemePackageFile(const QString& file);

// Installs `packageFile` below `themesFolder` (made when missing). `mayReplace` is asked with
// the name when a theme of that name is installed.
TInstallResult InstallThemePackage(const QString& packageFile, const QString& themesFolder,
                                   const std::function<bool(const QString& name)>& mayReplace);
