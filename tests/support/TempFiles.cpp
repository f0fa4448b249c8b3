/*
 * Writes test files into a temporary folder and points the three XDG base folder variables into
 * such a folder while an object lives. The constructor saves each value before overwriting it and
 * the destructor puts it back, so nested objects must end in reverse order.
 */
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
    : Saved(qgetenv("XDG_CONFIG_HOME")), WasSet(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      SavedData(qgetenv("XDG_DATA_HOME")), DataWasSet(qEnvironmentVariableIsSet("XDG_DATA_HOME")),
      SavedCache(qgetenv("XDG_CACHE_HOME")),
      CacheWasSet(qEnvironmentVariableIsSet("XDG_CACHE_HOME")) {
    qputenv("XDG_CONFIG_HOME", Home.Path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", UserDataPath().toLocal8Bit());
    qputenv("XDG_CACHE_HOME", CachePath().toLocal8Bit());
}

TRedirectedSettings::~TRedirectedSettings() {
    // An unset variable also reads as an empty array, so the separate flag decides between
    // restoring the value and removing the variable.
    if (WasSet)
        qputenv("XDG_CONFIG_HOME", Saved);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (DataWasSet)
        qputenv("XDG_DATA_HOME", SavedData);
    else
        qunsetenv("XDG_DATA_HOME");
    if (CacheWasSet)
        qputenv("XDG_CACHE_HOME", SavedCache);
    else
        qunsetenv("XDG_CACHE_HOME");
}
