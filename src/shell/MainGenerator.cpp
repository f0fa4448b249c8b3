// Opening the background generator from the main window.
#include "bggenerator/BGGeneratorUnit.h"
#include "platform/IniFile.h"
#include "shell/MainUnit.h"
#include "shell/ShellUtils.h"
#include "theme/PicturePaths.h"

#include <QFileInfo>

void TMainForm::BGGeneratorMIClick() {
    BGGeneratorStart start;
    start.ClientWidth = width();
    start.ClientHeight = height();
    // The generator starts with the texture of the theme in use, values as the theme has
    // them (the generator's own rule clamps them at its first refresh).
    if (CorrectFile(LoadedFile)) {
        const TMemIniFile ini(LoadedFile);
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
