/*
 * Checks a zip package held in memory, unpacks it below a folder and words the reason for a
 * refusal. Walk does both jobs in one pass over the entries: name, type, kind and declared size
 * are judged before any data is read, then the data is counted and its head examined. Without a
 * sink it merely checks; with a TFolderSink it also writes what it reads. UnpackThemePackage runs
 * it both ways, one after the other. The first fault ends the walk and is returned with the
 * entry's name, from which PackageRefusalText builds the message.
 */
#include "shell/themes/ThemePackage.h"

#include "platform/PictureFile.h"
#include "shell/play/GameSounds.h"
#include "shell/texts/ShellTexts.h"
#include "theme/ThemeReader.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStringList>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace {

using TFault = TPackageFault;

// Both limits count UTF-8 bytes, not characters: a part of 128 two-byte letters is 256 bytes long
// and is refused.
constexpr int MaxNameBytes = 1024, MaxPartBytes = 255;
constexpr qsizetype ChunkBytes = 64 * 1024;

// The kind of an entry decides its size limit and which test its first bytes must pass.
enum class TKind { Folder, Ini, Picture, Sound };

struct TArchiveFree {
    void operator()(archive* a) const { archive_read_free(a); }
};

// Where the checked entries go while they are unpacked: nowhere when only checking.
class TSink {
public:
    virtual ~TSink() = default;
    // For each entry Walk calls Begin, then Write for each chunk (not at all for empty entries),
    // then End. False from any of them stops the walk as Unreadable.
    virtual bool Begin(const QString& name, TKind kind) = 0;
    virtual bool Write(const char* data, qsizetype size) = 0;
    virtual bool End() = 0;
};

// Finds the first fault of a name; the order of the tests decides which reason the player reads.
// "C:/x" is an absolute path, "a/../b" leads to a parent folder, and "a//b" is a bad name for its
// empty part.
TFault NameFault(const QString& name) {
    if (name.isEmpty() || name.toUtf8().size() > MaxNameBytes)
        return TFault::BadName;
    if (name.startsWith(u'/') || name.startsWith(u'\\') || (name.size() > 1 && name.at(1) == u':'))
        return TFault::AbsolutePath;
    // One trailing slash is how a folder's name ends; left in place, it would give an empty last
    // part and fail below.
    QString path = name;
    if (path.endsWith(u'/'))
        path.chop(1);
    const QStringList parts = path.split(u'/');
    for (const QString& part : parts)
        if (part == QLatin1String(".."))
            return TFault::ParentFolder;
    if (name.contains(u'\\'))
        return TFault::BadName;
    for (const QString& part : parts) {
        if (part.isEmpty() || part == QLatin1String(".") || part.toUtf8().size() > MaxPartBytes)
            return TFault::BadName;
        for (const QChar c : part)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return TFault::BadName;
    }
    return TFault::None;
}

// `kind` is set only when this returns true. Files are judged by their extension alone here; Walk
// looks at the contents of pictures and sounds later.
bool KindOf(const QString& name, bool folder, TKind& kind) {
    if (folder) {
        kind = TKind::Folder;
        return true;
    }
    const QString suffix = QFileInfo(name).suffix().toLower();
    if (suffix == QLatin1String("ini"))
        kind = TKind::Ini;
    else if (IsPictureExtension(suffix))
        kind = TKind::Picture;
    else if (suffix == QLatin1String("wav"))
        kind = TKind::Sound;
    else
        return false;
    return true;
}

// Pictures have no limit of their own but that of the whole package, which is why Walk reports an
// oversized one as TooLarge and not as EntryTooLarge.
qint64 KindLimit(TKind kind) {
    switch (kind) {
    case TKind::Ini:
        return MaxThemeFileSize;
    case TKind::Sound:
        return MaxSoundFileSize;
    default:
        return MaxPackageUnpacked;
    }
}

} // namespace

// Reads the picture's dimensions from its first bytes without decoding it. A head that gives no
// size, such as an empty one, does not fit.
bool PictureHeadFits(const QByteArray& head, const QString& name) {
    QByteArray bytes = head;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    const QString suffix = QFileInfo(name).suffix().toLower();
    QByteArray format = suffix.toLatin1();
    if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpe") ||
        suffix == QLatin1String("jfif"))
        format = "jpeg";
    else if (suffix == QLatin1String("dib"))
        format = "bmp";
    // The reader is held to the format the extension claims: with detection off, PNG data named
    // "a.jpg" gives no valid size and is refused.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    return size.isValid() && size.width() > 0 && size.height() > 0 &&
           size.width() <= MaxPackagePictureWidth && size.height() <= MaxPackagePictureHeight;
}

