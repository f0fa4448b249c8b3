// Reading the theme into the window (the skinned window applies it), remembering it as the
// player's, then the first game; the visual style chosen from the menu or with the keypad.
#include "shell/window/MainUnit.h"

#include "platform/IniFile.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/settings/BootFile.h"
#include "theme/ThemeReader.h"

#include <QAction>
#include <QMenu>

void TMainForm::LoadIniFile(const QString& fileName) {
    const TMemIniFile ini(fileName, MaxThemeFileSize);
    Skin.ApplyTheme(ini, fileName);
    ExePath = Skin.Context().ExePath;
    IniPath = Skin.Context().IniPath;
    PicturesPath = Theme.PicturesPath;
    Editor.Drag().SetControl(Skin.FirstControl());

    if (fileName != LoadedFile && CorrectFile(fileName)) {
        LoadedFile = fileName;
        StoreTheme(fileName, W.ToolsMI->menuAction()->isVisible());
    }
    ApplyPlayTheme();
    Game.NewGame();
}

void TMainForm::StyleClick(const QString& name) {
    Skin.ChooseStyle(name);
}

void TMainForm::SetStyle(int step) {
    Skin.StepStyle(step);
}
