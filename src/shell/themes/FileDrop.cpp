#include "shell/themes/FileDrop.h"

#include "shell/desktop/ShellUtils.h"

#include <QMimeData>
#include <QUrl>
#include <algorithm>

QStringList GetFileNames(const QMimeData* data) {
    QStringList names;
    if (!data || !data->hasUrls())
        return names;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            names << url.toLocalFile();
    return names;
}

bool DropAllowed(const QStringList& names) {
    return std::any_of(names.begin(), names.end(), [](const QString& n) { return CorrectFile(n); });
}
