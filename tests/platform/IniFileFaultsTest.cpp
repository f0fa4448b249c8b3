// Faults from outside: a full disk, files that cannot be read.
#include "platform/IniFile.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QStringList Entries(const QTemporaryDir& dir) {
    return FolderEntries(dir.path());
}

// The text comes to exactly 8000 bytes: 10 for the mark and the header, then 25, 26 or 27 per line
// for numbers of one, two or three digits (250 + 2340 + 5400).
QByteArray ManyScores() {
    QByteArray text = "\xEF\xBB\xBF[Boot]\n";
    for (int i = 0; i < 300; ++i)
        text += "HighScore" + QByteArray::number(i) + "=1234567890123\n";
    return text;
}

TEST(IniFileFaults, AFailedWriteKeepsTheOldFileWholeAndReportsIt) {
    QTemporaryDir dir;
    const QByteArray old = ManyScores(); // several kilobytes, less than the write buffer
    const QString path = WriteFile(dir.filePath("boot.ini"), old);
    TMemIniFile ini(path);
    ini.WriteString("Boot", "HighScore1", "42");
    {
        // The limit has to end with this block, because the save after it must get all of the
        // roughly 8000 bytes through.
        const TFileSizeLimit full(1024);
        EXPECT_FALSE(ini.UpdateFile());
    }
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(Entries(dir), QStringList({"boot.ini"})); // no temporary file left either
    // With room again the same object writes.
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(TMemIniFile(path).ReadString("Boot", "HighScore1", {}), "42");
    // HighScore299 is the last line of the file, so finding it shows that the second save was not
    // cut short.
    EXPECT_EQ(TMemIniFile(path).ReadString("Boot", "HighScore299", {}), "1234567890123");
}

// A file that is there but could not be read must not be replaced by one holding only the
// new keys.
TEST(IniFileFaults, AFileThatCouldNotBeReadIsNeverWritten) {
    QTemporaryDir dir;
    struct Case {
        const char* label;
        std::function<QString()> make;
        std::function<bool(const QString&)> untouched;
    };
    const QString hugePath = dir.filePath("huge.ini");
    const QString lockedPath = dir.filePath("locked.ini");
    const QString pipePath = dir.filePath("pipe.ini");
    const QByteArray head = ManyScores();
    // Building the table touches no file: the loop calls make to create one and untouched to
    // inspect it after the refused save. The lambdas refer to the local paths and head, which must
    // outlive the table.
    const Case cases[] = {
        {"larger than the limit",
         [&] {
             QFile f(hugePath);
             EXPECT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(head);
             EXPECT_TRUE(f.resize(TMemIniFile::MaxFileSize + 1));
             return hugePath;
         },
         [&](const QString& p) {
             return QFileInfo(p).size() == TMemIniFile::MaxFileSize + 1 &&
                    ReadAll(p).startsWith(head);
         }},
        {"no read permission",
         [&] {
             WriteFile(lockedPath, head);
             // Mode 0200 still allows writing, so it is the failed read that has to stop the save.
             chmod(lockedPath.toLocal8Bit().constData(), 0200);
             return lockedPath;
         },
         [&](const QString& p) {
             // Read permission must come back first, or ReadAll could not fetch the bytes to
             // compare.
             chmod(p.toLocal8Bit().constData(), 0600);
             return ReadAll(p) == head;
         }},
        {"a named pipe",
         [&] {
             EXPECT_EQ(mkfifo(pipePath.toLocal8Bit().constData(), 0600), 0);
             return pipePath;
         },
         [&](const QString& p) {
             struct stat st {};
             // Asking stat avoids opening the pipe, which would block until a writer appeared. A
             // save that put a regular file in its place would fail S_ISFIFO.
             return stat(p.toLocal8Bit().constData(), &st) == 0 && S_ISFIFO(st.st_mode);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QString path = c.make();
        TMemIniFile ini(path);
        // Permission bits do not bind root. The case is skipped only if the read really succeeded.
        if (QString(c.label) == "no read permission" && !ini.ReadFailed() && geteuid() == 0) {
            c.untouched(path); // the super-user reads anything: nothing to show here
            continue;
        }
        EXPECT_TRUE(ini.ReadFailed());
        ini.WriteString("Boot", "HighScore1", "42");
        EXPECT_FALSE(ini.UpdateFile());
        EXPECT_TRUE(c.untouched(path));
    }
    // A missing file is no failure: it is created.
    TMemIniFile fresh(dir.filePath("new.ini"));
    EXPECT_FALSE(fresh.ReadFailed());
    fresh.WriteString("Boot", "Theme", "x");
    EXPECT_TRUE(fresh.UpdateFile());
    EXPECT_FALSE(TMemIniFile(dir.filePath("new.ini")).ReadFailed());
}

} // namespace
