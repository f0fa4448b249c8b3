#include "bggenerator/ClipboardPicture.h"

#include "platform/Bitmap.h"
#include "platform/PictureFile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <utility>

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
    // Another program's picture comes encoded and is decoded with the checks of a picture file.
    // When it offers one of these forms and none of them passes, the picture is refused: the
    // clipboard's own conversion would decode it without them.
    bool encoded = false;
    for (const auto& [mime, format] :
         {std::pair{"image/png", "png"}, std::pair{"image/bmp", "bmp"},
          std::pair{"image/jpeg", "jpeg"}, std::pair{"image/gif", "gif"}}) {
        if (!data->hasFormat(QLatin1String(mime)))
            continue;
        encoded = true;
        if (DecodePicture(data->data(QLatin1String(mime)), format, minSize, maxSize, image))
            break;
    }
    if (image.isNull() && !encoded)
        image = qvariant_cast<QImage>(data->imageData()); // a picture of this program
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
