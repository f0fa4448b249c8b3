#include "platform/PictureFile.h"

#include "platform/Bitmap.h"
#include "platform/JpegEnd.h"
#include "platform/PictureBytes.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <climits>
#include <mutex>

namespace {

// The reader format for each extension the program accepts.
QByteArray FormatFor(const QString& suffix) {
    const QString s = suffix.toLower();
    if (s == "bmp" || s == "dib")
        return "bmp";
    if (s == "jpg" || s == "jpeg" || s == "jpe" || s == "jfif")
        return "jpeg";
    if (s == "png")
        return "png";
    if (s == "gif")
        return "gif";
    if (s == "ico")
        return "ico";
    return {};
}

bool Within(QSize size, QSize minSize, QSize maxSize) {
    return size.width() >= minSize.width() && size.height() >= minSize.height() &&
           size.width() <= maxSize.width() && size.height() <= maxSize.height();
}

// Alpha becomes the magenta key: opaque enough pixels keep their colour, the rest turn
// magenta. Returns whether any pixel turned.
bool KeyOutAlpha(QImage& image) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    bool keyed = false;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) < 128) {
                row[x] = qRgb(255, 0, 255);
                keyed = true;
            } else {
                row[x] = row[x] | 0xFF000000u;
            }
        }
    }
    return keyed;
}

// The most a decoded picture within `maxSize` takes, at up to eight bytes a pixel.
qint64 MaxDecodedBytes(QSize maxSize) {
    return qint64(std::max(maxSize.width(), 0)) * std::max(maxSize.height(), 0) * 8;
}

// Room in a picture file for what is not pixels (colour profiles, metadata).
constexpr qint64 MaxExtraBytes = 16 * 1024 * 1024;

// A header can give a small size while the data decodes into a large image (a GIF frame placed
// far outside its screen): the decoder then allocates for the large one. For the read, the
// reader's allocation limit comes down to what a picture within `maxSize` needs, at up to
// eight bytes a pixel. Qt keeps that limit for the whole process, so reads that set it take
// turns (the Themes window reads its thumbnails on a thread of its own), and the old limit
// comes back after the read.
std::mutex AllocationLimitTurn;

class TAllocationLimit {
public:
    explicit TAllocationLimit(QSize maxSize)
        : Turn(AllocationLimitTurn), Old(QImageReader::allocationLimit()) {
        qint64 mb = MaxDecodedBytes(maxSize) / (1024 * 1024) + 1;
        if (Old > 0)
            mb = std::min<qint64>(mb, Old);
        QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(mb, INT_MAX)));
    }
    ~TAllocationLimit() { QImageReader::setAllocationLimit(Old); }
    TAllocationLimit(const TAllocationLimit&) = delete;
    TAllocationLimit& operator=(const TAllocationLimit&) = delete;

private:
    std::lock_guard<std::mutex> Turn;
    int Old;
};

} // namespace

bool IsPictureExtension(const QString& suffix) {
    return !FormatFor(suffix).isEmpty();
}

bool DecodePicture(const QByteArray& encoded, const QByteArray& format, QSize minSize,
                   QSize maxSize, QImage& out) {
    // Both checks look at the bytes, not at the format: they cost little, and an icon holds PNGs.
    QByteArray bytes = WithoutPngText(encoded);
    if (JpegDecodingWork(bytes) > MaxJpegDecodingWork)
        return false;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false); // no other decoder, whatever the bytes look like
    // The size check needs the header only; nothing big is decoded for a refused picture.
    const QSize size = reader.size();
    if (!size.isValid() || !Within(size, minSize, maxSize))
        return false;
    // The JPEG decoder reports data that ends early only as a warning and fills the rest of
    // the picture grey; such a picture counts as unusable, as a cut-off PNG does.
    if (format == "jpeg" && !JpegReachesItsEnd(bytes))
        return false;
    QImage image;
    const TAllocationLimit limit(maxSize);
    if (!reader.read(&image) || image.isNull() || !Within(image.size(), minSize, maxSize))
        return false;
    out = WithoutText(image);
    return true;
}

bool LoadPictureFile(const QString& path, TBitmap& out, QSize minSize, QSize maxSize) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    const QByteArray format = FormatFor(info.suffix());
    if (format.isEmpty())
        return false;
    // No picture within the limits needs a file much larger than its pixels; anything more is
    // not read into memory.
    const qint64 maxBytes = MaxDecodedBytes(maxSize) + MaxExtraBytes;
    QFile file(path);
    if (info.size() > maxBytes || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.read(info.size()); // what it holds now; a change fails to decode
    if (file.error() != QFileDevice::NoError)
        return false;
    QImage image;
    if (!DecodePicture(bytes, format, minSize, maxSize, image))
        return false;
    const bool keyed = image.hasAlphaChannel() && KeyOutAlpha(image);
    out.Assign(image);
    out.Transparent = keyed;
    if (keyed)
        out.TransparentColor = clFuchsia;
    return true;
}
