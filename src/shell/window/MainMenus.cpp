// The Theme and Language submenus on the window: filling them when they open, choosing a
// file, and the Open and Save items with their file dialogs.
#include "shell/screen/ShownWindow.h"
#include "shell/window/MainUnit.h"

#include "shell/settings/UserThemes.h"
#include "shell/texts/ShellTexts.h"
#include "shell/themes/SavedThemeFiles.h"
#include "shell/themes/ThemeInstall.h"

#include <QAction>
#include <QMenu>

void TMainForm::WireFileMenus() {
    Menus.OnTheme = [this](const QString& file) { ReadIniFile(file); };
    Menus.OnLanguage = [this](const QString& file) { LoadLangFile(file); };
    connect(W.ThemeMI, &QMenu::aboutToShow, this, [this] {
        Menus.ThemeMIClick(ExePath, LoadedFile);
        Menus.UserThemesToMenu(UserThemeFolder(false));
        Menus.TickCurrent(LoadedFile, LangFile);
    });
    connect(W.LanguageMI, &QMenu::aboutToShow, this, [this] {
        Menus.LanguageMIClick(ExePath, LoadedFile);
        Menus.TickCurrent(LoadedFile, LangFile);
    });
    connect(W.NoneMI, &QAction::triggered, this,
            [this] { Menus.LangClick(W.NoneMI->statusTip()); });

    // The dialogs only ever open on the player's request; a cancelled one does nothing.
    connect(W.OpenMI, &QAction::triggered, this, [this] { OpenTheme(); });
    connect(W.Open2MI, &QAction::triggered, this, [this] {
        const QString file =
            Desktop->AskOpenFile(DialogOwner(*this), ExePath, ShellText("Dialogs", "OpenLanguage"));
        if (!file.isEmpty())
            LoadLangFile(file);
    });
    connect(W.Save2MI, &QAction::triggered, this, [this] {
        const QString file =
            Desktop->AskSaveFile(DialogOwner(*this), ExePath, ShellText("Dialogs", "SaveLanguage"));
        if (!file.isEmpty())
            SaveLangFile(file);
    });
    connect(W.SaveMI, &QAction::triggered, this, [this] { SaveThemeAs(); });
    connect(W.ChooserMI, &QAction::triggered, this, [this] { ChooserMIClick(); });
}

void TMainForm::OpenTheme() {
    const QString file = Desktop->AskOpenPackage(DialogOwner(*this), ExePath,
                                                 ShellText("Dialogs", "OpenTheme"), true);
    if (IsThemePackageFile(file))
        OpenThemePackage(file);
    else if (!file.isEmpty())
        ReadIniFile(file);
}

bool TMainForm::SaveThemeAs() {
    // The player's own folder: the installed one is not theirs to write.
    const QString own = UserThemeFolder(true);
    const QString file = Desktop->AskSaveFile(DialogOwner(*this), own.isEmpty() ? ExePath : own,
                                              ShellText("Dialogs", "SaveTheme"));
    if (file.isEmpty())
        return false;
    // In the player's folder the theme's files are named so that it moves with its folder.
    std::optional<TThemeValues> names;
    if (!Sharing.PrepareSave(ShownTheme(), file, *Desktop, DialogOwner(*this), names))
        return false;
    return SaveIniFile(file, [&names](TThemeValues& v) {
        if (names)
            UseSavedThemeNames(v, *names);
    });
}
