// Saving the window's look as a theme (the skinned window tells what it is now), with the menu
// texts, written in the saved order.
#include "shell/window/MainUnit.h"

#include "platform/IniFile.h"
#include "shell/texts/ShellTexts.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeSave.h"

#include <QDir>

bool TMainForm::SaveIniFile(const QString& fileName,
                            const std::function<void(TThemeValues&)>& change) {
    if (!LoadedFile.isEmpty() && TMemIniFile(LoadedFile, MaxThemeFileSize).ReadFailed()) {
        // The saved theme would lose everything the window does not hold itself.
        Applier.Notify(ShellText("MessageBoxes", "ThemeInUseUnreadable")
                           .arg(QDir::toNativeSeparators(LoadedFile)));
        return false;
    }
    const QString shown = QDir::toNativeSeparators(fileName);
    TMemIniFile ini(fileName, MaxThemeFileSize);
    if (ini.ReadFailed()) {
        // Its other sections would be lost: the file stays as it is.
        Applier.Notify(ShellText("MessageBoxes", "ThemeFileUnreadable").arg(shown));
        return false;
    }
    TThemeValues values = Skin.CurrentTheme(LoadedFile, PicturesPath);
    if (change)
        change(values);
    WriteThemeOrdered(ini, values);
    Applier.SavePM(ini);
    if (!ini.UpdateFile()) {
        Applier.Notify(ShellText("MessageBoxes", "ThemeNotSaved").arg(shown));
        return false;
    }
    Editor.Saved();
    return true;
}
