#pragma once
// Where the tests of the shipped data find it: the data folder of the source tree.
#include <QDir>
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
