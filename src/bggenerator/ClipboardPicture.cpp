#include "bggenerator/ClipboardPicture.h"

#include "platform/Bitmap.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>

namespace {

bool Within(QSize size, QSize minSize, QSize maxSize) {
    return size.width() >= minSize.width() && size.height() >= minSize.height() &&
           size.width() <= maxSize.width() && size.height() <= maxSize.height();
}

const QMimeData* Data() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    return clipboard ? clipboard->mimeData() : nullptr;
}

} // namespace

bool ClipboardHasPicture() {
    const QMimeData* data = Data();
    return data && data->hasImage();
}

bool ClipboardPicture(TBitmap& out, QSize minSize, QSize maxSize) {
    const QMimeData* data = Data();
    if (!data || !data->hasImage())
        return false;
    QImage image;
    // Another program's picture comes encoded: its header gives the size before decoding.
    for (const char* type : {"image/png", "image/bmp", "image/jpeg", "image/gif"}) {
        const QString mime = QLatin1String(type);
        if (!data->hasFormat(mime))
            continue;
        QByteArray bytes = data->data(mime);
        QBuffer buffer(&bytes);
        QImageReader reader(&buffer);
        if (!Within(reader.size(), minSize, maxSize))
            return false;
        if (reader.read(&image))
            break;
    }
    if (image.isNull())
        image = qvariant_cast<QImage>(data->imageData());
    if (image.isNull() || !Within(image.size(), minSize, maxSize))
        return false;
    out.Assign(image);
    out.Transparent = false;
    return true;
}

void CopyToClipboard(const TBitmap& bitmap) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setImage(bitmap.Image().convertToFormat(QImage::Format_RGB32));
}
