// Theme packages come from outside: every hostile archive is refused with the entry at fault and
// the reason, before anything of it is written, and within bounded work and memory.
#include "shell/themes/ThemePackage.h"
#include "support/PeakMemory.h"
#include "support/TempFiles.h"
#include "support/ZipMaker.h"

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Encodes a one-colour picture of the given size as a real PNG in memory, so entries built from it
// can fail only on name, type, place or dimensions.
QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Bytes that deflate does not shrink, so an entry costs its size in the package.
QByteArray Noise(qsizetype size, const char* start = "") {
    // The start counts towards the size: with the 16 characters that Wave passes, a size of 2000
    // gets 1984 letters. A start longer than the size is returned uncut.
    QByteArray bytes(start);
    // The fixed seed gives the same bytes on every run, so a failing row can be repeated.
    QRandomGenerator random(11);
    static const char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+/";
    while (bytes.size() < size)
        bytes.append(letters[random.bounded(64)]);
    return bytes;
}

// Only the first 16 bytes look like a sound file; the rest is noise.
QByteArray Wave(qsizetype size) {
    QByteArray bytes = Noise(size, "RIFF0000WAVEfmt ");
    return bytes;
}

// The damaged-data row searches the archive for GameType, so that text has to stay in here.
const QByteArray ThemeIni("[Stakkato]\nGameType=2\n[Pictures]\nPicturesPath=Pictures/\n");

// A package that is fine, with `extra` entries after its own.
std::vector<TZipEntry> Good(std::vector<TZipEntry> extra = {}) {
    // These four entries take the indexes 0 to 3, so the first extra one has index 4, which the
    // device row relies on.
    std::vector<TZipEntry> entries{{"theme.ini", ThemeIni},
                                   {"manifest.ini", "[Package]\nName=Good\n"},
                                   {"Pictures/", {}, S_IFDIR},
                                   {"Pictures/a.png", Png(8, 8)}};
    entries.insert(entries.end(), extra.begin(), extra.end());
    return entries;
}

// Lists folders as well as files, hidden ones included, so an empty result means that not even an
// empty folder was left behind.
QStringList FilesBelow(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order; sorting makes the list comparable. Capitals come before
    // small letters.
    files.sort();
    return files;
}

struct THostile {
    const char* Why;
    // A function rather than the bytes, so that each archive is built only when its row runs and
    // the large ones are not all held at once.
    std::function<QByteArray()> Make;
    TPackageFault Fault;
    // Empty where the fault belongs to the archive as a whole and not to one entry.
    QString Entry;
};

} // namespace

// A package as the game writes it passes, and unpacks to exactly its entries.
TEST(ThemePackage, AGoodPackageUnpacksToItsEntries) {
    const QByteArray zip = MakeZip(Good({{"Sounds/drop.wav", Wave(2000)}}));
    ASSERT_FALSE(zip.isEmpty());
    const TPackageCheck check = CheckThemePackage(zip);
    EXPECT_TRUE(check.Passed()) << PackageFaultText(check.Fault).toStdString();
    EXPECT_EQ(check.Entries, 5);

    TTempFolder folder;
    ASSERT_TRUE(UnpackThemePackage(zip, folder.Path()).Passed());
    // Six paths from five entries: Sounds has no entry of its own and comes into being as the
    // parent of drop.wav.
    EXPECT_EQ(FilesBelow(folder.Path()),
              QStringList({"Pictures", "Pictures/a.png", "Sounds", "Sounds/drop.wav",
                           "manifest.ini", "theme.ini"}));
    QFile theme(folder.FilePath("theme.ini"));
    ASSERT_TRUE(theme.open(QIODevice::ReadOnly));
    EXPECT_EQ(theme.readAll(), ThemeIni);
}

