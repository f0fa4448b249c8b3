/*
 * Turns names written in a theme into paths by joining strings and checking the disk, and hands
 * back the text as given when nothing matches.
 */
#include "render/PictureNames.h"

#include <QDir>
#include <QFileInfo>

QString GetFullName(const QString& name, const QString& picturesPath, const QString& iniPath,
                    const QString& exePath) {
    if (name.isEmpty())
        return name;
    for (const QString& folder : {picturesPath, iniPath, exePath}) {
        // An empty folder would leave the bare name, which QFileInfo would look up in the working
        // folder.
        if (folder.isEmpty())
            continue;
        const QString candidate = folder + name;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return name;
}

QString GetFullFolder(const QString& folder, const QString& iniPath, const QString& exePath) {
    if (folder.isEmpty() || QDir::isAbsolutePath(folder))
        return folder;
    for (const QString& base : {iniPath, exePath}) {
        if (!base.isEmpty() && QFileInfo(base + folder).isDir())
            return base + folder;
    }
    return folder;
}
