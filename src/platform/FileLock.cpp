#include "platform/FileLock.h"

#include <QFile>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// A wait for the lock in the kernel, on a thread of its own so that the caller can give it
// up. The kernel wakes a waiter as soon as the holder lets go; asking again and again instead
// would let an instance that saves in a loop take the lock back each time before the other
// asks, for as long as it keeps saving.
struct TLockWait {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    bool Abandoned = false;
    bool Locked = false;
    int Fd = -1;
};

void WaitForLock(const std::shared_ptr<TLockWait>& wait) {
    int result;
    do
        result = ::flock(wait->Fd, LOCK_EX);
    while (result != 0 && errno == EINTR);
    const std::lock_guard<std::mutex> guard(wait->Mutex);
    if (wait->Abandoned) {
        ::close(wait->Fd); // the caller went on without it: let go at once
        return;
    }
    wait->Locked = result == 0;
    wait->Finished = true;
    wait->Done.notify_one();
}

} // namespace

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
    if (::flock(FFd, LOCK_EX | LOCK_NB) == 0) {
        FLocked = true;
        return;
    }
    if (errno != EWOULDBLOCK)
        return;

    auto wait = std::make_shared<TLockWait>();
    wait->Fd = FFd;
    std::thread waiter(WaitForLock, wait);
    std::unique_lock<std::mutex> guard(wait->Mutex);
    if (wait->Done.wait_for(guard, std::chrono::milliseconds(timeoutMs),
                            [&wait] { return wait->Finished; })) {
        guard.unlock();
        waiter.join();
        FLocked = wait->Locked;
        return;
    }
    // Given up: the waiting thread owns the descriptor now and closes it when the lock comes.
    wait->Abandoned = true;
    guard.unlock();
    waiter.detach();
    FFd = -1;
}

TFileLock::~TFileLock() {
    if (FFd >= 0)
        ::close(FFd); // lets go of the lock
}
