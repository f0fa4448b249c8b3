/*
 * Reads theme files one by one on a worker thread and queues the results for the window to
 * collect. Run fills the queue and Take empties it; they share FRead and FTaken under FLock.
 * FReady is called only when the queue goes from empty to filled, so the consumer has to keep
 * calling Take until Pending is false.
 */
#include "shell/themes/ThemeScan.h"

#include "shell/themes/ThumbnailCache.h"

#include <QFileInfo>

TThemeScan::TThemeScan(QStringList files, QString exePath, QString current,
                       std::function<void()> ready)
    : FFiles(std::move(files)), FExePath(std::move(exePath)), FCurrent(std::move(current)),
      FReady(std::move(ready)), FThread([this] { Run(); }) {}

TThemeScan::~TThemeScan() {
    FStop = true;
    FThread.join();
}

void TThemeScan::Run() {
    for (qsizetype i = 0; i < FFiles.size() && !FStop; ++i) {
        TScannedTheme scanned;
        scanned.Index = std::size_t(i);
        scanned.Entry = ReadThemeEntry(FFiles[i], FExePath);
        if (scanned.Entry.Readable && !FStop)
            scanned.Cached = CachedThumbnail(FFiles[i]);
        // A missing file has an empty canonical path; without the first test it would match an
        // empty FCurrent.
        scanned.Current =
            !FCurrent.isEmpty() && QFileInfo(FFiles[i]).canonicalFilePath() == FCurrent;
        bool wasEmpty;
        {
            const std::lock_guard lock(FLock);
            wasEmpty = FRead.empty();
            FRead.push_back(std::move(scanned));
        }
        // Runs after the lock is released, so FReady can call Take or Pending without a deadlock.
        if (wasEmpty && FReady)
            FReady();
    }
}

std::vector<TScannedTheme> TThemeScan::Take(std::size_t most) {
    std::vector<TScannedTheme> taken;
    const std::lock_guard lock(FLock);
    while (!FRead.empty() && taken.size() < most) {
        taken.push_back(std::move(FRead.front()));
        FRead.pop_front();
    }
    FTaken += taken.size();
    return taken;
}

bool TThemeScan::Pending() {
    const std::lock_guard lock(FLock);
    return !FRead.empty();
}

bool TThemeScan::Done() {
    const std::lock_guard lock(FLock);
    return FTaken >= std::size_t(FFiles.size());
}
