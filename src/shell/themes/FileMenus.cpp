/*
 * Fills the Theme and Language submenus with one checkable action per .ini file and turns a click
 * back into a file path. Each action carries its path without ".ini" as its status tip: theme
 * hints are joined to MenuPath unless they are absolute, language hints to LangPath, so a relative
 * hint only makes sense with the folder it was listed from. The Load flags start true and drop
 * once items were added, which keeps a later opening from listing the same files twice.
 */
#include "shell/themes/FileMenus.h"

#include "shell/desktop/ShellUtils.h"
#include "theme/MenuFiles.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenu>

namespace {
constexpr int SubfolderMax = 320; // files listed per theme subfolder or language folder
constexpr int RootMax = 24;       // theme files listed from the root folder itself
// An installed package's theme file in its folder, without ".ini".
const QString InstalledTheme = QStringLiteral("/theme");

// The folders of `folder` that hold an installed package's theme.ini, sorted without regard
// to case.
QStringList InstalledThemes(const QString& folder) {
    QStringList names;
    if (folder.isEmpty())
        return names;
    QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot);
    // The limit counts the packages found, not the folders looked at, and applies before the sort:
    // above 320 packages the order of the directory decides which ones are listed.
    while (it.hasNext() && names.size() < SubfolderMax) {
        const QString sub = it.next();
        if (QFileInfo(sub + InstalledTheme + QStringLiteral(".ini")).isFile())
            names << it.fileName();
    }
    names.sort(Qt::CaseInsensitive);
    return names;
}
} // namespace

bool GetSubIndex(const QString& loadedFile, int& index) {
    const QString folder = QStringLiteral("/Stakkato/");
    // The first match counts. In "D:/Games/Stakkato/Themes/a.ini" it starts at 8 and the folder
    // text has 10 characters, so `index` becomes 18 and left(18) gives "D:/Games/Stakkato/".
    const qsizetype at = loadedFile.indexOf(folder, 0, Qt::CaseSensitive);
    if (at < 0)
        return false;
    index = int(at + folder.size()); // the last character, counted from 1
    return true;
}

TFileMenus::TFileMenus(TMainWidgets& widgets) : W(widgets) {}

// The submenu owns the new action, while ThemeItems or LangItems keeps a plain pointer to it for
// TickCurrent and ThemeFiles, so an item must not be deleted while these menus are in use.
QAction* TFileMenus::FileItem(const QString& caption, const QString& hint, bool theme) {
    auto* item = new QAction(caption, theme ? W.ThemeMI : W.LanguageMI);
    item->setStatusTip(hint);
    item->setCheckable(true);
    (theme ? ThemeItems : LangItems).push_back(item);
    QObject::connect(item, &QAction::triggered, item, [this, item, theme] {
        if (theme)
            FilesClick(item->statusTip());
        else
            LangClick(item->statusTip());
    });
    return item;
}

bool TFileMenus::PathToMenu(const QString& path) {
    const QString root = GetPathStr(path);
    QStringList names;
    for (QMenu* folder : W.ThemeFolders) {
        const QString sub = folder->menuAction()->statusTip();
        if (!GetIniFiles(root + sub, names, SubfolderMax))
            continue;
        // Starts empty for each folder, so a letter group of one submenu is not carried into the
        // next.
        QMenu* group = nullptr;
        for (const QString& name : names)
            AddMIABC(group, FileItem(name, sub + u'/' + name, true), folder, name.at(0),
                     int(names.size()), LetterGroupThreshold);
        folder->menuAction()->setVisible(true);
        LoadThemes = false;
    }
    if (GetIniFiles(root, names, RootMax)) {
        for (const QString& name : names)
            W.ThemeMI->addAction(FileItem(name, name, true));
        LoadThemes = false;
    }
    // Relative hints are resolved against this root, so it must be the one just listed.
    // ThemeMIClick tries a second root only when the first gave no items, so no hint changes its
    // meaning.
    MenuPath = root;
    return !LoadThemes;
}

