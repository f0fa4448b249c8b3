// Reading the theme into the window: game settings, window, geometry, default layout, cell
// pictures, visual style; then the first game starts.
#include "shell/MainUnit.h"

#include "platform/IniFile.h"
#include "platform/StyleManager.h"
#include "platform/SystemColors.h"
#include "render/CellPictures.h"
#include "render/FieldDrawing.h"
#include "shell/BootFile.h"
#include "shell/ShellUtils.h"
#include "shell/StartFiles.h"
#include "theme/PicturePaths.h"
#include "theme/ThemeGame.h"

#include <QBitmap>
#include <QFileInfo>

void TMainForm::LoadIniFile(const QString& fileName) {
    TMemIniFile ini(fileName);
    ReadThemeGame(ini, Game, Look, WindowLook);
    LevelMI[Game.InitialLevel - 1]->setChecked(true);
    FigureGradientSE->setValue(Look.FigureGradient);
    ApplyWindowLook();

    ExePath = GetPathStr(DataPath());
    IniPath = GetPathStr(QFileInfo(fileName).absolutePath());
    PicturesPath = ResolvePicturesPath(
        ini.ReadString(QStringLiteral("Pictures"), QStringLiteral("PicturesPath"), PicturesPath),
        IniPath, ExePath);

    InitBM(FieldBM1, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(FieldBM2, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(NextBM1, Look.NextWidth, Look.NextHeight, Look);
    InitBM(NextBM2, Look.NextWidth, Look.NextHeight, Look);
    PlaceControls();
    LoadCaptions(ini);
    LoadPM(ini);
    PreparePlainBoxes(FieldBM1, NextBM1, Look);

    QStringList figureFiles, personFiles;
    auto pictureFile = [&](const QString& key) {
        const QString name = ini.ReadString(QStringLiteral("Pictures"), key, QString());
        return name.isEmpty() ? name : GetFullName(name, PicturesPath, IniPath, ExePath);
    };
    for (int k = 1; k <= 33; ++k)
        figureFiles << pictureFile(QStringLiteral("Figure%1").arg(k));
    for (int k = 1; k <= 3; ++k)
        personFiles << pictureFile(QStringLiteral("Person%1").arg(k));
    TCellPictures cells = LoadPictureA(figureFiles, personFiles, Game.Person, Game.Bombs, Look);
    PictureA = std::move(cells.PictureA);
    Game.LastColor = cells.LastColor;
    LastPerson = cells.LastPerson;

    TStyleManager::TrySetStyle(WindowLook.StyleName);
    MarkActiveStyle();
    PrepareScreen();

    if (fileName != LoadedFile && CorrectFile(fileName)) {
        LoadedFile = fileName;
        StoreTheme(fileName, ToolsMI->menuAction()->isVisible());
    }
    Game.NewGame();
}

void TMainForm::ApplyWindowLook() {
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::FramelessWindowHint, !WindowLook.Border);
    flags.setFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlags(flags);
    setFixedSize(Look.ClientWidthS, Look.ClientHeightS);
    ImageBG->setGeometry(0, 0, Look.ClientWidthS, Look.ClientHeightS);
}

void TMainForm::PlaceControls() {
    const auto buttons = DefaultButtonLayout(Look);
    for (int i = 0; i < ButtonCount; ++i)
        Buttons[i]->setGeometry(buttons[i]);
    const TLabelLayout labels =
        DefaultLabelLayout(Look, NextTL->size(), ScoreTL->size(), NameTL->size());
    for (int i = 0; i < CaptionCount; ++i)
        Captions[i]->move(labels.Captions[i]);
    for (int i = 0; i < ValueCount; ++i)
        Values[i]->move(labels.Values[i]);
}

void TMainForm::PrepareScreen() {
    // Without a background picture the window shows its colour, with the table on it.
    ScreenBM.Canvas().Brush.Color = ColorToRGB(WindowLook.Color);
    ScreenBM.SetSize(Look.ClientWidthS, Look.ClientHeightS);
    DrawTable(ScreenBM.Canvas(), false, Look);
    if (WindowLook.Transparent) {
        // Pixels of the see-through colour let the desktop show; the field and the next box
        // stay solid, their content changes all the time.
        QRegion shape(QBitmap::fromImage(ScreenBM.Image().createMaskFromColor(
            ToQColor(WindowLook.TransparentColor).rgb(), Qt::MaskOutColor)));
        shape += QRect(Look.FieldLeft, Look.FieldTop, Look.FieldWidth, Look.FieldHeight);
        shape += QRect(Look.NextLeft, Look.NextTop, Look.NextWidth, Look.NextHeight);
        setMask(shape);
    } else {
        clearMask();
    }
    update();
}
