// Language files: captions, menu texts and every other text of the program, Qt's dialogs in
// the same language and the language's own guide; remembered in the settings file.
#include "shell/window/MainUnit.h"

#include "platform/IniFile.h"
#include "platform/QtTranslations.h"
#include "platform/TextTable.h"
#include "shell/settings/BootFile.h"
#include "shell/texts/ShellTexts.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void TMainForm::LoadLangFile(const QString& fileName) {
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile()) {
        const TMemIniFile ini(fileName, MaxThemeFileSize);
        Skin.ApplyLanguage(ini);
        ApplyPlayTheme();
        TTexts::Current().Load(ini, NewTextTables()); // open windows follow
        UseQtTranslations(
            ini.ReadString(QStringLiteral("Language"), QStringLiteral("Locale"), QString())
                .trimmed());
        Guide.Read(ini, fileName);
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
        TTexts::Current().Save(ini, NewTextTables());
        // The locale goes with the texts; a guide is named by hand, beside its file.
        if (!QtTranslationsLocale().isEmpty())
            ini.WriteString(QStringLiteral("Language"), QStringLiteral("Locale"),
                            QtTranslationsLocale());
        if (ini.UpdateFile())
            return true;
    }
    if (Applier.Notify)
        Applier.Notify(ShellText("MessageBoxes", "LanguageNotWritten").arg(fileName));
    return false;
}
