#pragma once
// Zip archives made by the tests, with entries the program's own writer never makes: links,
// devices, names that climb out, sizes that lie.
#include <QByteArray>
#include <QString>
#include <sys/stat.h>
#include <utility>
#include <vector>

struct TZipEntry {
    TZipEntry(QString name, QByteArray data = {}, mode_t type = S_IFREG, QString link = {},
              bool hardLink = false)
        : Name(std::move(name)), Data(std::move(data)), Type(type), Link(std::move(link)),
          HardLink(hardLink) {}

    QString Name;
    QByteArray Data;
    mode_t Type = S_IFREG;
    QString Link;          // the target of a symbolic or hard link
    bool HardLink = false; // Link names the file this one is
};

// The entries as a zip archive (deflated, or stored); empty when libarchive refused one.
QByteArray MakeZip(const std::vector<TZipEntry>& entries, bool stored = false);

// Sets the Unix file type of the `index`th entry in the archive's central directory, for types
// no zip writer writes (devices, pipes).
bool SetZipEntryType(QByteArray& zip, int index, mode_t type);
