#include "platform/PictureSave.h"

#include "platform/Bitmap.h"
#include "platform/FileReplace.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

bool WriteWithQt(const QImage& image, QIODevice& device, TPictureFormat format, QString& error) {
    QImageWriter writer(&device, format == TPictureFormat::Png    ? "png"
                                 : format == TPictureFormat::Jpeg ? "jpeg"
                                                                  : "bmp");
    if (format == TPictureFormat::Png) {
        // Qt's PNG writer turns "quality" into the deflate level: 0 is level 9.
        writer.setQuality(0);
    } else if (format == TPictureFormat::Jpeg) {
        writer.setQuality(100);
        writer.setProgressiveScanWrite(true);
    }
    if (!writer.write(image)) {
        error = writer.errorString();
        return false;
    }
    return true;
}

} // namespace

bool SavePicture(const TBitmap& bitmap, const QString& path, TPictureFormat format,
                 QString* error) {
    QString message;
    const auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Could not write %1: %2").arg(path, why);
        return false;
    };
    if (bitmap.Empty())
        return fail(QStringLiteral("there is no picture"));
    // 24 bits in every format: the bitmap's own rows are blue, green, red.
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB888);
    // Encoded in memory first: the file's own write then names what went wrong (the image
    // writer reports a failing device only as "Unknown error").
    QByteArray bytes;
    if (format == TPictureFormat::Gif) {
        bytes = EncodeGif(image);
        if (bytes.isEmpty())
            return fail(QStringLiteral("the GIF encoder failed"));
    } else {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!WriteWithQt(image, buffer, format, message))
            return fail(message);
    }
    if (!ReplaceFileContents(path, bytes, &message))
        return fail(message);
    return true;
}
