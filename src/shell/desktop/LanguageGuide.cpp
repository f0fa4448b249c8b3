#include "shell/desktop/LanguageGuide.h"

#include "platform/FileInFolder.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QFileInfo>

void TLanguageGuide::Read(const TMemIniFile& ini, const QString& fileName) {
    // The guide is a text file beside the language file. A name with a folder in it, or of
    // another kind, is not followed: F1 would let a language file open any file at all.
    ReadMe.clear();
    const QString readMe =
        ini.ReadString(QStringLiteral("Language"), QStringLiteral("ReadMe"), QString()).trimmed();
    const QFileInfo guide(QFileInfo(fileName).absoluteDir(), readMe);
    if (!readMe.isEmpty() && QFileInfo(readMe).fileName() == readMe && !readMe.startsWith(u'.') &&
        guide.suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0)
        ReadMe = guide.absoluteFilePath();
}

QString TLanguageGuide::File(const QString& exePath) const {
    // Resolved when it is opened, links followed: a link beside the language file that leads
    // out of its folder counts as no guide.
    const QFileInfo guide(ReadMe);
    const QString own =
        ReadMe.isEmpty() ? QString() : FileInFolder(guide.absolutePath(), guide.fileName());
    return !own.isEmpty() ? own : exePath + QStringLiteral("ReadMe.txt");
}
