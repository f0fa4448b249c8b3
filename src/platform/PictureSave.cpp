#include "platform/PictureSave.h"

#include "platform/Bitmap.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSaveFile>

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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // 24 bits in every format: the bitmap's own rows are blue, green, red.
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB888);
    if (format == TPictureFormat::Gif) {
        const QByteArray bytes = EncodeGif(image);
        if (bytes.isEmpty()) {
            file.cancelWriting();
            return fail(QStringLiteral("the GIF encoder failed"));
        }
        if (file.write(bytes) != bytes.size()) {
            file.cancelWriting();
            return fail(file.errorString());
        }
    } else if (!WriteWithQt(image, file, format, message)) {
        file.cancelWriting();
        return fail(message);
    }
    if (!file.commit())
        return fail(file.errorString());
    return true;
}
