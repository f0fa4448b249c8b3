#include "shell/settings/UserThemes.h"

#include "shell/desktop/ShellUtils.h"

#include <QDir>
#include <QStandardPaths>

QString UserThemeFolder(bool createFolder) {
    // Asked every time: tests point XDG_DATA_HOME elsewhere while running.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data))
        return {};
    const QString folder = GetPathStr(GetPathStr(data) + QStringLiteral("Stakkato/Themes"));
    if (createFolder)
        QDir().mkpath(folder);
    return folder;
}
