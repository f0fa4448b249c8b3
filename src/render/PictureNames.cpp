#include "render/PictureNames.h"

#include <QFileInfo>

QString GetFullName(const QString& name, const QString& picturesPath, const QString& iniPath,
                    const QString& exePath) {
    if (name.isEmpty())
        return name;
    for (const QString& folder : {picturesPath, iniPath, exePath}) {
        if (folder.isEmpty())
            continue;
        const QString candidate = folder + name;
        if (QFileInfo(candidate).isFile())
            return candidate;
    }
    return name;
}
