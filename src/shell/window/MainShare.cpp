// Theme packages on the main window: sharing the theme in use, installing one from anywhere.
#include "shell/screen/ShownWindow.h"
#include "shell/themes/SavedThemeFiles.h"
#include "shell/window/MainUnit.h"

#include <QAction>

void TMainForm::WireSharing() {
    Sharing.Notify = [this](const QString& text) { Applier.Notify(text); };
    Sharing.OnInstalled = [this](const QString& file, const QString& name) {
        Menus.AddUserTheme(file, name);
        if (Chooser && Chooser->isVisible())
            ChooserMIClick(); // lists it too
    };
    Sharing.OnStart = [this](const QString& file) { Menus.OnTheme(file); };
    Drop.OnPackage = Files.OnOpenPackage = [this](const QString& file) { OpenThemePackage(file); };
    Files.OnSaveTheme = [this](const QString& file) {
        // In the player's folder the theme's files are named so that it moves with its folder.
        std::optional<TThemeValues> names;
        if (!Sharing.PrepareSave(ShownTheme(), file, *Desktop, DialogOwner(*this), names))
            return false;
        return SaveIniFile(file, [&names](TThemeValues& v) {
            if (names)
                UseSavedThemeNames(v, *names);
        });
    };
    connect(W.ShareMI, &QAction::triggered, this, [this] {
        const TThemeSource source = ShownTheme();
        Sharing.Share(source, ManifestFor(LoadedFile, source.Theme, StartPlayer.Name), *Desktop,
                      DialogOwner(*this));
    });
    connect(W.InstallMI, &QAction::triggered, this,
            [this] { Sharing.AskAndInstall(*Desktop, DialogOwner(*this)); });
}

bool TMainForm::OpenThemePackage(const QString& file) {
    return Sharing.Install(file, *Desktop, DialogOwner(*this));
}
