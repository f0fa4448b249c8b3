// The Themes window on the main window: the Theme menu's themes, opened as the menu opens them.
#include "shell/screen/ShownWindow.h"
#include "shell/window/MainUnit.h"

#include "shell/settings/UserThemes.h"
#include "shell/themes/ThemeChooser.h"

#include <QAction>

void TMainForm::ChooserMIClick() {
    // The same themes as the Theme menu, found the same way.
    Menus.ThemeMIClick(ExePath, LoadedFile);
    Menus.UserThemesToMenu(UserThemeFolder(false));
    if (!Chooser) {
        Chooser = new TThemeChooser(DialogOwner(*this));
        Chooser->setAttribute(Qt::WA_DeleteOnClose);
        Chooser->OnOpen = [this](const QString& file) { Menus.OpenTheme(file); };
        Chooser->OnInstall = [this] { Sharing.AskAndInstall(*Desktop, Chooser); };
        Chooser->OnShare = [this] { W.ShareMI->trigger(); }; // as "Share theme..." does
    }
    Chooser->ShowThemes(Menus.ThemeFiles(), LoadedFile);
    Chooser->show();
    Chooser->raise();
    Chooser->activateWindow();
}
