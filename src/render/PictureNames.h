#pragma once
// Where the picture files named in a theme are found.
#include <QString>
#include <QStringList>

// The first of picturesPath + name, iniPath + name, exePath + name that names an existing
// file; the name unchanged when none does. The three folders end in "/" (or are empty).
QString GetFullName(const QString& name, const QString& picturesPath, const QString& iniPath,
                    const QString& exePath);

// A folder named in a theme: a relative one is looked up beside the theme, then in the
// program's folder, so that it does not depend on the working folder; unchanged when it is
// absolute or found in neither.
QString GetFullFolder(const QString& folder, const QString& iniPath, const QString& exePath);

// The three folders a picture name is looked up in, in that order.
struct TPictureFolders {
    QString Pictures, Theme, Program;

    QString FullName(const QString& name) const {
        return GetFullName(name, Pictures, Theme, Program);
    }
    // Each of a list of names found; an empty name (no picture) stays empty.
    template <typename Names> QStringList FullNames(const Names& names) const {
        QStringList files;
        for (const QString& name : names)
            files << (name.isEmpty() ? name : FullName(name));
        return files;
    }
    QString FullFolder(const QString& folder) const {
        return GetFullFolder(folder, Theme, Program);
    }
};
