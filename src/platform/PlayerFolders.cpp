#include "platform/PlayerFolders.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace {

QString WithSlash(const QString& folder) {
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

} // namespace

QString PlayerDataFolder(const QString& name, bool createFolder) {
    // Asked every time: tests point XDG_DATA_HOME elsewhere while running.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (data.isEmpty() || QDir::isRelativePath(data))
        return {};
    const QString folder = WithSlash(WithSlash(data) + QStringLiteral("Stakkato/") + name);
    if (createFolder)
        QDir().mkpath(folder);
    return folder;
}

QString NewFreeFile(const QString& folder, const QString& base, const QString& extension) {
    if (folder.isEmpty() || base.isEmpty())
        return {};
    // Enough for any player; a folder that refuses every name must not hold the program.
    constexpr int MaxTries = 1000;
    for (int n = 1; n <= MaxTries; ++n) {
        const QString name = WithSlash(folder) + base +
                             (n == 1 ? QString() : u' ' + QString::number(n)) + u'.' + extension;
        QFile file(name);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return name;
        if (!file.exists())
            return {}; // not there and still not made: the folder cannot be written
    }
    return {};
}
