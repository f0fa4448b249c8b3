// Theme packages on the main window: sharing the theme in use, installing one from anywhere.
#include "shell/screen/ShownWindow.h"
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
    Drop.OnPackage = [this](const QString& file) { OpenThemePackage(file); };
    connect(W.ShareMI, &QAction::triggered, this, [this] { ShareMIClick(); });
    connect(W.InstallMI, &QAction::triggered, this,
            [this] { Sharing.AskAndInstall(*Desktop, DialogOwner(*this)); });
}

TThemeSource TMainForm::ShownTheme() const {
    return {Skin.CurrentTheme(LoadedFile, PicturesPath),
            {PicturesPath, IniPath, ExePath},
            [this](TMemIniFile& ini) { Applier.SavePM(ini); }};
}

void TMainForm::ShareMIClick() {
    const TThemeSource source = ShownTheme();
    Sharing.Share(source, ManifestFor(LoadedFile, source.Theme, StartPlayer.Name), *Desktop,
                  DialogOwner(*this));
}

bool TMainForm::OpenThemePackage(const QString& file) {
    return Sharing.Install(file, *Desktop, DialogOwner(*this));
}
