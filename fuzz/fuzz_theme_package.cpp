// A theme package as the installer reads it: the check, then the unpacking into a fresh folder.
// Whatever the archive holds, nothing crashes; the check and the unpacking agree; what is
// written lies inside the folder, holds no link and no more entries and bytes than the limits
// allow; and a refused package leaves the folder empty.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "shell/themes/ThemePackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzApp();
    const QByteArray package = FuzzBytes(data, size);
    const TPackageCheck check = CheckThemePackage(package);
    FUZZ_CHECK(check.Entries <= MaxPackageEntries + 1);
    FUZZ_CHECK(check.Unpacked <= MaxPackageUnpacked + 64 * 1024);

    QTemporaryDir folder(FuzzPath(QStringLiteral("unpack-XXXXXX")));
    FUZZ_CHECK(folder.isValid());
    const TPackageCheck unpacked = UnpackThemePackage(package, folder.path());
    FUZZ_CHECK(unpacked.Fault == check.Fault);

    const QString root = QFileInfo(folder.path()).canonicalFilePath() + u'/';
    int entries = 0;
    qint64 bytes = 0;
    QDirIterator it(folder.path(),
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        ++entries;
        FUZZ_CHECK(!info.isSymLink());
        FUZZ_CHECK(info.isFile() || info.isDir());
        FUZZ_CHECK(info.canonicalFilePath().startsWith(root));
        if (info.isFile())
            bytes += info.size();
    }
    FUZZ_CHECK(check.Passed() || entries == 0);
    FUZZ_CHECK(entries <= 2 * MaxPackageEntries); // the entries and the folders they imply
    FUZZ_CHECK(bytes <= MaxPackageUnpacked);
    return 0;
}
