#include "theme/MenuFiles.h"

#include <QAction>
#include <QDirIterator>
#include <QFileInfo>
#include <QMenu>

bool GetIniFiles(const QString& folder, QStringList& list, int max) {
    list.clear();
    if (folder.isEmpty())
        return false;
    // QDir::Files leaves out folders, also those whose name ends in ".ini". The extension must
    // be ".ini" exactly: the menus add it back to the name to open the file.
    QDirIterator it(folder, {QStringLiteral("*.ini")},
                    QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    while (list.size() < max && it.hasNext())
        list << it.nextFileInfo().completeBaseName();
    list.sort(Qt::CaseInsensitive);
    return !list.isEmpty();
}

QMenu* AddMIABC(QMenu*& group, QAction* item, QMenu* parent, QChar letter, int count,
                int threshold) {
    if (count <= threshold) {
        parent->addAction(item);
        return parent;
    }
    if (group == nullptr || !group->menuAction()->statusTip().startsWith(letter)) {
        group = parent->addMenu(QString(letter));
        group->menuAction()->setStatusTip(QString(letter));
    }
    group->addAction(item);
    return group;
}
