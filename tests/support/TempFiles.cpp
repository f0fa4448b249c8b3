#include "support/TempFiles.h"

#include <QFile>

TTempFolder::TTempFolder() = default;

QString TTempFolder::Write(const QString& name, const QByteArray& bytes) const {
    const QString path = FilePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

TRedirectedSettings::TRedirectedSettings()
    : Saved(qgetenv("XDG_CONFIG_HOME")), WasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", Home.Path().toLocal8Bit());
}

TRedirectedSettings::~TRedirectedSettings() {
    if (WasSet)
        qputenv("XDG_CONFIG_HOME", Saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
}
