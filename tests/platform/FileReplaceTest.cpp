// Replacing files: only regular files are replaced (also behind links), the steps reach the
// disk in the order that survives a crash, the reason of a failure is named, and of the files
// beside the target only the program's own forgotten temporaries are ever removed.
#include "platform/FileReplace.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include "platform/PictureSave.h"
#include "support/FileHelpers.h"
#include "support/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

using FileReplaceDetail::TCalls;

bool IsFifo(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
}

QString Message(int error) {
    return QString::fromStdString(std::generic_category().message(error));
}

// Sets the system calls of a save for one test and puts the real ones back afterwards.
class TCallsOverride {
public:
    explicit TCallsOverride(const TCalls& calls) { FileReplaceDetail::Calls() = calls; }
    ~TCallsOverride() { FileReplaceDetail::Calls() = FileReplaceDetail::DefaultCalls(); }
};

// The steps of the saves seen through the system calls, in order.
QStringList& Steps() {
    static QStringList steps;
    return steps;
}

TCalls Recording() {
    TCalls calls = FileReplaceDetail::DefaultCalls();
    calls.Write = [](int fd, const void* data, size_t size) {
        if (Steps().isEmpty() || Steps().last() != "write")
            Steps() << "write";
        return ::write(fd, data, size);
    };
    calls.Fsync = [](int fd) {
        struct stat st {};
        ::fstat(fd, &st);
        Steps() << (S_ISDIR(st.st_mode) ? "sync folder" : "sync file");
        return ::fsync(fd);
    };
    calls.RenameAt = [](int from, const char* a, int to, const char* b) {
        Steps() << "rename";
        return ::renameat(from, a, to, b);
    };
    return calls;
}

TBitmap SmallPicture() {
    TBitmap bitmap(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            bitmap.SetPixel(x, y, RGB(x * 16, y * 16, 99));
    return bitmap;
}

// A save is on the disk when it returns: the data before the rename (or a crash could leave
// an empty file under the name), the folder after it (or the rename itself could be lost).
TEST(FileReplace, DataReachesTheDiskBeforeTheRenameAndTheFolderAfterIt) {
    QTemporaryDir dir;
    const std::string expected = "write, sync file, rename, sync folder";
    const TCallsOverride calls(Recording());

    Steps().clear();
    TMemIniFile ini(WriteFile(dir.filePath("boot.ini"), "[Boot]\nTheme=old\n"));
    ini.WriteString("Boot", "Theme", "new");
    ASSERT_TRUE(ini.UpdateFile());
    EXPECT_EQ(Steps().join(", ").toStdString(), expected) << "settings file";

    Steps().clear();
    ASSERT_TRUE(SavePicture(SmallPicture(), dir.filePath("bg.png"), TPictureFormat::Png));
    EXPECT_EQ(Steps().join(", ").toStdString(), expected) << "picture";
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"bg.png", "boot.ini"}));
}

// A device or a pipe under the name, or behind a link, is the system's: replacing it by a
// file breaks whatever reads it. It is refused and left as it was, and the user hears why.
TEST(FileReplace, TargetsThatAreNoRegularFilesAreRefused) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe.png");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString linkToFifo = dir.filePath("link.png");
    ASSERT_TRUE(QFile::link(fifo, linkToFifo));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    const QString linkToFolder = dir.filePath("folder-link.png");
    ASSERT_TRUE(QFile::link(dir.filePath("folder.png"), linkToFolder));
    const QStringList before = FolderEntries(dir.path());

    for (const QString& target : {fifo, linkToFifo, dir.filePath("folder.png"), linkToFolder}) {
        SCOPED_TRACE(target.toStdString());
        QString reason;
        EXPECT_FALSE(ReplaceFileContents(target, "data", &reason));
        EXPECT_EQ(reason.toStdString(), "it is not a regular file");
        QString error;
        EXPECT_FALSE(SavePicture(SmallPicture(), target, TPictureFormat::Png, &error));
        EXPECT_EQ(error.toStdString(),
                  "Could not write " + target.toStdString() + ": it is not a regular file");
    }
    EXPECT_TRUE(IsFifo(fifo));
    EXPECT_EQ(QFileInfo(linkToFifo).symLinkTarget(), fifo);
    EXPECT_EQ(FolderEntries(dir.path()), before); // nothing replaced, nothing left behind
}

// A file kept elsewhere and linked into place (a settings file in a dotfiles folder) gets
// the new contents, and the link stays a link.
TEST(FileReplace, ALinkedFileIsReplacedAndTheLinkKept) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("kept"));
    const QString real = WriteFile(dir.filePath("kept/boot.ini"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(real).constData(), 0640), 0);
    const QString link = dir.filePath("boot.ini");
    ASSERT_TRUE(QFile::link(real, link));
    ASSERT_TRUE(ReplaceFileContents(link, "new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(ReadAll(real), "new");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(real).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u); // its mode stays
    EXPECT_EQ(FolderEntries(dir.filePath("kept")), QStringList({"boot.ini"}));
}

// "Unknown error" leaves the user guessing; the system's own reason says what to do.
TEST(FileReplace, AFailedPictureSaveNamesTheReason) {
    QTemporaryDir dir;
    const QString old = WriteFile(dir.filePath("bg.bmp"), "old picture");
    const TBitmap big(200, 200); // 120 KB as a BMP
    {
        const TFileSizeLimit limit(4096);
        QString error;
        EXPECT_FALSE(SavePicture(big, old, TPictureFormat::Bmp, &error));
        EXPECT_EQ(error.toStdString(),
                  QStringLiteral("Could not write %1: %2").arg(old, Message(EFBIG)).toStdString());
    }
    {
        TCalls full = FileReplaceDetail::DefaultCalls();
        full.Write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        const TCallsOverride calls(full);
        for (const TPictureFormat format :
             {TPictureFormat::Png, TPictureFormat::Jpeg, TPictureFormat::Gif}) {
            QString error;
            EXPECT_FALSE(SavePicture(SmallPicture(), old, format, &error));
            EXPECT_EQ(
                error.toStdString(),
                QStringLiteral("Could not write %1: %2").arg(old, Message(ENOSPC)).toStdString());
        }
    }
    EXPECT_EQ(ReadAll(old), "old picture");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({"bg.bmp"}));
}

