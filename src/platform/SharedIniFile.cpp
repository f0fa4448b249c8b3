/*
 * Runs a caller's change between a fresh read and the write back.
 */
#include "platform/SharedIniFile.h"

#include "platform/FileLock.h"
#include "platform/IniFile.h"

TSharedIniUpdate UpdateSharedIniFile(const QString& path,
                                     const std::function<bool(TMemIniFile&)>& change,
                                     qint64 maxFileSize) {
    // Must precede the read: locking later could write back values another instance has since
    // replaced.
    const TFileLock lock(path);
    TMemIniFile ini(path, maxFileSize);
    if (ini.ReadFailed())
        return TSharedIniUpdate::NotRead;
    if (!change(ini))
        return TSharedIniUpdate::Unchanged;
    return ini.UpdateFile() ? TSharedIniUpdate::Written : TSharedIniUpdate::NotWritten;
}
