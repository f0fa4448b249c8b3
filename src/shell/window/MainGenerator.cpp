// Opening the background generator from the main window, and a theme made from its picture.
#include "bggenerator/BGGeneratorUnit.h"
#include "platform/IniFile.h"
#include "platform/PlayerFolders.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/UserThemes.h"
#include "shell/texts/ShellTexts.h"
#include "shell/themes/BackgroundTheme.h"
#include "shell/window/MainUnit.h"
#include "theme/PicturePaths.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>

namespace {

bool AskToSwitch(QWidget* owner, const QString& themeFile) {
    QMessageBox box(
        QMessageBox::Question, ShellText("MessageBoxes", "UseBackgroundTitle"),
        ShellText("MessageBoxes", "UseBackgroundAsk").arg(QFileInfo(themeFile).completeBaseName()),
        QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText); // the name comes from a file
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

} // namespace

void TMainForm::BGGeneratorMIClick() {
    BGGeneratorStart start;
    start.ClientWidth = width();
    start.ClientHeight = height();
    // Its duotone colours start as those of this window's picture area.
    const TAreaPaint& picture = Theme.Background.Picture;
    start.Duotone1 =
        RGB(picture.FinalGradientR[0], picture.FinalGradientG[0], picture.FinalGradientB[0]);
    start.Duotone2 =
        RGB(picture.FinalGradientR[1], picture.FinalGradientG[1], picture.FinalGradientB[1]);
    // The generator starts with the texture of the theme in use, values as the theme has
    // them (the generator's own rule clamps them at its first refresh).
    if (CorrectFile(LoadedFile)) {
        const TMemIniFile ini(LoadedFile, MaxThemeFileSize);
        const QString section = QStringLiteral("Pictures");
        const QString texture = ini.ReadString(section, QStringLiteral("Texture"), QString());
        start.TextureE = texture.isEmpty()
                             ? QString()
                             : QFileInfo(GetFullName(texture, PicturesPath, IniPath, ExePath))
                                   .absoluteFilePath();
        start.TransparencyE =
            QString::number(ini.ReadInteger(section, QStringLiteral("TextureTransparency"), 32));
        start.ReliefE =
            QString::number(ini.ReadInteger(section, QStringLiteral("TextureRelief"), 0));
    }
    start.UseAsBackground = [this](const QString& picture) { UseGeneratedBackground(picture); };
    ShowBGGenerator(start);
}

void TMainForm::UseGeneratedBackground(const QString& pictureFile) {
    const QString folder = UserThemeFolder(true);
    const QString file =
        NewFreeFile(folder, BackgroundThemeBase(LoadedFile), QStringLiteral("ini"));
    if (file.isEmpty()) {
        Applier.Notify(
            ShellText("MessageBoxes", "ThemeNotSaved").arg(QDir::toNativeSeparators(folder)));
        return;
    }
    if (!SaveIniFile(file,
                     [&](TThemeValues& v) { UseBackgroundPicture(v, pictureFile, IniPath); })) {
        QFile::remove(file); // the empty file that held the name
        return;
    }
    const bool yes = OfferSwitch ? OfferSwitch(file) : AskToSwitch(DialogOwner(*this), file);
    if (yes)
        Menus.OnTheme(file); // as the Theme menu switches
}