// Killed between writing and renaming, a save leaves its temporary behind; a later save of the
// same file removes it. Everything else stays, however much it looks like a temporary: a
// user's "boot.ini.orig01" or "Mine.ini.backup" is the user's.
TEST(FileReplace, OnlyTheProgramsOwnForgottenTemporariesAreRemoved) {
    QTemporaryDir dir;
    const QDateTime old = QDateTime::currentDateTimeUtc().addSecs(-120);
    const QString ours = FileReplaceDetail::TemporaryName("boot.ini", "a1B2c3");
    ASSERT_EQ(ours, ".boot.ini.stakkato-save-a1B2c3");
    enum TKind { File, Folder, Link, OtherOwner };
    struct Case {
        QString name;
        TKind kind;
        bool aged;
        bool removed;
    } cases[] = {
        {ours, File, true, true},
        {FileReplaceDetail::TemporaryName("boot.ini", "ZZZZZZ"), File, true, true},
        {FileReplaceDetail::TemporaryName("boot.ini", "x9Y8z7"), File, false, false}, // busy?
        {FileReplaceDetail::TemporaryName("boot.ini", "a1B2c"), File, true, false},
        {FileReplaceDetail::TemporaryName("boot.ini", "a1B2c3d"), File, true, false},
        {FileReplaceDetail::TemporaryName("boot.ini", "a1-2c3"), File, true, false},
        {FileReplaceDetail::TemporaryName("other.ini", "a1B2c3"), File, true, false},
        {FileReplaceDetail::TemporaryName("boot.ini", "q1w2e3"), Folder, true, false},
        {FileReplaceDetail::TemporaryName("boot.ini", "r1t2y3"), Link, true, false},
        {FileReplaceDetail::TemporaryName("boot.ini", "u1i2o3"), OtherOwner, true, false},
        // The user's own files.
        {"boot.ini.orig01", File, true, false},
        {"boot.ini.a1B2c3", File, true, false},
        {"boot.ini.ZZZZZZ", File, true, false},
        {"boot.ini.v2copy", File, true, false},
        {"boot.ini.backup", File, true, false},
        {".boot.ini.v2copy", File, true, false},
        {"Mine.ini.backup", File, true, false},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        if (c.kind == Folder) {
            ASSERT_TRUE(QDir(dir.path()).mkdir(c.name));
        } else if (c.kind == Link) {
            ASSERT_TRUE(QFile::link(dir.filePath("boot.ini.orig01"), path));
        } else {
            WriteFile(path, "mine");
            if (c.kind == OtherOwner &&
                ::chown(QFile::encodeName(path).constData(), 65534, 65534) != 0)
                continue; // only the super-user can give a file away
        }
        const timespec times[2] = {{old.toSecsSinceEpoch(), 0}, {old.toSecsSinceEpoch(), 0}};
        if (c.aged) {
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times,
                                  AT_SYMLINK_NOFOLLOW),
                      0);
        }
    }
    for (const QString& target : {QString("boot.ini"), QString("Mine.ini")}) {
        TMemIniFile ini(dir.filePath(target));
        ini.WriteString("Boot", "Theme", "x");
        ASSERT_TRUE(ini.UpdateFile());
    }
    for (const Case& c : cases) {
        if (c.kind == OtherOwner && QFileInfo(dir.filePath(c.name)).ownerId() != 65534)
            continue;
        EXPECT_EQ(QFileInfo(dir.filePath(c.name)).exists() ||
                      QFileInfo(dir.filePath(c.name)).isSymLink(),
                  !c.removed)
            << c.name.toStdString();
    }
    EXPECT_EQ(ReadAll(dir.filePath("Mine.ini.backup")), "mine");
}

// A name near the file system's limit still gets a temporary of the same pattern.
TEST(FileReplace, LongNamesAreSaved) {
    QTemporaryDir dir;
    const QString name = QString(120, QChar(0x00E9)) + ".ini"; // 244 bytes in UTF-8
    const QString temporary = FileReplaceDetail::TemporaryName(name, "a1B2c3");
    EXPECT_LE(QFile::encodeName(temporary).size(), 255);
    EXPECT_TRUE(temporary.endsWith(".stakkato-save-a1B2c3"));
    ASSERT_TRUE(ReplaceFileContents(dir.filePath(name), "text"));
    EXPECT_EQ(ReadAll(dir.filePath(name)), "text");
    EXPECT_EQ(FolderEntries(dir.path()), QStringList({name}));
}

} // namespace
