#include "shell/skin/SkinnedWindow.h"

#include "platform/SystemColors.h"

#include "game/Game.h"
#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "render/FormatValue.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/StartFiles.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "shell/skin/ThemePictures.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeValues.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>
#include <QSpinBox>
#include <QWidget>

TSkinnedWindow::TSkinnedWindow(const TSkinPieces& pieces, TSkinSeen seen) : P(pieces), Seen(seen) {}

void TSkinnedWindow::ApplyTheme(const TMemIniFile& ini, const QString& fileName) {
    // The theme is read once, through the one table of keys; the window only applies it.
    FContext = TThemeReadContext{
        GetPathStr(QFileInfo(fileName).absolutePath()), GetPathStr(DataPath()), {}};
    for (int i = 0; i < CaptionCount; ++i)
        FContext.CaptionSizes[i] = P.W.Captions[i]->size();
    P.Theme = ThemeDefaultsFor(P.Game);
    ReadTheme(ini, P.Theme, FContext);

    ApplyGameSettings(P.Theme, P.Game);
    P.Look = P.Theme.Look;
    P.W.LevelMI[P.Game.InitialLevel - 1]->setChecked(true);
    P.W.FigureGradientSE->setValue(P.Look.FigureGradient);
    UseStyle(P.Theme.Window.StyleName);
    P.Applier.ApplyWindow(P.Theme.Window, P.Look);
    P.Applier.ApplyControls(P.Theme);
    P.Applier.ApplyTexts(P.Theme);
    FFirstControl = P.Applier.FirstControl();

    P.View.ComposeBackground(P.Theme, FContext);
    P.Applier.HidePaintedCaptions(P.Theme);

    MakeThemePictures(P.Theme, P.Look, {P.Theme.PicturesPath, FContext.IniPath, FContext.ExePath},
                      {P.Game, P.View, P.Stats, P.Applier});
    PrepareScreen();
}

void TSkinnedWindow::ChooseStyle(const QString& name) {
    if (P.Applier.ApplyStyle(name))
        PrepareScreen();
}

void TSkinnedWindow::StepStyle(int step) {
    if (P.Applier.StepStyle(step))
        PrepareScreen();
}

void TSkinnedWindow::UseStyle(const QString& name) {
    if (Seen == TSkinSeen::OnScreen) {
        P.Applier.ApplyStyle(name);
        return;
    }
    // The style's colours for this window and its system colours only.
    StyleScope.reset();
    if (const std::optional<QPalette> palette = TStyleManager::StylePalette(name)) {
        P.Window.setPalette(*palette);
        StyleScope.emplace(*palette);
    }
}

void TSkinnedWindow::ApplyLanguage(const TMemIniFile& ini) {
    ReadTheme(ini, P.Theme, FContext, TThemeScope::Language);
    P.Applier.ApplyLanguageTexts(P.Theme);
    RepaintCaptions();
}

void TSkinnedWindow::RepaintCaptions() {
    // The theme painted some captions into pictures with the texts it had then: labels with a
    // shadow or contour into the background, buttons into their state pictures.
    if (P.View.RepaintCaptions(P.Theme.Texts)) {
        P.Stats.ForgetShown(); // the values drawn into the old background
        ShowStatistics();
        PrepareScreen(); // the see-through shape follows the new picture
    }
    P.Applier.RepaintButtons(P.Theme, P.View.BackgroundPicture());
}

void TSkinnedWindow::PrepareScreen() {
    // Without a background picture the window shows its colour, with the table on it.
    P.View.PrepareScreen(P.Theme.Window.Color);
    if (Seen == TSkinSeen::AsPicture)
        return;
    // The see-through colour makes holes where the window shows it: in its background picture
    // when it has one.
    const TBitmap* picture = P.View.BackgroundPicture();
    P.Applier.ApplySeeThrough(P.Theme.Window, P.Look, picture ? *picture : P.View.Screen());
    RefreshShownWindow(P.Window, ToQColor(P.Theme.Window.Color));
    P.Window.update();
}

void TSkinnedWindow::Paint(QPainter& painter, const QRect& dirty) const {
    P.View.Paint(painter, dirty);
    P.Stats.Paint(painter, dirty);
}

void TSkinnedWindow::ShowStatistics() {
    const TGame& g = P.Game;
    const int numbers[ValueCount] = {g.Score, g.Lines, g.Level, g.Life, g.HighScore};
    for (int i = 0; i < ValueCount; ++i)
        P.Stats.Show(i, FormatValue(P.Theme.Values[i].Format, numbers[i]),
                     P.View.BackgroundPicture());
}

QColor TSkinnedWindow::WindowColor() const {
    return ToQColor(P.Theme.Window.Color);
}
