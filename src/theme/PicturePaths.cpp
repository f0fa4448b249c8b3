/*
 * Turns a theme's picture folder into a path by probing two base folders in turn.
 */
#include "theme/PicturePaths.h"

#include <QDir>

QString ResolvePicturesPath(const QString& value, const QString& iniPath, const QString& exePath) {
    if (value.isEmpty())
        return value;
    const QString folder = value.endsWith(u'/') ? value : value + u'/';
    if (QDir::isAbsolutePath(folder))
        return folder;
    // Both base paths are joined without a separator, so they must already end in "/".
    if (!iniPath.isEmpty() && QDir(iniPath + folder).exists())
        return iniPath + folder;
    if (!exePath.isEmpty() && QDir(exePath + folder).exists())
        return exePath + folder;
    return folder;
}
