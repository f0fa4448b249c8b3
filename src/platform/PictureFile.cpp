#include "platform/PictureFile.h"

#include "platform/Bitmap.h"
#include "platform/JpegEnd.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <climits>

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

// A header can give a small size while the data decodes into a large image (a GIF frame placed
// far outside its screen): the decoder then allocates for the large one. For the read, the
// reader's allocation limit comes down to what a picture within `maxSize` needs, at up to
// eight bytes a pixel. Qt keeps that limit for the whole process; pictures are loaded on one
// thread only, and the old limit comes back after the read.
class TAllocationLimit {
public:
    explicit TAllocationLimit(QSize maxSize) : Old(QImageReader::allocationLimit()) {
        const qint64 pixels = qint64(std::max(maxSize.width(), 0)) * std::max(maxSize.height(), 0);
        qint64 mb = pixels * 8 / (1024 * 1024) + 1;
        if (Old > 0)
            mb = std::min<qint64>(mb, Old);
        QImageReader::setAllocationLimit(static_cast<int>(std::min<qint64>(mb, INT_MAX)));
    }
    ~TAllocationLimit() { QImageReader::setAllocationLimit(Old); }
    TAllocationLimit(const TAllocationLimit&) = delete;
    TAllocationLimit& operator=(const TAllocationLimit&) = delete;

private:
    int Old;
};

// The JPEG decoder reports data that ends early only as a warning and fills the rest of the
// picture grey; such a file counts as unusable, as a cut-off PNG does. The file is mapped
// rather than read, so a large one costs no memory.
bool WholeJpeg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    if (const uchar* mapped = file.map(0, file.size()))
        return JpegReachesItsEnd(
            QByteArrayView(reinterpret_cast<const char*>(mapped), file.size()));
    return JpegReachesItsEnd(file.readAll());
}

} // namespace

bool IsPictureExtension(const QString& suffix) {
    return !FormatFor(suffix).isEmpty();
}

bool LoadPictureFile(const QString& path, TBitmap& out, QSize minSize, QSize maxSize) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return false;
    const QByteArray format = FormatFor(info.suffix());
    if (format.isEmpty())
        return false;
    QImageReader reader(path, format);
    // The size check needs the header only; nothing big is decoded for a refused picture.
    const QSize size = reader.size();
    if (!size.isValid() || !Within(size, minSize, maxSize))
        return false;
    if (format == "jpeg" && !WholeJpeg(path))
        return false;
    QImage image;
    const TAllocationLimit limit(maxSize);
    if (!reader.read(&image) || image.isNull() || !Within(image.size(), minSize, maxSize))
        return false;
    const bool keyed = image.hasAlphaChannel() && KeyOutAlpha(image);
    out.Assign(image);
    out.Transparent = keyed;
    if (keyed)
        out.TransparentColor = clFuchsia;
    return true;
}
