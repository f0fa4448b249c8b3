#pragma once
// The Theme and Language submenus: filled from folders the first time they open, then fixed
// for the life of the process. Choosing a theme hands its file to OnTheme (a switch to a new
// instance); choosing a language hands its file to OnLanguage.
#include "shell/skin/MainWidgets.h"

#include <QString>
#include <functional>
#include <vector>

// Finds "/Stakkato/" (case matters) in a theme's path; `index` becomes the position, counted
// from 1, of its last character, so the path's first `index` characters are the root folder.
bool GetSubIndex(const QString& loadedFile, int& index);

class TFileMenus {
public:
    explicit TFileMenus(TMainWidgets& widgets);

    std::function<void(const QString&fileName)> OnTheme, OnLanguage;

    // Fills the theme submenu from the root folder: its subfolders "16" ... "64" and "Themes"
    // (up to 320 files each, in letter groups above 32), then up to 24 files of the root
    // itself. True when the submenu holds theme items, now or from before.
    bool PathToMenu(const QString& path);
    // Fills the language submenu from the folder "Languages" below `path`.
    bool LangToMenu(const QString& path);
    // Run when the submenus open: the program's folder first, else the root of the theme in
    // use.
    void ThemeMIClick(const QString& exePath, const QString& loadedFile);
    void LanguageMIClick(const QString& exePath, const QString& loadedFile);
    // Adds the player's own themes (up to 320 files of `folder`, then up to 320 installed
    // packages: its folders that hold a theme.ini, by folder name) after the others, once they
    // are found. True when the submenu holds them, now or from before.
    bool UserThemesToMenu(const QString& folder);
    // A theme installed while the program runs: listed at once when the player's themes are
    // listed already (else they are found with it when the submenu first opens).
    void AddUserTheme(const QString& themeFile, const QString& name);
    // A theme item's hint (a path without extension, relative to the root or, for the player's
    // own themes, absolute); a file that has gone does nothing.
    void FilesClick(const QString& hint);
    // Opens a theme file as choosing its item does (the Themes window too); a file that has
    // gone does nothing.
    void OpenTheme(const QString& file);
    // The files of the theme items, in the menu's order.
    QStringList ThemeFiles() const;
    // A language item's hint, or that of "None".
    void LangClick(const QString& hint);

    // Ticks the theme and the language in use (by the files they lead to); "None" when no
    // language file is in use.
    void TickCurrent(const QString& themeFile, const QString& languageFile);

    bool ThemesLoaded() const { return !LoadThemes; }
    bool LanguagesLoaded() const { return !LoadLangs; }
    const QString& ThemeRoot() const { return MenuPath; }
    const QString& LanguagePath() const { return LangPath; }

private:
    QAction* FileItem(const QString& caption, const QString& hint, bool theme);
    QString ThemeFileOf(const QString& hint) const;

    TMainWidgets& W;
    bool LoadThemes = true, LoadLangs = true, LoadUserThemes = true;
    QString MenuPath, LangPath;
    std::vector<QAction*> ThemeItems, LangItems;
};
