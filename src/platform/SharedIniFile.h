#pragma once
// Read, change and write an INI file that several running instances of the program share (the
// settings file, the score table) under the file's lock (FileLock.h), from the read to the
// rename: a change another instance made meanwhile is read first and kept.
#include "platform/IniFile.h"

#include <QString>
#include <functional>

enum class TSharedIniUpdate {
    Written,
    Unchanged,  // the change found nothing to write
    NotRead,    // the file exists but could not be read: it was left alone
    NotWritten, // the write failed; the file is as it was
};

// `change` gets the file as it is now and returns whether there is anything to write. A file
// larger than maxFileSize counts as one that could not be read.
TSharedIniUpdate UpdateSharedIniFile(const QString& path,
                                     const std::function<bool(TMemIniFile&)>& change,
                                     qint64 maxFileSize = TMemIniFile::MaxFileSize);
