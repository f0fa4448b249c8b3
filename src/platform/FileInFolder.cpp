/*
 * Resolves both folder and name to canonical paths before comparing them as text, so links and
 * ".." are already gone when the prefix is tested.
 */
#include "platform/FileInFolder.h"

#include <QDir>
#include <QFileInfo>

QString FileInFolder(const QString& folder, const QString& name) {
    if (folder.isEmpty() || name.isEmpty() || QDir::isAbsolutePath(name))
        return {};
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return {};
    const QString path = QFileInfo(QDir(root).filePath(name)).canonicalFilePath();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return {};
    // The closing slash keeps /a/bc from passing as inside /a/b.
    const QString inside = root.endsWith(u'/') ? root : root + u'/';
    return path.startsWith(inside) ? path : QString();
}
