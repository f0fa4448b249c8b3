// Reading the theme into the window: game settings, visual style, window, geometry, default
// layout, cell pictures; then the first game starts.
#include "shell/window/MainUnit.h"

#include "platform/IniFile.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/BootFile.h"
#include "shell/settings/StartFiles.h"
#include "shell/skin/ControlLooks.h"
#include "shell/skin/ThemePictures.h"
#include "theme/PicturePaths.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"

#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QSpinBox>

void TMainForm::LoadIniFile(const QString& fileName) {
    // The theme is read once, through the one table of keys; the window only applies it.
    const TMemIniFile ini(fileName, MaxThemeFileSize);
    ExePath = GetPathStr(DataPath());
    IniPath = GetPathStr(QFileInfo(fileName).absolutePath());
    ThemeContext = TThemeReadContext{IniPath, ExePath, {}};
    for (int i = 0; i < CaptionCount; ++i)
        ThemeContext.CaptionSizes[i] = W.Captions[i]->size();
    Theme = ThemeDefaultsFor(Game);
    Theme.PicturesPath = PicturesPath;
    ReadTheme(ini, Theme, ThemeContext);

    ApplyGameSettings(Theme, Game);
    Look = Theme.Look;
    WindowLook = Theme.Window;
    PicturesPath = Theme.PicturesPath;
    W.LevelMI[Game.InitialLevel - 1]->setChecked(true);
    W.FigureGradientSE->setValue(Look.FigureGradient);
    // The visual style first: the boxes, the captions painted into the background and the
    // button pictures are made once, below, and a system colour in them must be the one the
    // window and the labels show, that of the theme's style.
    Applier.ApplyStyle(WindowLook.StyleName);
    Applier.ApplyWindow(WindowLook, Look);
    Applier.ApplyControls(Theme);
    Applier.ApplyTexts(Theme);
    Editor.Drag().SetControl(Applier.FirstControl());

    View.ComposeBackground(Theme, ThemeContext);
    Applier.HidePaintedCaptions(Theme);

    MakeThemePictures(Theme, Look, {PicturesPath, IniPath, ExePath}, {Game, View, Stats, Applier});
    PrepareScreen();

    if (fileName != LoadedFile && CorrectFile(fileName)) {
        LoadedFile = fileName;
        StoreTheme(fileName, W.ToolsMI->menuAction()->isVisible());
    }
    ApplyNoticeTheme();
    Game.NewGame();
}

void TMainForm::PrepareScreen() {
    // Without a background picture the window shows its colour, with the table on it.
    View.PrepareScreen(WindowLook.Color);
    // The see-through colour makes holes where the window shows it: in its background picture
    // when it has one.
    const TBitmap* picture = View.BackgroundPicture();
    Applier.ApplySeeThrough(WindowLook, Look, picture ? *picture : View.Screen());
    RefreshShownWindow(*this, WindowColor());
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
