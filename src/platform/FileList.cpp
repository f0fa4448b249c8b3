#include "platform/FileList.h"

#include <QDir>

bool GetFiles(const QString& folder, QStringList& list, const QString& extension, int maxCount) {
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    // Name filters match without regard to case, as the file systems the themes come from do.
    const QStringList names =
        dir.entryList({QStringLiteral("*.") + extension}, QDir::Files | QDir::Hidden,
                      QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        if (list.size() >= maxCount)
            break;
        list.append(name);
    }
    return !list.isEmpty();
}