namespace {

// A wave file starts with "RIFF", four bytes of length and "WAVE", so twelve bytes are needed; the
// length itself is not compared.
bool IsWave(const QByteArray& head) {
    return head.size() >= 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

// The names taken so far, folded for case: a file may not take the name of another file or
// of a folder (one named, or one that another file lies in).
class TNames {
public:
    // Expects a name that passed NameFault. After "Pictures/a.png", the file "pictures/A.PNG" is
    // refused as a twin and a file "pictures" as a folder's name, while the folder "Pictures/" may
    // still be named.
    bool Take(const QString& name, bool folder) {
        QString path = name.toCaseFolded();
        if (path.endsWith(u'/'))
            path.chop(1);
        if (folder)
            return !Files.contains(path) && AddFolder(path);
        if (Files.contains(path) || Folders.contains(path))
            return false;
        const qsizetype slash = path.lastIndexOf(u'/');
        if (slash > 0 && !AddFolder(path.left(slash)))
            return false;
        Files.insert(path);
        return true;
    }
    bool Has(const QString& folded) const { return Files.contains(folded); }

private:
    // Enters a folder and its parents: "a/b/c" adds "a/b/c", "a/b" and "a". It may have added some
    // of them before it meets a file of that name, which does no harm as Walk then gives up.
    bool AddFolder(QString folder) {
        while (!folder.isEmpty()) {
            if (Files.contains(folder))
                return false;
            Folders.insert(folder);
            const qsizetype slash = folder.lastIndexOf(u'/');
            if (slash < 0)
                break;
            folder.truncate(slash);
        }
        return true;
    }

    QSet<QString> Files, Folders;
};

// Reads every entry of the package, checking it, and hands the checked ones to `sink` (when
// there is one) as they are read. The data of an entry reaches the sink before its checks end
// (a picture's size, the limits): a fault then stops everything, and the caller drops what the
// sink holds.
TPackageCheck Walk(const QByteArray& package, TSink* sink) {
    TPackageCheck check;
    // The copy returned also holds the entries and bytes counted up to the fault.
    auto fail = [&check](TFault fault, const QString& entry = QString()) {
        check.Fault = fault;
        check.Entry = entry;
        return check;
    };
    if (package.size() > MaxPackageFileSize)
        return fail(TFault::Unreadable);
    std::unique_ptr<archive, TArchiveFree> a(archive_read_new());
    if (!a || archive_read_support_format_zip(a.get()) != ARCHIVE_OK ||
        archive_read_open_memory(a.get(), package.constData(), size_t(package.size())) !=
            ARCHIVE_OK)
        return fail(TFault::NotAPackage);
    // The limit grows with the package: 2000 packed bytes may unpack to 2000 times
    // MaxPackageRatio. Counting at least one byte keeps the limit above zero.
    const qint64 ratioLimit = std::max<qint64>(package.size(), 1) * MaxPackageRatio;
    TNames names;
    std::vector<char> chunk(ChunkBytes);
    for (;;) {
        archive_entry* entry = nullptr;
        const int r = archive_read_next_header(a.get(), &entry);
        if (r == ARCHIVE_EOF)
            break;
        // An error before the first entry means that this is no zip at all; after one was read,
        // the archive is broken further on. A warning still leaves a usable header.
        if (r != ARCHIVE_OK && r != ARCHIVE_WARN)
            return fail(check.Entries == 0 ? TFault::NotAPackage : TFault::Damaged);
        if (++check.Entries > MaxPackageEntries)
            return fail(TFault::TooManyEntries);
        const char* utf8 = archive_entry_pathname_utf8(entry);
        const char* raw = archive_entry_pathname(entry);
        // The raw name serves just for the message, since an entry without a UTF-8 name is refused
        // next.
        const QString name = QString::fromUtf8(utf8 ? utf8 : raw ? raw : "");
        if (!utf8)
            return fail(TFault::BadName, name);
        if (const TFault fault = NameFault(name); fault != TFault::None)
            return fail(fault, name);
        if (archive_entry_hardlink(entry))
            return fail(TFault::HardLink, name);
        const mode_t type = archive_entry_filetype(entry);
        if (type == AE_IFLNK || archive_entry_symlink(entry))
            return fail(TFault::SymbolicLink, name);
        if (type != AE_IFREG && type != AE_IFDIR)
            return fail(TFault::SpecialFile, name);
        // No password is ever given to the archive, so an encrypted entry could not be read.
        if (archive_entry_is_encrypted(entry))
            return fail(TFault::Damaged, name);
        const bool folder = type == AE_IFDIR;
        TKind kind;
        if (!KindOf(name, folder, kind))
            return fail(TFault::WrongKind, name);
        // Follows NameFault because the folding and splitting into folders count on relative names
        // without empty parts.
        if (!names.Take(name, folder))
            return fail(TFault::CaseTwin, name);
        const qint64 limit = KindLimit(kind);
        // A size the archive declares is believed only when it refuses the entry at once; the
        // data read is counted whatever the header says.
        if (archive_entry_size_is_set(entry) && !folder) {
            const qint64 declared = archive_entry_size(entry);
            if (declared > limit)
                return fail(kind == TKind::Picture ? TFault::TooLarge : TFault::EntryTooLarge,
                            name);
            // Unpacked holds the bytes of the earlier entries here, so the sum is the total this
            // entry would bring.
            if (check.Unpacked + declared > MaxPackageUnpacked)
                return fail(TFault::TooLarge, name);
            if (check.Unpacked + declared > ratioLimit)
                return fail(TFault::Ratio, name);
        }
        if (sink && !sink->Begin(name, kind))
            return fail(TFault::Unreadable, name);
        QByteArray head;
        qint64 size = 0;
        for (;;) {
            const la_ssize_t n = archive_read_data(a.get(), chunk.data(), chunk.size());
            if (n == 0)
                break;
            if (n < 0)
                return fail(TFault::Damaged, name);
            // A folder's first read normally returns 0 and ends the loop; a folder that carries
            // data is malformed.
            if (folder)
                return fail(TFault::Damaged, name);
            // Counted and compared before the write, so the chunk that crosses a limit never
            // reaches the sink.
            size += n;
            check.Unpacked += n;
            if (size > limit)
                return fail(kind == TKind::Picture ? TFault::TooLarge : TFault::EntryTooLarge,
                            name);
            if (check.Unpacked > MaxPackageUnpacked)
                return fail(TFault::TooLarge, name);
            if (check.Unpacked > ratioLimit)
                return fail(TFault::Ratio, name);
            // One read may return less than the head needs, so it is gathered over several chunks
            // up to PictureHeadBytes.
            if (head.size() < PictureHeadBytes)
                head.append(chunk.data(), std::min<qsizetype>(n, PictureHeadBytes - head.size()));
            if (sink && !sink->Write(chunk.data(), n))
                return fail(TFault::Unreadable, name);
        }
        // Tested after the loop, when the head is complete; this also refuses an empty picture,
        // and the next test an empty sound.
        if (kind == TKind::Picture && !PictureHeadFits(head, name))
            return fail(TFault::BadPicture, name);
        if (kind == TKind::Sound && !IsWave(head))
            return fail(TFault::BadSound, name);
        if (sink && !sink->End())
            return fail(TFault::Unreadable, name);
    }
    // The theme must be a file at the top of the package: one in a sub-folder is recorded with its
    // path and does not match.
    if (!names.Has(QString::fromLatin1(PackageThemeEntry)))
        return fail(TFault::NoTheme, QString::fromLatin1(PackageThemeEntry));
    return check;
}

// Writes the entries below a folder. Names were checked before they come here: relative,
// without "..", no links; folders are made as plain folders.
class TFolderSink : public TSink {
public:
    explicit TFolderSink(const QString& folder) : Root(folder) {}

    bool Begin(const QString& name, TKind kind) override {
        if (kind == TKind::Folder)
            return Root.mkpath(name);
        const QString path = Root.filePath(name);
        // An archive need not list a folder before the files in it, so the parents are made here.
        if (!Root.mkpath(QFileInfo(path).path()))
            return false;
        File.setFileName(path);
        // A new file only: a name taken twice cannot write over the first one.
        return File.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    }
    bool Write(const char* data, qsizetype size) override { return File.write(data, size) == size; }
    bool End() override {
        // A folder opened no file, so there is nothing to finish.
        if (!File.isOpen())
            return true;
        // Buffered bytes may reach the disk only now; without the flush a full disk could go
        // unnoticed. Closing frees the one QFile for the next entry's name.
        const bool ok = File.flush() && File.error() == QFileDevice::NoError;
        File.close();
        return ok;
    }

private:
    QDir Root;
    QFile File;
};

} // namespace

bool ReadPackageFile(const QString& file, QByteArray& bytes) {
    QFile in(file);
    const QFileInfo info(file);
    // The size is compared before reading, so that an oversized file is not loaded into memory.
    if (!info.isFile() || info.size() > MaxPackageFileSize || !in.open(QIODevice::ReadOnly))
        return false;
    // Reading at most the size just checked keeps a file that grows meanwhile within the limit.
    bytes = in.read(info.size()); // what it holds now; a change since fails the check
    return in.error() == QFileDevice::NoError;
}

// Even without a sink the data is decompressed and counted, so limits, pictures and sounds are
// tested as when unpacking.
TPackageCheck CheckThemePackage(const QByteArray& package) {
    return Walk(package, nullptr);
}

TPackageCheck UnpackThemePackage(const QByteArray& package, const QString& folder) {
    // Checked whole first: a bad entry at the end leaves nothing behind.
    if (const TPackageCheck check = CheckThemePackage(package); !check.Passed())
        return check;
    // The second walk repeats the checks while writing. If the disk fails midway, the files
    // written so far stay in `folder` for the caller to drop, as InstallThemePackage does with its
    // temporary folder.
    TFolderSink sink(folder);
    return Walk(package, &sink);
}

QString PackageFaultText(TPackageFault fault) {
    // Without a default case the compiler can warn about a fault added to the enum but not here.
    // None gives an empty text.
    switch (fault) {
    case TFault::None:
        break;
    case TFault::Unreadable:
        return ShellText("ThemePackage", "Unreadable");
    case TFault::NotAPackage:
        return ShellText("ThemePackage", "NotAPackage");
    case TFault::Damaged:
        return ShellText("ThemePackage", "Damaged");
    case TFault::TooManyEntries:
        return ShellText("ThemePackage", "TooManyEntries").arg(MaxPackageEntries);
    case TFault::AbsolutePath:
        return ShellText("ThemePackage", "AbsolutePath");
    case TFault::ParentFolder:
        return ShellText("ThemePackage", "ParentFolder");
    case TFault::BadName:
        return ShellText("ThemePackage", "BadName");
    case TFault::SymbolicLink:
        return ShellText("ThemePackage", "SymbolicLink");
    case TFault::HardLink:
        return ShellText("ThemePackage", "HardLink");
    case TFault::SpecialFile:
        return ShellText("ThemePackage", "SpecialFile");
    case TFault::CaseTwin:
        return ShellText("ThemePackage", "CaseTwin");
    case TFault::TooLarge:
        // The limit is in bytes and the text gets it in whole units of 1024 * 1024 bytes.
        return ShellText("ThemePackage", "TooLarge").arg(MaxPackageUnpacked / (1024 * 1024));
    case TFault::Ratio:
        return ShellText("ThemePackage", "Ratio").arg(MaxPackageRatio);
    case TFault::EntryTooLarge:
        return ShellText("ThemePackage", "EntryTooLarge");
    case TFault::BadPicture:
        return ShellText("ThemePackage", "BadPicture");
    case TFault::BadSound:
        return ShellText("ThemePackage", "BadSound");
    case TFault::WrongKind:
        return ShellText("ThemePackage", "WrongKind");
    case TFault::NoTheme:
        return ShellText("ThemePackage", "NoTheme");
    }
    return {};
}

QString PackageRefusalText(const QString& packageFile, const TPackageCheck& check) {
    // Passing the three texts in one call fills the places in a single pass, so a "%1" within a
    // file name is not replaced in turn. A fault of the package as a whole has no entry and shows
    // the package's file name instead.
    return ShellText("ThemePackage", "Refused")
        .arg(QDir::toNativeSeparators(packageFile),
             check.Entry.isEmpty() ? QFileInfo(packageFile).fileName() : check.Entry,
             PackageFaultText(check.Fault));
}
