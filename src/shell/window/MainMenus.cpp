// The Theme and Language submenus on the window: filling them when they open, choosing a
// file, and what the Open and Save items do with the file chosen.
#include "shell/screen/ShownWindow.h"
#include "shell/window/MainUnit.h"

#include "shell/settings/UserThemes.h"
#include "shell/texts/ShellTexts.h"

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

    Files.OnOpenTheme = [this](const QString& file) { ReadIniFile(file); };
    Files.OnOpenLanguage = [this](const QString& file) { LoadLangFile(file); };
    Files.OnSaveLanguage = [this](const QString& file) { return SaveLangFile(file); };
    connect(W.ChooserMI, &QAction::triggered, this, [this] { ChooserMIClick(); });
}
