// Reading the theme into the window: game settings, window, geometry, default layout, cell
// pictures, visual style; then the first game starts.
#include "shell/MainUnit.h"

#include "platform/IniFile.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "render/CellPictures.h"
#include "shell/BootFile.h"
#include "shell/ControlLooks.h"
#include "shell/ShellUtils.h"
#include "shell/StartFiles.h"
#include "theme/PicturePaths.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSpinBox>

void TMainForm::LoadIniFile(const QString& fileName) {
    TMemIniFile ini(fileName);
    ReadThemeGame(ini, Game, Look, WindowLook);
    W.LevelMI[Game.InitialLevel - 1]->setChecked(true);
    W.FigureGradientSE->setValue(Look.FigureGradient);
    Applier.ApplyWindow(WindowLook, Look);

    ExePath = GetPathStr(DataPath());
    IniPath = GetPathStr(QFileInfo(fileName).absolutePath());
    PicturesPath = ResolvePicturesPath(
        ini.ReadString(QStringLiteral("Pictures"), QStringLiteral("PicturesPath"), PicturesPath),
        IniPath, ExePath);

    View.MakeBoxes();
    Applier.PlaceControls(Look);
    TThemeReadContext context{IniPath, ExePath, {}};
    for (int i = 0; i < CaptionCount; ++i)
        context.CaptionSizes[i] = W.Captions[i]->size(); // before the theme's captions
    Applier.LoadCaptions(ini);
    TThemeValues controls;
    ReadTheme(ini, controls, context);
    ApplyControlLooks(W, controls);
    // The font and place keys act on the start button, or on the score when it is hidden.
    if (W.Buttons[StartB]->isHidden()) {
        if (!W.Captions[0]->isHidden())
            Drag.SetControl(W.Captions[0]);
        else if (!W.Values[0]->isHidden())
            Drag.SetControl(W.Values[0]);
    }
    Applier.LoadPM(ini);

    QStringList figureFiles, personFiles;
    auto pictureFile = [&](const QString& key) {
        const QString name = ini.ReadString(QStringLiteral("Pictures"), key, QString());
        return name.isEmpty() ? name : GetFullName(name, PicturesPath, IniPath, ExePath);
    };
    for (int k = 1; k <= FigurePictureCount; ++k)
        figureFiles << pictureFile(QStringLiteral("Figure%1").arg(k));
    for (int k = 1; k <= PersonPictureCount; ++k)
        personFiles << pictureFile(QStringLiteral("Person%1").arg(k));
    View.SetPictures(LoadPictureA(figureFiles, personFiles, Game.Person, Game.Bombs, Look));
    Game.SetColorCount(View.ColorCount());

    Applier.ApplyStyle(WindowLook.StyleName);
    PrepareScreen();

    if (fileName != LoadedFile && CorrectFile(fileName)) {
        LoadedFile = fileName;
        StoreTheme(fileName, W.ToolsMI->menuAction()->isVisible());
    }
    Game.NewGame();
}

void TMainForm::PrepareScreen() {
    // Without a background picture the window shows its colour, with the table on it.
    View.PrepareScreen(WindowLook.Color);
    Applier.ApplySeeThrough(WindowLook, Look, View.Screen());
    update();
}

void TMainForm::StyleClick(const QString& name) {
    if (Applier.ApplyStyle(name))
        PrepareScreen(); // a system colour of the window follows the style
}

void TMainForm::SetStyle(int step) {
    if (Applier.StepStyle(step))
        PrepareScreen();
}
