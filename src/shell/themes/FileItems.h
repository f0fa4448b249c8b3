#pragma once
// The Open and Save items of the Theme and Language submenus: each asks for a file with the
// desktop's dialog and hands it on; the dialogs only open on the player's request, and a
// cancelled one does nothing.
#include "shell/desktop/DesktopHost.h"
#include "shell/skin/MainWidgets.h"

#include <QString>
#include <functional>
#include <memory>

class TFileItems {
public:
    // The dialogs start in `exePath` (the folder of the theme in use) and are owned by the
    // window on screen; `desktop` may be replaced while the items live.
    TFileItems(TMainWidgets& widgets, QWidget& window, const std::unique_ptr<TDesktopHost>& desktop,
               const QString& exePath);

    // A theme file, a theme package or a language file chosen to open.
    std::function<void(const QString&file)> OnOpenTheme, OnOpenPackage, OnOpenLanguage;
    std::function<bool(const QString&file)> OnSaveTheme, OnSaveLanguage;

    // The Open dialog shows theme files and theme packages.
    void OpenTheme();
    // A theme is saved into the player's own folder first: the installed one is not theirs to
    // write. True when it was written.
    bool SaveThemeAs();

private:
    QWidget& Window;
    const std::unique_ptr<TDesktopHost>& Desktop;
    const QString& ExePath;
};
