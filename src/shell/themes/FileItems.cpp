/*
 * Connects four menu actions to the desktop's file dialogs and passes the chosen path to whichever
 * callback the owner has set. A path goes one way: action, dialog, check for an empty name,
 * callback. An unset callback drops the choice silently, so the callbacks have to be set before
 * the menu is used.
 */
#include "shell/themes/FileItems.h"

#include "shell/screen/ShownWindow.h"
#include "shell/settings/UserThemes.h"
#include "shell/texts/ShellTexts.h"
#include "shell/themes/ThemeInstall.h"

#include <QAction>
#include <QWidget>

// Desktop and ExePath are kept as references and read at each click, so a replaced host or a
// changed folder takes effect at once; both must outlive this object. The lambdas capture `this`,
// so it has to last as long as a click can arrive.
TFileItems::TFileItems(TMainWidgets& widgets, QWidget& window,
                       const std::unique_ptr<TDesktopHost>& desktop, const QString& exePath)
    : Window(window), Desktop(desktop), ExePath(exePath) {
    QObject::connect(widgets.OpenMI, &QAction::triggered, &window, [this] { OpenTheme(); });
    QObject::connect(widgets.SaveMI, &QAction::triggered, &window, [this] { SaveThemeAs(); });
    QObject::connect(widgets.Open2MI, &QAction::triggered, &window, [this] {
        const QString file = Desktop->AskOpenFile(DialogOwner(Window), ExePath,
                                                  ShellText("Dialogs", "OpenLanguage"));
        if (!file.isEmpty() && OnOpenLanguage)
            OnOpenLanguage(file);
    });
    QObject::connect(widgets.Save2MI, &QAction::triggered, &window, [this] {
        const QString file = Desktop->AskSaveFile(DialogOwner(Window), ExePath,
                                                  ShellText("Dialogs", "SaveLanguage"));
        if (!file.isEmpty() && OnSaveLanguage)
            OnSaveLanguage(file);
    });
}

void TFileItems::OpenTheme() {
    const QString file = Desktop->AskOpenPackage(DialogOwner(Window), ExePath,
                                                 ShellText("Dialogs", "OpenTheme"), true);
    if (file.isEmpty())
        return;
    // One dialog serves both kinds of file, so the chosen file decides which callback gets it.
    const auto& open = IsThemePackageFile(file) ? OnOpenPackage : OnOpenTheme;
    if (open)
        open(file);
}

bool TFileItems::SaveThemeAs() {
    const QString own = UserThemeFolder(true);
    const QString file = Desktop->AskSaveFile(DialogOwner(Window), own.isEmpty() ? ExePath : own,
                                              ShellText("Dialogs", "SaveTheme"));
    // False stands for a cancelled dialog, an unset callback and a failed write alike.
    return !file.isEmpty() && OnSaveTheme && OnSaveTheme(file);
}
