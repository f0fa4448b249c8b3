#include "shell/themes/ThemeExport.h"

#include "platform/FileInFolder.h"
#include "platform/FileList.h"
#include "platform/FileReplace.h"
#include "platform/IniFile.h"
#include "platform/PictureFile.h"
#include "render/Background.h"
#include "shell/play/GameSounds.h"
#include "shell/themes/ThemeChooser.h"
#include "shell/themes/ThemePackage.h"
#include "shell/themes/ThemePreview.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>
#include <memory>

namespace {

const QString PicturesFolder = QStringLiteral("Pictures/");
const QString BackgroundsFolder = QStringLiteral("Backgrounds/");
const QString SoundsFolder = QStringLiteral("Sounds/");

// A name that can stay as it is below a folder of the package: relative, without "." or ".."
// parts and without characters the reader refuses.
bool PlainRelative(const QString& name) {
    if (name.isEmpty() || QDir::isAbsolutePath(name) || name.contains(u'\\') || name.endsWith(u'/'))
        return false;
    for (const QString& part : name.split(u'/')) {
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String(".."))
            return false;
        for (const QChar c : part)
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                return false;
    }
    return true;
}

// The package's entries so far: one per file, no two names alike apart from case.
class TPacker {
public:
    explicit TPacker(std::vector<TPackedFile>& files) : Files(files) {}

    // The entry of `source` below `folder`, named `wanted` where that name is free.
    QString Add(const QString& source, const QString& folder, const QString& wanted) {
        const QString key = QFileInfo(source).canonicalFilePath();
        if (const auto found = Done.constFind(key); found != Done.constEnd())
            return *found;
        const QFileInfo name(wanted);
        const QString base = name.completeBaseName(), suffix = name.suffix();
        const QString sub = name.path() == QLatin1String(".") ? QString() : name.path() + u'/';
        QString entry = folder + wanted;
        for (int n = 2; Taken.contains(entry.toCaseFolded()); ++n)
            entry = folder + sub + base + u' ' + QString::number(n) + u'.' + suffix;
        Taken.insert(entry.toCaseFolded());
        Done.insert(key, entry);
        Files.push_back({key, entry});
        return entry;
    }

private:
    std::vector<TPackedFile>& Files;
    QHash<QString, QString> Done; // canonical source -> entry
    QSet<QString> Taken;          // entries, folded
};

// A picture no reader of the game takes would make the package refused: it stays out (the theme
// never showed it).
bool Fits(const QString& picture) {
    QFile file(picture);
    return file.open(QIODevice::ReadOnly) && PictureHeadFits(file.read(PictureHeadBytes), picture);
}

// Rewrites a picture name to its entry below "Pictures/" (the name relative to that folder);
// a name that leads to no picture file stays.
void PackPicture(QString& name, const TPictureFolders& folders, TPacker& packer) {
    if (name.isEmpty())
        return;
    const QString file = folders.FullName(name);
    const QFileInfo info(file);
    if (!info.isFile() || !IsPictureExtension(info.suffix()) || !Fits(file))
        return;
    // Keeps the theme's own sub-folders where the name leads below its picture folder.
    const bool below =
        PlainRelative(name) && !folders.Pictures.isEmpty() && file == folders.Pictures + name;
    const QString entry = packer.Add(file, PicturesFolder, below ? name : info.fileName());
    name = entry.mid(PicturesFolder.size());
}

} // namespace

TPackedTheme PackTheme(const TThemeSource& source, const QString& packageRoot) {
    TPackedTheme packed{source.Theme, {}};
    TThemeValues& v = packed.Theme;
    TPacker packer(packed.Files);
    const TPictureFolders& folders = source.Folders;

    for (QString& name : v.FigureFiles)
        PackPicture(name, folders, packer);
    for (QString& name : v.PersonFiles)
        PackPicture(name, folders, packer);
    for (TButtonEx& button : v.Buttons)
        for (QString& name : button.Figure)
            PackPicture(name, folders, packer);
    for (TLabelEx& label : v.Values)
        for (QString& name : label.Figure)
            PackPicture(name, folders, packer);
    PackPicture(v.Background.Background, folders, packer);
    PackPicture(v.Background.Texture, folders, packer);

    // The background folder, as many of its pictures as the game chooses from.
    if (!v.Background.BackgroundPath.isEmpty()) {
        const QString folder = folders.FullFolder(v.Background.BackgroundPath);
        QStringList names;
        for (const char* extension : {"jpg", "jpeg", "png"})
            GetFiles(folder, names, QString::fromLatin1(extension), MaxBackgroundFiles);
        for (const QString& name : names)
            if (Fits(QDir(folder).filePath(name)))
                packer.Add(QDir(folder).filePath(name), BackgroundsFolder, name);
        if (!names.isEmpty())
            v.Background.BackgroundPath = BackgroundsFolder.chopped(1);
    }

    // The theme's own sounds, found as the game finds them.
    for (QString& name : v.Sounds) {
        QString file = FileInFolder(folders.Theme, name);
        if (file.isEmpty())
            file = FileInFolder(folders.Program, name);
        const QFileInfo info(file);
        if (file.isEmpty() || info.size() > MaxSoundFileSize ||
            info.suffix().compare(QLatin1String("wav"), Qt::CaseInsensitive) != 0)
            continue;
        name = packer.Add(file, SoundsFolder, info.fileName());
    }

    const bool pictures =
        std::any_of(packed.Files.begin(), packed.Files.end(),
                    [](const TPackedFile& f) { return f.Entry.startsWith(PicturesFolder); });
    // Read back relative to theme.ini; without pictures of its own the theme's folder itself.
    v.PicturesPath = pictures ? packageRoot + PicturesFolder : QString();
    return packed;
}

