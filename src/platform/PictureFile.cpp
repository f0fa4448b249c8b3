#include "platform/PictureFile.h"

#include "platform/Bitmap.h"

#include <QFileInfo>
#include <QImageReader>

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
    QImage image;
    if (!reader.read(&image) || image.isNull() || !Within(image.size(), minSize, maxSize))
        return false;
    const bool keyed = image.hasAlphaChannel() && KeyOutAlpha(image);
    out.Assign(image);
    out.Transparent = keyed;
    if (keyed)
        out.TransparentColor = clFuchsia;
    return true;
}
