#include "shell/ThumbnailCache.h"

#include "platform/FileReplace.h"
#include "shell/ShellUtils.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QStandardPaths>
#include <optional>

namespace {

// Raised when the drawing of thumbnails changes, so that old ones are made again.
constexpr int DrawingVersion = 1;
// Cache files larger than this, or of pictures larger than this, are not decoded (a thumbnail
// is a few dozen kilobytes, a few hundred pixels wide).
constexpr qint64 MaxCacheFileSize = 4 * 1024 * 1024;
constexpr int MaxCachedSide = 1024;

const QString ThemeKey = QStringLiteral("Theme");
const QString ModifiedKey = QStringLiteral("Modified");
const QString SizeKey = QStringLiteral("Size");
const QString VersionKey = QStringLiteral("Version");

struct TStamp {
    QString Theme, Modified, Size, Version;
    bool operator==(const TStamp&) const = default;
};

// The theme file as it is now; nothing known when it is gone.
std::optional<TStamp> StampOf(const QString& themeFile) {
    const QFileInfo info(themeFile);
    if (!info.isFile())
        return std::nullopt;
    return TStamp{info.absoluteFilePath(), QString::number(info.lastModified().toMSecsSinceEpoch()),
                  QString::number(info.size()), QString::number(DrawingVersion)};
}

} // namespace

QString ThumbnailFolder() {
    // Asked every time: tests point XDG_CACHE_HOME elsewhere while running.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || QDir::isRelativePath(cache))
        return {};
    return GetPathStr(GetPathStr(cache) + QStringLiteral("Stakkato/thumbnails"));
}

QString ThumbnailFile(const QString& themeFile) {
    const QString folder = ThumbnailFolder();
    if (folder.isEmpty())
        return {};
    const QByteArray hash = QCryptographicHash::hash(
        QFileInfo(themeFile).absoluteFilePath().toUtf8(), QCryptographicHash::Sha256);
    return folder + QString::fromLatin1(hash.toHex()) + QStringLiteral(".png");
}

QImage CachedThumbnail(const QString& themeFile) {
    const QString file = ThumbnailFile(themeFile);
    const std::optional<TStamp> now = StampOf(themeFile);
    const QFileInfo info(file);
    if (file.isEmpty() || !now || !info.isFile() || info.size() > MaxCacheFileSize)
        return {};
    QImageReader reader(file, "png");
    reader.setAutoTransform(false);
    // The stamp is in the file's text chunks, read before the pixels are decoded.
    const TStamp stored{reader.text(ThemeKey), reader.text(ModifiedKey), reader.text(SizeKey),
                        reader.text(VersionKey)};
    const QSize size = reader.size();
    if (stored != *now || size.width() > MaxCachedSide || size.height() > MaxCachedSide)
        return {};
    return reader.read(); // null when the pixels do not decode
}

namespace {
bool Store(const QString& themeFile, const std::optional<TStamp>& now, const QImage& thumbnail) {
    const QString file = ThumbnailFile(themeFile);
    if (file.isEmpty() || !now || thumbnail.isNull() || !QDir().mkpath(ThumbnailFolder()))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    writer.setText(ThemeKey, now->Theme);
    writer.setText(ModifiedKey, now->Modified);
    writer.setText(SizeKey, now->Size);
    writer.setText(VersionKey, now->Version);
    if (!writer.write(thumbnail))
        return false;
    return ReplaceFileContents(file, bytes);
}
} // namespace

bool StoreThumbnail(const QString& themeFile, const QImage& thumbnail) {
    return Store(themeFile, StampOf(themeFile), thumbnail);
}

QImage ThumbnailOf(const QString& themeFile, const std::function<QImage()>& make) {
    if (QImage cached = CachedThumbnail(themeFile); !cached.isNull())
        return cached;
    const std::optional<TStamp> before = StampOf(themeFile);
    QImage made = make();
    Store(themeFile, before, made);
    return made;
}
