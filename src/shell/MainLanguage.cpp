// Language files: captions and menu texts, remembered in the settings file.
#include "shell/MainUnit.h"

#include "platform/IniFile.h"
#include "shell/BootFile.h"
#include "theme/ThemeReader.h"

#include <QFile>
#include <QFileInfo>

void TMainForm::LoadLangFile(const QString& fileName) {
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile()) {
        const TMemIniFile ini(fileName, MaxThemeFileSize);
        ReadTheme(ini, Theme, ThemeContext, TThemeScope::Language);
        Applier.ApplyLanguageTexts(Theme);
        ApplyNoticeTheme();
    }
    // Remembered even when the file does not exist ("None" names no file on purpose); the
    // same name again leaves the settings file alone.
    if (fileName != LangFile) {
        LangFile = fileName;
        StoreLanguage(fileName);
    }
}

bool TMainForm::SaveLangFile(const QString& fileName) {
    // The rules ignore a failed write; a player who chose Save is told instead (without a
    // modal box). A file that is there but cannot be read whole is not rewritten from an
    // empty copy, which would lose its other keys.
    const QFileInfo info(fileName);
    QFile probe(fileName);
    const bool unreadable = info.exists() && (!info.isFile() || info.size() > MaxThemeFileSize ||
                                              !probe.open(QIODevice::ReadOnly));
    probe.close();
    if (!unreadable) {
        TMemIniFile ini(fileName, MaxThemeFileSize);
        Applier.SaveCaptions(ini);
        Applier.SavePM(ini);
        for (int i = 0; i < NoticeTextCount; ++i)
            ini.WriteString(QStringLiteral("Notices"), QString::fromLatin1(NoticeKeys[i]),
                            Theme.Notices[i]);
        if (ini.UpdateFile())
            return true;
    }
    if (Applier.Notify)
        Applier.Notify(QStringLiteral("The language file \"%1\" could not be written; it was left "
                                      "as it was.")
                           .arg(fileName));
    return false;
}
