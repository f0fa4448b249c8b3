#include "platform/FileLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

QString TFileLock::LockFileName(const QString& fileName) {
    return fileName + QStringLiteral(".lock");
}

TFileLock::TFileLock(const QString& fileName, int timeoutMs) {
    if (fileName.isEmpty())
        return;
    const QByteArray path = QFile::encodeName(LockFileName(fileName));
    // Not through a link, and never blocking on a pipe someone put there; flock needs no write
    // access, so a lock file of another user still serves.
    constexpr int flags = O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    FFd = ::open(path.constData(), O_RDWR | flags, 0666);
    if (FFd < 0 && errno == EACCES)
        FFd = ::open(path.constData(), O_RDONLY | flags, 0666);
    struct stat st {};
    if (FFd < 0 || ::fstat(FFd, &st) != 0 || !S_ISREG(st.st_mode))
        return;
    // Holders keep the lock for one read and one write, a few milliseconds: ask often at first.
    const QDeadlineTimer deadline(timeoutMs);
    int pauseMs = 1;
    for (;;) {
        if (::flock(FFd, LOCK_EX | LOCK_NB) == 0) {
            FLocked = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || deadline.hasExpired())
            return;
        QThread::msleep(std::min<qint64>(pauseMs, std::max<qint64>(deadline.remainingTime(), 0)));
        pauseMs = std::min(pauseMs * 2, 5);
    }
}

TFileLock::~TFileLock() {
    if (FFd >= 0)
        ::close(FFd); // lets go of the lock
}
