#include "platform/FileReplace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

constexpr QLatin1StringView TemporaryMark(".stakkato-save-");
constexpr int TailSize = 6;
// A temporary this young may belong to a save that another instance is making right now.
constexpr qint64 StaleAfterSeconds = 60;
constexpr int MaxLinkDepth = 40;

QString Why(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

bool IsTailCharacter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

QString RandomTail() {
    static constexpr char Alphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString tail;
    for (int i = 0; i < TailSize; ++i)
        tail += QLatin1Char(Alphabet[QRandomGenerator::global()->bounded(62)]);
    return tail;
}

// Closes a descriptor when it goes out of scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd) : FFd(fd) {}
    ~TDescriptor() { Close(); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int Get() const { return FFd; }
    bool Valid() const { return FFd >= 0; }
    // The result of close(2): a write that the kernel held back may fail only here.
    int Close() {
        const int fd = FFd;
        FFd = -1;
        return fd >= 0 ? ::close(fd) : 0;
    }

private:
    int FFd;
};

// The file a save replaces: the end of a chain of symbolic links, so that a settings file kept
// elsewhere and linked into place stays linked.
bool ResolveLinks(const QString& path, QString& target) {
    target = path;
    for (int depth = 0; depth < MaxLinkDepth; ++depth) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return true;
        target = info.symLinkTarget();
    }
    return false;
}

// Removes temporaries of earlier saves of `fileName` that were killed before the rename: only
// names of exactly our pattern, regular files of this user, a minute old or older.
void RemoveStaleTemporaries(int folder, const QString& folderPath, const QString& fileName) {
    const QString pattern = FileReplaceDetail::TemporaryName(fileName, QString(TailSize, u'x'));
    const QStringView prefix = QStringView(pattern).chopped(TailSize);
    const QStringList names =
        QDir(folderPath).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    const qint64 stale = QDateTime::currentSecsSinceEpoch() - StaleAfterSeconds;
    for (const QString& name : names) {
        if (name.size() != pattern.size() || !name.startsWith(prefix))
            continue;
        const QStringView tail = QStringView(name).last(TailSize);
        if (!std::all_of(tail.begin(), tail.end(), IsTailCharacter))
            continue;
        const QByteArray native = QFile::encodeName(name);
        struct stat st {};
        if (::fstatat(folder, native.constData(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_mtime <= stale)
            ::unlinkat(folder, native.constData(), 0);
    }
}

bool WriteAll(int fd, QByteArrayView bytes) {
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t done =
            FileReplaceDetail::Calls().Write(fd, data, size_t(std::min<qsizetype>(left, 1 << 20)));
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0) {
            if (done == 0)
                errno = EIO;
            return false;
        }
        data += done;
        left -= done;
    }
    return true;
}

} // namespace

QString FileReplaceDetail::TemporaryName(const QString& fileName, const QString& tail) {
    QString base = fileName;
    const auto whole = [&] { return QLatin1Char('.') + base + TemporaryMark + tail; };
    while (!base.isEmpty() && QFile::encodeName(whole()).size() > NAME_MAX) {
        base.chop(1);
        if (!base.isEmpty() && base.back().isHighSurrogate())
            base.chop(1); // never half a character
    }
    return whole();
}

FileReplaceDetail::TCalls FileReplaceDetail::DefaultCalls() {
    return TCalls{::write, ::fsync, ::renameat};
}

FileReplaceDetail::TCalls& FileReplaceDetail::Calls() {
    static TCalls calls = DefaultCalls();
    return calls;
}

bool ReplaceFileContents(const QString& path, QByteArrayView bytes, QString* reason) {
    const auto fail = [&](const QString& why) {
        if (reason)
            *reason = why;
        return false;
    };
    if (path.isEmpty())
        return fail(Why(ENOENT));
    QString target;
    if (!ResolveLinks(path, target))
        return fail(Why(ELOOP));
    const QFileInfo info(target);
    const QString folderPath = info.absolutePath();
    const QString fileName = info.fileName();
    const QByteArray nativeTarget = QFile::encodeName(info.absoluteFilePath());

    struct stat old {};
    const bool exists = ::lstat(nativeTarget.constData(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fail(Why(errno));
    // Renaming over a device or a pipe would put a file where the system expects the node.
    if (exists && !S_ISREG(old.st_mode))
        return fail(QStringLiteral("it is not a regular file"));
    if (exists && ::access(nativeTarget.constData(), W_OK) != 0)
        return fail(Why(errno)); // a write-protected file stays as it is

    const TDescriptor folder(
        ::open(QFile::encodeName(folderPath).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.Valid())
        return fail(Why(errno));
    RemoveStaleTemporaries(folder.Get(), folderPath, fileName);

    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 64; ++attempt) {
        temporary = QFile::encodeName(FileReplaceDetail::TemporaryName(fileName, RandomTail()));
        // A new file gets the mode the user's umask gives; a replaced one keeps its own.
        fd = ::openat(folder.Get(), temporary.constData(),
                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST)
            return fail(Why(errno));
    }
    if (fd < 0)
        return fail(Why(EEXIST));
    TDescriptor file(fd);
    const auto discard = [&](int error) {
        file.Close();
        ::unlinkat(folder.Get(), temporary.constData(), 0);
        return fail(Why(error));
    };
    if (exists && ::fchmod(file.Get(), old.st_mode & 07777) != 0)
        return discard(errno);
    // The data must be on the disk before the rename: otherwise a crash right after it can
    // leave an empty file under the name.
    if (!WriteAll(file.Get(), bytes) || FileReplaceDetail::Calls().Fsync(file.Get()) != 0)
        return discard(errno);
    if (file.Close() != 0) {
        const int error = errno;
        ::unlinkat(folder.Get(), temporary.constData(), 0);
        return fail(Why(error));
    }
    if (FileReplaceDetail::Calls().RenameAt(folder.Get(), temporary.constData(), folder.Get(),
                                            QFile::encodeName(fileName).constData()) != 0) {
        const int error = errno;
        ::unlinkat(folder.Get(), temporary.constData(), 0);
        return fail(Why(error));
    }
    // The rename itself is an entry of the folder. A failure here cannot be undone any more:
    // the new contents are in place and the file system keeps the rename in its own time.
    FileReplaceDetail::Calls().Fsync(folder.Get());
    return true;
}
