#pragma once
// Replacing a file's contents in one step: the bytes go to a temporary file beside the target,
// reach the disk, and the temporary is renamed over the target; then the folder reaches the
// disk, so the new name survives a power cut too. A failure leaves the old file as it was.
//
// The target is the end of a chain of symbolic links (the links stay). Only a regular file is
// replaced: a device, a pipe or a folder under the name is refused, and so is a file that may
// not be written. A temporary that a killed save left behind is removed by a later save of the
// same file once it is a minute old; nothing else in the folder is ever removed.
#include <QByteArrayView>
#include <QString>
#include <sys/types.h>

// Writes `bytes` as the new contents of `path`. On failure returns false and, when `reason` is
// given, why, in words for the user ("No space left on device", "Permission denied", ...).
bool ReplaceFileContents(const QString& path, QByteArrayView bytes, QString* reason = nullptr);

namespace FileReplaceDetail {
// The name of a temporary of a save of the file named `fileName`, with the six letters or
// digits `tail`: "." + the name + ".stakkato-save-" + tail (the name shortened when the whole
// would be too long for the file system).
QString TemporaryName(const QString& fileName, const QString& tail);

// The system calls through which a save writes and commits. Tests replace them to watch the
// order of the steps or to fail one (a full disk) and put the defaults back afterwards.
struct TCalls {
    ssize_t (*Write)(int fd, const void* data, size_t size);
    int (*Fsync)(int fd);
    int (*RenameAt)(int fromFolder, const char* from, int toFolder, const char* to);
};
TCalls DefaultCalls();
TCalls& Calls();
} // namespace FileReplaceDetail