namespace {

struct TWriteFree {
    void operator()(archive* a) const { archive_write_free(a); }
};

la_ssize_t AppendBytes(archive*, void* data, const void* bytes, size_t size) {
    static_cast<QByteArray*>(data)->append(static_cast<const char*>(bytes), qsizetype(size));
    return la_ssize_t(size);
}

bool CopyFile(const QString& from, const QString& to) {
    if (!QDir().mkpath(QFileInfo(to).path()))
        return false;
    QFile::remove(to);
    return QFile::copy(from, to);
}

// The files below `root` named by `entries`, as one zip archive; false when a file is gone or
// the whole is larger than a package may unpack to.
bool ZipEntries(const QString& root, const QStringList& entries, QByteArray& zip) {
    std::unique_ptr<archive, TWriteFree> a(archive_write_new());
    // No padding after the archive: a zip file ends with its directory.
    if (!a || archive_write_set_format_zip(a.get()) != ARCHIVE_OK ||
        archive_write_set_bytes_in_last_block(a.get(), 1) != ARCHIVE_OK ||
        archive_write_open2(a.get(), &zip, nullptr, AppendBytes, nullptr, nullptr) != ARCHIVE_OK)
        return false;
    qint64 total = 0;
    for (const QString& name : entries) {
        QFile file(QDir(root).filePath(name));
        if (!file.open(QIODevice::ReadOnly) || (total += file.size()) > MaxPackageUnpacked)
            return false;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return false;
        std::unique_ptr<archive_entry, decltype(&archive_entry_free)> entry(archive_entry_new(),
                                                                            archive_entry_free);
        archive_entry_set_pathname_utf8(entry.get(), name.toUtf8().constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0644);
        archive_entry_set_size(entry.get(), bytes.size());
        archive_entry_set_mtime(entry.get(), QFileInfo(file).lastModified().toSecsSinceEpoch(), 0);
        if (archive_write_header(a.get(), entry.get()) != ARCHIVE_OK ||
            (!bytes.isEmpty() &&
             archive_write_data(a.get(), bytes.constData(), size_t(bytes.size())) != bytes.size()))
            return false;
    }
    return archive_write_close(a.get()) == ARCHIVE_OK;
}

void WriteManifest(TMemIniFile& ini, const TPackageManifest& m) {
    const QString section = QStringLiteral("Package");
    ini.WriteString(section, QStringLiteral("Name"), m.Name);
    ini.WriteString(section, QStringLiteral("Author"), m.Author);
    ini.WriteString(section, QStringLiteral("Licence"), m.Licence);
    ini.WriteString(section, QStringLiteral("Version"), m.Version);
    ini.WriteInteger(section, QStringLiteral("CellSize"), m.CellSize);
    ini.WriteInteger(section, QStringLiteral("GameType"), m.GameType + 1);
}

} // namespace

bool WriteThemePackage(const TThemeSource& source, const TPackageManifest& manifest,
                       const QString& target) {
    // The package is put together in a folder of its own, so the thumbnail is drawn from the
    // files as they will be installed.
    QTemporaryDir staging;
    if (!staging.isValid())
        return false;
    const QString root = staging.path() + u'/';
    const TPackedTheme packed = PackTheme(source, root);
    QStringList entries{QString::fromLatin1(PackageThemeEntry),
                        QString::fromLatin1(PackageManifestEntry),
                        QString::fromLatin1(PackageThumbnailEntry)};
    for (const TPackedFile& file : packed.Files) {
        if (!CopyFile(file.Source, root + file.Entry))
            return false;
        entries << file.Entry;
    }
    TMemIniFile theme(root + QString::fromLatin1(PackageThemeEntry), MaxThemeFileSize);
    WriteThemeOrdered(theme, packed.Theme);
    if (source.MoreSections)
        source.MoreSections(theme);
    TMemIniFile about(root + QString::fromLatin1(PackageManifestEntry), MaxThemeFileSize);
    WriteManifest(about, manifest);
    if (!theme.UpdateFile() || !about.UpdateFile())
        return false;
    QImage thumbnail = ScaleToThumbnail(RenderThemeWindow(theme.FileName()));
    if (thumbnail.isNull())
        thumbnail = PlaceholderThumbnail();
    if (!thumbnail.save(root + QString::fromLatin1(PackageThumbnailEntry), "PNG"))
        return false;
    QByteArray zip;
    return ZipEntries(root, entries, zip) && ReplaceFileContents(target, zip);
}

TThemeSource ThemeFileSource(const QString& themeFile) {
    TThemeSource source;
    TThemeReadContext context;
    source.Theme = ReadThemeAsWindow(themeFile, context);
    source.Folders = {source.Theme.PicturesPath, context.IniPath, context.ExePath};
    return source;
}
