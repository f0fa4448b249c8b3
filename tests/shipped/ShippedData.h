#pragma once
// Where the tests of the shipped data find it: the data folder of the source tree.
#include "theme/ThemeKeys.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

inline QString ShippedData(const QString& name = QString()) {
    return QStringLiteral(STAKKATO_DATA_DIR) + name;
}

// The ".ini" files of a folder of the data, with their full paths, sorted.
inline QStringList ShippedIniFiles(const QString& folder) {
    const QDir dir(ShippedData(folder));
    QStringList files;
    for (const QString& name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name))
        files << dir.filePath(name);
    return files;
}

// The shipped themes relative to the data folder: the default theme, then every size folder and
// the themes folder, so that a new theme is covered as soon as it is shipped.
inline QStringList ShippedThemeNames() {
    QStringList names{QStringLiteral("stakkato.ini")};
    for (const char* folder : {"16", "24", "32", "40", "48", "56", "64", "Themes"})
        for (const QString& file : ShippedIniFiles(QString::fromLatin1(folder)))
            names << QString::fromLatin1(folder) + QLatin1Char('/') + QFileInfo(file).fileName();
    return names;
}

// The same themes with their full paths.
inline QStringList ShippedThemeFiles() {
    QStringList files;
    for (const QString& name : ShippedThemeNames())
        files << ShippedData(name);
    return files;
}

// A shipped theme is read as the installed program reads it: its pictures beside it, then in
// the data folder.
inline TThemeReadContext ShippedThemeContext(const QString& file) {
    TThemeReadContext context;
    context.IniPath = QFileInfo(file).absolutePath() + QLatin1Char('/');
    context.ExePath = ShippedData();
    return context;
}
