#include "shell/themes/ThumbnailCache.h"

#include "platform/Bitmap.h"
#include "platform/FileReplace.h"
#include "platform/PictureFile.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/settings/Crc32.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QStandardPaths>
#include <QStringList>
#include <optional>

namespace {

// Raised when the drawing of thumbnails changes, so that old ones are made again.
constexpr int DrawingVersion = 1;
// Cache files larger than this, or of pictures larger than this, are not decoded (a thumbnail
// is a few dozen kilobytes, a few hundred pixels wide).
constexpr qint64 MaxCacheFileSize = 4 * 1024 * 1024;
constexpr int MaxCachedSide = 1024;

// The stamp is kept in one uncompressed text chunk of the PNG, right after its header: read
// from the bytes by its fixed length, never through the decoder (which would inflate every
// text chunk of the file, without a limit, before the pixels).
const QByteArray StampKeyword = QByteArrayLiteral("Stakkato thumbnail");
const QByteArrayView PngSignature("\x89PNG\r\n\x1a\n", 8);
constexpr qsizetype HeaderChunkSize = 4 + 4 + 13 + 4; // length, type, IHDR data, CRC

// What the thumbnail depends on: the theme file as it is now and the drawing's version, as a
// hash of fixed length. Nothing when the theme file is gone.
std::optional<QByteArray> StampOf(const QString& themeFile) {
    const QFileInfo info(themeFile);
    if (!info.isFile())
        return std::nullopt;
    const QString stamp = QStringList{info.absoluteFilePath(),
                                      QString::number(info.lastModified().toMSecsSinceEpoch()),
                                      QString::number(info.size()), QString::number(DrawingVersion)}
                              .join(u'\n');
    return QCryptographicHash::hash(stamp.toUtf8(), QCryptographicHash::Sha256).toHex();
}

QByteArray BigEndian32(quint32 v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = static_cast<char>((v >> (24 - 8 * i)) & 0xFF);
    return b;
}

// The stamp's text chunk: keyword, a zero byte, the stamp.
QByteArray StampChunkData(const QByteArray& stamp) {
    return StampKeyword + '\0' + stamp;
}

// The PNG with the stamp chunk after its header.
QByteArray WithStamp(const QByteArray& png, const QByteArray& stamp) {
    const QByteArray data = QByteArrayLiteral("tEXt") + StampChunkData(stamp);
    const QByteArray chunk = BigEndian32(quint32(data.size() - 4)) + data +
                             BigEndian32(Crc32(data.constData(), std::size_t(data.size())));
    const qsizetype at = PngSignature.size() + HeaderChunkSize;
    return png.first(at) + chunk + png.sliced(at);
}

// Whether the bytes carry `stamp` where WithStamp puts it.
bool HasStamp(const QByteArray& bytes, const QByteArray& stamp) {
    const QByteArray data = StampChunkData(stamp);
    const qsizetype at = PngSignature.size() + HeaderChunkSize;
    const QByteArray expected = BigEndian32(quint32(data.size())) + "tEXt" + data;
    return bytes.startsWith(PngSignature) && bytes.size() > at + expected.size() &&
           QByteArrayView(bytes).sliced(at, expected.size()) == expected;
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
    const std::optional<QByteArray> now = StampOf(themeFile);
    const QFileInfo info(file);
    if (file.isEmpty() || !now || !info.isFile() || info.size() > MaxCacheFileSize)
        return {};
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = in.read(MaxCacheFileSize);
    QImage image; // read as every other picture: without its text, the allocation limited
    if (in.error() != QFileDevice::NoError || !HasStamp(bytes, *now) ||
        !DecodePicture(bytes, "png", QSize(1, 1), QSize(MaxCachedSide, MaxCachedSide), image))
        return {};
    return image;
}

namespace {
bool Store(const QString& themeFile, const std::optional<QByteArray>& now,
           const QImage& thumbnail) {
    const QString file = ThumbnailFile(themeFile);
    if (file.isEmpty() || !now || thumbnail.isNull() || !QDir().mkpath(ThumbnailFolder()))
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(WithoutText(thumbnail)))
        return false;
    return ReplaceFileContents(file, WithStamp(bytes, *now));
}
} // namespace

bool StoreThumbnail(const QString& themeFile, const QImage& thumbnail) {
    return Store(themeFile, StampOf(themeFile), thumbnail);
}

QImage ThumbnailOf(const QString& themeFile, const std::function<QImage()>& make) {
    if (QImage cached = CachedThumbnail(themeFile); !cached.isNull())
        return cached;
    const std::optional<QByteArray> before = StampOf(themeFile);
    QImage made = make();
    Store(themeFile, before, made);
    return made;
}