bool TFileMenus::UserThemesToMenu(const QString& folder) {
    if (!LoadUserThemes)
        return true;
    QStringList names;
    const bool files = !folder.isEmpty() && GetIniFiles(folder, names, SubfolderMax);
    const QStringList installed = InstalledThemes(folder);
    // With nothing found the flag stays up and a later call looks again; the separator is added
    // only when items follow it.
    if (!files && installed.isEmpty())
        return false;
    W.ThemeMI->addSeparator();
    for (const QString& name : names)
        W.ThemeMI->addAction(FileItem(name, folder + name, true));
    // The hints here are absolute paths, so `folder` must be absolute and end in a slash: with
    // "D:/Mine/" a file Blue gives "D:/Mine/Blue" and a package Blue gives "D:/Mine/Blue/theme".
    for (const QString& name : installed)
        W.ThemeMI->addAction(FileItem(name, folder + name + InstalledTheme, true));
    LoadUserThemes = false;
    return true;
}

void TFileMenus::AddUserTheme(const QString& themeFile, const QString& name) {
    if (LoadUserThemes)
        return;
    // Built to equal the hint UserThemesToMenu would make, or the comparison below finds no match:
    // "D:/Mine/Blue/theme.ini" becomes "D:/Mine/Blue/theme".
    QString hint = themeFile;
    hint.chop(4); // ".ini"
    for (const QAction* item : ThemeItems)
        if (item->statusTip() == hint)
            return; // installed over a theme of that name: listed already
    W.ThemeMI->addAction(FileItem(name, hint, true));
}

bool TFileMenus::LangToMenu(const QString& path) {
    LangPath = GetPathStr(path) + QStringLiteral("Languages/");
    QStringList names;
    if (GetIniFiles(LangPath, names, SubfolderMax)) {
        QMenu* group = nullptr;
        for (const QString& name : names)
            AddMIABC(group, FileItem(name, name, false), W.LanguagesMI, name.at(0),
                     int(names.size()), LetterGroupThreshold);
        W.LanguagesMI->menuAction()->setVisible(true);
        LoadLangs = false;
    }
    return !LoadLangs;
}

void TFileMenus::ThemeMIClick(const QString& exePath, const QString& loadedFile) {
    if (!LoadThemes)
        return;
    int index = 0;
    // The second root is tried only when the program's folder gave no themes and the loaded theme
    // file exists below a "/Stakkato/" folder.
    if (!PathToMenu(exePath) && QFileInfo(loadedFile).isFile() && GetSubIndex(loadedFile, index))
        PathToMenu(loadedFile.left(index));
}

void TFileMenus::LanguageMIClick(const QString& exePath, const QString& loadedFile) {
    // The language folder path is always known afterwards, so "None" names a file in it.
    if (LangPath.isEmpty())
        LangPath = GetPathStr(exePath) + QStringLiteral("Languages/");
    if (!LoadLangs)
        return;
    int index = 0;
    // LangToMenu sets LangPath whether or not it finds files, so after this fallback the path is
    // that of the last folder tried.
    if (!LangToMenu(exePath) && QFileInfo(loadedFile).isFile() && GetSubIndex(loadedFile, index))
        LangToMenu(loadedFile.left(index));
}

QString TFileMenus::ThemeFileOf(const QString& hint) const {
    return (QDir::isAbsolutePath(hint) ? hint : MenuPath + hint) + QStringLiteral(".ini");
}

void TFileMenus::TickCurrent(const QString& themeFile, const QString& languageFile) {
    // Compared as the files they lead to: "a/../b.ini" and a link are the same theme.
    auto same = [](const QString& a, const QString& b) {
        // The canonical path of a missing file is empty; without the test below, two missing files
        // would count as the same one.
        const QString ca = QFileInfo(a).canonicalFilePath();
        return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
    };
    for (QAction* item : ThemeItems)
        item->setChecked(same(ThemeFileOf(item->statusTip()), themeFile));
    for (QAction* item : LangItems)
        item->setChecked(same(LangPath + item->statusTip() + QStringLiteral(".ini"), languageFile));
    W.NoneMI->setCheckable(true);
    // A language path that no longer leads to a file ticks "None" as well.
    W.NoneMI->setChecked(languageFile.isEmpty() || !QFileInfo(languageFile).isFile());
}

void TFileMenus::FilesClick(const QString& hint) {
    OpenTheme(ThemeFileOf(hint));
}

void TFileMenus::OpenTheme(const QString& file) {
    if (CorrectFile(file) && OnTheme)
        OnTheme(file);
}

QStringList TFileMenus::ThemeFiles() const {
    QStringList files;
    for (const QAction* item : ThemeItems)
        files << ThemeFileOf(item->statusTip());
    return files;
}

void TFileMenus::LangClick(const QString& hint) {
    if (OnLanguage)
        OnLanguage(LangPath + hint + QStringLiteral(".ini"));
}
