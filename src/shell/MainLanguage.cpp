// Language files: captions and menu texts, remembered in the settings file.
#include "shell/MainUnit.h"

#include "platform/IniFile.h"
#include "shell/BootFile.h"

#include <QFileInfo>

void TMainForm::LoadLangFile(const QString& fileName) {
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile()) {
        const TMemIniFile ini(fileName);
        Applier.LoadCaptions(ini);
        Applier.LoadPM(ini);
    }
    if (fileName != LangFile) {
        LangFile = fileName;
        StoreLanguage(fileName);
    }
}
