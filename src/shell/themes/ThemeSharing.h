#pragma once
// The player's side of theme packages: sharing the theme in use into a file the player names,
// and installing a package (from the command line, the Open dialog, a drop, the Themes window)
// with the questions that go with it: replacing a theme of that name, starting the new one.
#include "shell/themes/ThemeExport.h"

#include <QString>
#include <functional>
#include <optional>

class QWidget;
class TDesktopHost;

// The manifest of a theme being shared: what a manifest beside its file says (a theme that
// came as a package keeps its name, author and licence), else its name and `author`.
TPackageManifest ManifestFor(const QString& themeFile, const TThemeValues& theme,
                             const QString& author);

class TThemeSharing {
public:
    std::function<void(const QString& text)> Notify; // a message for the player
    // A theme was installed: the menus and the Themes window list it.
    std::function<void(const QString& themeFile, const QString& name)> OnInstalled;
    // Starts an installed theme (the player agreed).
    std::function<void(const QString& themeFile)> OnStart;

    // Asks where to write the package, then writes it; false when cancelled or not written
    // (the player is told).
    bool Share(const TThemeSource& source, const TPackageManifest& manifest, TDesktopHost& desktop,
               QWidget* owner);
    // Installs a package file: a refusal names the entry and the reason, a theme of the same
    // name is replaced only when the player agrees, and starting the new one is offered.
    // Returns whether it was installed.
    bool Install(const QString& packageFile, TDesktopHost& desktop, QWidget* owner);
    // Before the theme in use is saved into `themeFile` in the player's own theme folder: the
    // files it uses are named relative to the theme's folder where they lie in it, and copying
    // those from elsewhere beside it is offered; `names` then gets the saved theme's file
    // names (UseSavedThemeNames). Saves elsewhere keep their names as they are (`names` stays
    // empty, nothing is asked). False when copying failed (the player is told): nothing is to
    // be saved then.
    bool PrepareSave(const TThemeSource& source, const QString& themeFile, TDesktopHost& desktop,
                     QWidget* owner, std::optional<TThemeValues>& names);
    // Asks for a package file, then installs it.
    bool AskAndInstall(TDesktopHost& desktop, QWidget* owner);
};