// Each hostile archive is refused naming its entry and reason; unpacking writes nothing; the
// work stays within the limits (bytes unpacked) and the memory within 64 MB.
TEST(ThemePackage, HostileArchivesAreRefusedWithTheirReasonAndNothingIsWritten) {
    const std::vector<THostile> table{
        {"absolute path",
         [] {
             return MakeZip(Good({{"/tmp/evil.ini", "x"}}));
         },
         TPackageFault::AbsolutePath, "/tmp/evil.ini"},
        {"climbs out",
         [] {
             // One folder down and two up ends beside the target folder, not in it.
             return MakeZip(Good({{"Pictures/../../evil.ini", "x"}}));
         },
         TPackageFault::ParentFolder, "Pictures/../../evil.ini"},
        {"symbolic link",
         [] {
             return MakeZip(Good({{"Pictures/b.png", {}, S_IFLNK, "/etc/passwd"}}));
         },
         TPackageFault::SymbolicLink, "Pictures/b.png"},
        {"device",
         [] {
             QByteArray zip = MakeZip(Good({{"Pictures/dev.png", Png(8, 8)}}));
             // The entry is first packed as an ordinary picture and then marked as a device, so
             // its type is the only thing wrong with it.
             SetZipEntryType(zip, 4, S_IFCHR);
             return zip;
         },
         TPackageFault::SpecialFile, "Pictures/dev.png"},
        {"case twin",
         [] {
             // Differs from Pictures/a.png in case only; on a file system that ignores case, both
             // would be the same file.
             return MakeZip(Good({{"pictures/A.PNG", Png(8, 8)}}));
         },
         TPackageFault::CaseTwin, "pictures/A.PNG"},
        {"folder where a file is",
         [] {
             return MakeZip(Good({{"THEME.INI/", {}, S_IFDIR}}));
         },
         TPackageFault::CaseTwin, "THEME.INI/"},
        {"folder under a file's name",
         [] {
             // No entry names the folder itself: Theme.INI is only implied by the path, yet it
             // collides with the file theme.ini.
             return MakeZip(Good({{"Theme.INI/x.png", Png(8, 8)}}));
         },
         TPackageFault::CaseTwin, "Theme.INI/x.png"},
        {"control character",
         [] {
             // The hex escape ends at the dot. A digit or a letter from a to f right after it
             // would be read as part of the escape.
             return MakeZip(Good({{"Pictures/a\x01.png", Png(8, 8)}}));
         },
         TPackageFault::BadName, "Pictures/a\x01.png"},
        {"too many entries",
         [] {
             std::vector<TZipEntry> many;
             // Together with the four entries from Good this is four over the limit.
             for (int i = 0; i < MaxPackageEntries; ++i)
                 many.push_back({QStringLiteral("Lang/%1.ini").arg(i), "[x]"});
             return MakeZip(Good(many));
         },
         TPackageFault::TooManyEntries, QString()},
        {"over 64 MB in all",
         [] {
             // The noise adds over a megabyte of packed data, so 64 MB of zeros stay below 100:1
             // against the whole archive. The zeros alone just reach the size limit; the entries
             // before them push the total over it.
             return MakeZip(Good({{"Sounds/noise.wav", Wave(1536 * 1024)},
                                  {"Backgrounds/big.bmp", QByteArray(MaxPackageUnpacked, '\0')}}));
         },
         TPackageFault::TooLarge, "Backgrounds/big.bmp"},
        {"ratio over 100:1",
         [] {
             // 4 MB of zeros deflate to a few kilobytes, far beyond 100:1, while the total stays
             // well below 64 MB.
             return MakeZip(Good({{"Backgrounds/flat.bmp", QByteArray(4 << 20, '\0')}}));
         },
         TPackageFault::Ratio, "Backgrounds/flat.bmp"},
        {"picture over the readers' limits",
         [] {
             return MakeZip(Good({{"Backgrounds/wide.png", Png(MaxPackagePictureWidth + 1, 4)}}));
         },
         TPackageFault::BadPicture, "Backgrounds/wide.png"},
        {"no picture",
         [] {
             return MakeZip(Good({{"Pictures/fake.png", "not a picture at all"}}));
         },
         TPackageFault::BadPicture, "Pictures/fake.png"},
        {"INI over the reader's limit",
         [] {
             // One byte over 1 MB. Noise instead of zeros keeps the ratio from being the reason.
             return MakeZip(Good({{"Lang/big.ini", Noise(1024 * 1024 + 1)}}));
         },
         TPackageFault::EntryTooLarge, "Lang/big.ini"},
        {"sound over the player's limit",
         [] {
             return MakeZip(Good({{"Sounds/long.wav", Wave(4 * 1024 * 1024 + 1)}}));
         },
         TPackageFault::EntryTooLarge, "Sounds/long.wav"},
        {"no sound",
         [] {
             return MakeZip(Good({{"Sounds/drop.wav", "#!/bin/sh\nrm -rf ~\n"}}));
         },
         TPackageFault::BadSound, "Sounds/drop.wav"},
        {"program",
         [] {
             return MakeZip(Good({{"tools/run.sh", "#!/bin/sh\n"}}));
         },
         TPackageFault::WrongKind, "tools/run.sh"},
        {"no theme",
         [] {
             // Built without Good, which would bring a theme.ini along. The refusal names the
             // entry that is absent.
             return MakeZip({{"Pictures/a.png", Png(8, 8)}});
         },
         TPackageFault::NoTheme, "theme.ini"},
        {"no zip", [] { return QByteArray("[Stakkato]\nthis is no archive\n"); },
         TPackageFault::NotAPackage, QString()},
        {"damaged data",
         [] {
             QByteArray zip = MakeZip(Good(), true);
             // A byte of the stored theme.ini: the checksum no longer matches.
             zip[zip.indexOf("GameType")] = 'g';
             return zip;
         },
         TPackageFault::Damaged, "theme.ini"},
    };
    for (const THostile& row : table) {
        SCOPED_TRACE(row.Why);
        const QByteArray zip = row.Make();
        ASSERT_FALSE(zip.isEmpty());
        TPackageCheck check;
        // The archive is built before the measurement, so only the memory the check itself takes
        // is counted.
        const qint64 memory = PeakGrowth([&] { check = CheckThemePackage(zip); });
        EXPECT_EQ(check.Fault, row.Fault) << PackageFaultText(check.Fault).toStdString();
        EXPECT_EQ(check.Entry, row.Entry);
        // Allows 64 KB beyond the limit, but not unpacking on to the end of an oversized entry.
        EXPECT_LE(check.Unpacked, MaxPackageUnpacked + 64 * 1024);
        EXPECT_LT(memory, MaxPackageUnpacked);

        // The message names the entry and the reason.
        const QString message = PackageRefusalText(QStringLiteral("/x/evil.stakkato-theme"), check);
        EXPECT_TRUE(message.contains(row.Entry.isEmpty() ? QStringLiteral("evil.stakkato-theme")
                                                         : row.Entry));
        EXPECT_TRUE(message.contains(PackageFaultText(row.Fault)));

        TTempFolder folder;
        EXPECT_EQ(UnpackThemePackage(zip, folder.Path()).Fault, row.Fault);
        // The valid entries come before the hostile one in most rows, so unpacking that wrote as
        // it went would leave them here.
        EXPECT_EQ(FilesBelow(folder.Path()), QStringList());
    }
}

// A package file larger than any package is not read at all.
TEST(ThemePackage, AFileLargerThanAnyPackageIsNotRead) {
    TTempFolder folder;
    const QString file = folder.FilePath("huge.stakkato-theme");
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // One byte over the limit, so the size alone has to cause the refusal.
        ASSERT_TRUE(out.resize(MaxPackageFileSize + 1)); // sparse: nothing is written
    }
    QByteArray bytes;
    EXPECT_FALSE(ReadPackageFile(file, bytes));
    EXPECT_TRUE(bytes.isEmpty());
}
