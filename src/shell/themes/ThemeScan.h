#pragma once
// The Themes window's reading of its theme files, away from the window thread: each file's
// entry (name, cell size, game type) and, for a readable theme, its cached thumbnail, one file
// after another on a thread of its own. The window takes what is ready in portions, so that a
// thousand files never reach it in one turn of its event loop. Stopping waits for the file at
// hand at most; nothing is read after it.
#include "shell/themes/ThemeChooser.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// One file as read.
struct TScannedTheme {
    std::size_t Index = 0; // in the list given
    TThemeEntry Entry;
    QImage Cached;        // the up-to-date thumbnail from the cache; null: none
    bool Current = false; // the file is the one given as current (after links are followed)
};

class TThemeScan {
public:
    // Starts reading `files`. `ready` runs on the reading thread whenever a file was read while
    // nothing waited: the window then takes what is ready. `exePath` is the program's data
    // folder, `current` the canonical path of the theme in use (empty: none).
    TThemeScan(QStringList files, QString exePath, QString current, std::function<void()> ready);
    ~TThemeScan(); // stops and waits
    TThemeScan(const TThemeScan&) = delete;
    TThemeScan& operator=(const TThemeScan&) = delete;

    // Up to `most` files read so far, in their order.
    std::vector<TScannedTheme> Take(std::size_t most);
    // Whether files read wait to be taken.
    bool Pending();
    // Whether every file was read and taken.
    bool Done();

private:
    void Run();

    const QStringList FFiles;
    const QString FExePath, FCurrent;
    const std::function<void()> FReady;
    std::atomic<bool> FStop{false};
    std::mutex FLock;
    std::deque<TScannedTheme> FRead; // guarded by FLock
    std::size_t FTaken = 0;          // guarded by FLock
    std::thread FThread;             // last: starts once the rest is in place
};
