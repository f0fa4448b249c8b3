#pragma once
// An advisory lock that several running instances take before they read, change and write a
// file they share (the settings file, the score table): while one holds it, the others wait,
// so none of them writes back an old reading over another's change.
//
// The lock is flock(2) on a file beside the shared one, "<name>.lock", which is made when
// missing and never removed (removing it would let two instances lock two different files).
// The system lets go of it when its holder ends, however it ends.
#include <QString>

class TFileLock {
public:
    // Waits up to `timeoutMs` for the lock on `fileName`. Without it (a holder that does not
    // let go, a folder where no lock file can be made), the object holds nothing: a caller
    // goes on unlocked rather than dropping its change.
    explicit TFileLock(const QString& fileName, int timeoutMs = 5000);
    ~TFileLock();
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    bool Locked() const { return FLocked; }
    // The lock file of `fileName`.
    static QString LockFileName(const QString& fileName);

private:
    int FFd = -1;
    bool FLocked = false;
};
