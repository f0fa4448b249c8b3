// The Themes window on the main window: the Theme menu's themes, opened as the menu opens them.
#include "shell/window/MainUnit.h"

#include "shell/settings/UserThemes.h"
#include "shell/themes/ThemeChooser.h"

void TMainForm::ChooserMIClick() {
    // The same themes as the Theme menu, found the same way.
    Menus.ThemeMIClick(ExePath, LoadedFile);
    Menus.UserThemesToMenu(UserThemeFolder(false));
    if (!FChooser) {
        FChooser = new TThemeChooser(DialogOwner());
        FChooser->setAttribute(Qt::WA_DeleteOnClose);
        FChooser->OnOpen = [this](const QString& file) { Menus.OpenTheme(file); };
    }
    FChooser->ShowThemes(Menus.ThemeFiles(), LoadedFile);
    FChooser->show();
    FChooser->raise();
    FChooser->activateWindow();
}
