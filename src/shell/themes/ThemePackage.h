#pragma once
// A theme in one file, "NAME.stakkato-theme": a zip archive holding "theme.ini", whose picture
// and sound names are relative to the archive, the pictures and sounds it names in their
// folders, a thumbnail and a small manifest. A package comes from outside: every entry is
// checked before anything of it is written, and a package with one bad entry is refused whole.
#include <QByteArray>
#include <QString>

inline constexpr char PackageSuffix[] = "stakkato-theme";
inline constexpr char PackageMimeType[] = "application/x-stakkato-theme";
inline constexpr char PackageThemeEntry[] = "theme.ini";
inline constexpr char PackageManifestEntry[] = "manifest.ini";
inline constexpr char PackageThumbnailEntry[] = "thumbnail.png";

// A theme with all its pictures is a few megabytes; these leave room for large backgrounds and
// refuse archives made to fill the disk or the memory.
inline constexpr int MaxPackageEntries = 2000;
inline constexpr qint64 MaxPackageUnpacked = qint64(64) * 1024 * 1024;
inline constexpr qint64 MaxPackageRatio = 100; // unpacked bytes per byte of the package
// No package within the limits needs more than its unpacked size plus the zip headers.
inline constexpr qint64 MaxPackageFileSize = MaxPackageUnpacked + 4 * 1024 * 1024;
// The largest picture any reader of the program takes (backgrounds and textures).
inline constexpr int MaxPackagePictureWidth = 3840, MaxPackagePictureHeight = 2160;

// A picture's size is in its first bytes: this much of a picture entry is kept for the check.
inline constexpr qsizetype PictureHeadBytes = 1024 * 1024;
// Whether the first bytes of a picture named `name` give a size a reader of the game takes.
bool PictureHeadFits(const QByteArray& head, const QString& name);

// Why a package was refused.
enum class TPackageFault {
    None,
    Unreadable,     // the file could not be read, or is larger than any package
    NotAPackage,    // no zip archive
    Damaged,        // an entry's data cannot be unpacked (or is encrypted)
    TooManyEntries, // more than MaxPackageEntries
    AbsolutePath,
    ParentFolder, // ".." in the name
    BadName,      // empty parts, ".", control characters, backslashes, too long
    SymbolicLink,
    HardLink,
    SpecialFile,   // a device, a pipe, a socket
    CaseTwin,      // the same name as another entry apart from case
    TooLarge,      // more than MaxPackageUnpacked in all
    Ratio,         // unpacks to more than MaxPackageRatio times the package's size
    EntryTooLarge, // an INI or sound file over its reader's limit
    BadPicture,    // no picture its reader takes, or larger than any reader takes
    BadSound,      // no WAV file
    WrongKind,     // neither INI, picture nor sound file
    NoTheme,       // no theme.ini
};

struct TPackageCheck {
    TPackageFault Fault = TPackageFault::None;
    QString Entry;       // the entry at fault, as the archive names it
    int Entries = 0;     // entries seen
    qint64 Unpacked = 0; // bytes unpacked before the verdict

    bool Passed() const { return Fault == TPackageFault::None; }
};

// Reads a package file whole, refusing one larger than MaxPackageFileSize before reading it.
bool ReadPackageFile(const QString& file, QByteArray& bytes);

// Checks every entry of a package; nothing is written.
TPackageCheck CheckThemePackage(const QByteArray& package);

// Writes the entries of a package below `folder` (an existing, empty folder), checking them
// again as they are written; a fault stops the writing (the caller removes the folder).
TPackageCheck UnpackThemePackage(const QByteArray& package, const QString& folder);

// The reason in the player's language.
QString PackageFaultText(TPackageFault fault);

// The message for a refused package: the file, the entry at fault and the reason.
QString PackageRefusalText(const QString& packageFile, const TPackageCheck& check);
