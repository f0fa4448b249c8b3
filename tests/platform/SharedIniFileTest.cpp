// Files that running instances share: while one instance reads, changes and writes, another
// waits for it, so that no instance writes back an old reading over another's change.
#include "platform/SharedIniFile.h"
#include "platform/FileLock.h"
#include "platform/IniFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>
#include <utility>

namespace {

// The lock is the system's, held by an open file: a second holder (here in the same process,
// as another instance would) waits, and gets it as soon as the first lets go.
TEST(FileLock, ASecondHolderWaitsUntilTheFirstLetsGo) {
    QTemporaryDir dir;
    const QString shared = dir.filePath("boot.ini");
    auto first = std::make_unique<TFileLock>(shared);
    ASSERT_TRUE(first->Locked());
    EXPECT_TRUE(QFileInfo(TFileLock::LockFileName(shared)).isFile());
    EXPECT_FALSE(QFileInfo::exists(shared)); // the shared file itself is not made

    QElapsedTimer waited;
    waited.start();
    const TFileLock refused(shared, 200);
    EXPECT_FALSE(refused.Locked());
    EXPECT_GE(waited.elapsed(), 150);

    first.reset();
    const TFileLock second(shared, 200);
    EXPECT_TRUE(second.Locked());
}

// A lock file that is a link or a pipe is not used: the lock never creates or opens a file
// elsewhere, nor hangs on a pipe; the caller goes on without the lock.
TEST(FileLock, ALinkOrPipeInPlaceOfTheLockFileIsNotUsed) {
    QTemporaryDir dir;
    const QString linked = dir.filePath("a.ini");
    ASSERT_TRUE(QFile::link(dir.filePath("elsewhere"), TFileLock::LockFileName(linked)));
    EXPECT_FALSE(TFileLock(linked, 50).Locked());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("elsewhere")));

    const QString piped = dir.filePath("b.ini");
    ASSERT_EQ(::mkfifo(QFile::encodeName(TFileLock::LockFileName(piped)).constData(), 0600), 0);
    EXPECT_FALSE(TFileLock(piped, 50).Locked());
}

TEST(SharedIniFile, ReportsWhatHappened) {
    QTemporaryDir dir;
    const QString path = dir.filePath("boot.ini");
    const auto set = [](TMemIniFile& ini) {
        ini.WriteString("Boot", "Theme", "x");
        return true;
    };
    EXPECT_EQ(UpdateSharedIniFile(path, set), TSharedIniUpdate::Written);
    EXPECT_EQ(TMemIniFile(path).ReadString("Boot", "Theme", {}), "x");
    EXPECT_EQ(UpdateSharedIniFile(path, [](TMemIniFile&) { return false; }),
              TSharedIniUpdate::Unchanged);

    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    EXPECT_EQ(UpdateSharedIniFile(folder, set), TSharedIniUpdate::NotRead);
    EXPECT_EQ(UpdateSharedIniFile(dir.filePath("no/such/boot.ini"), set),
              TSharedIniUpdate::NotWritten);
}

// Two instances that each add 300 keys to the same file at the same time: without the lock,
// an instance that read the file before the other's write drops the other's newest keys.
TEST(SharedIniFile, TwoInstancesWritingAtOnceKeepEveryKey) {
    QTemporaryDir dir;
    const QString path = dir.filePath("shared.ini");
    const QString go = dir.filePath("go");
    constexpr int Count = 300;
    QProcess a, b;
    for (auto [process, tag] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
        process->start(STAKKATO_SETTINGS_WRITER,
                       {go, "key", path, QLatin1String(tag), QString::number(Count)});
        ASSERT_TRUE(process->waitForStarted());
    }
    QFile(go).open(QIODevice::WriteOnly);
    for (QProcess* process : {&a, &b}) {
        ASSERT_TRUE(process->waitForFinished(120000));
        EXPECT_EQ(process->exitCode(), 0) << process->readAllStandardError().toStdString();
    }
    const TMemIniFile ini(path);
    int missing = 0;
    for (const char* tag : {"A", "B"})
        for (int i = 0; i < Count; ++i)
            if (ini.ReadInteger("Keys", QLatin1String(tag) + QString::number(i), -1) != i)
                ++missing;
    EXPECT_EQ(missing, 0);
}

} // namespace
