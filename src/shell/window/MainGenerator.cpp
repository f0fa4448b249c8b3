// Opening the background generator from the main window.
#include "bggenerator/BGGeneratorUnit.h"
#include "platform/IniFile.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/window/MainUnit.h"
#include "theme/PicturePaths.h"
#include "theme/ThemeReader.h"

#include <QFileInfo>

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
    ShowBGGenerator(start);
}
