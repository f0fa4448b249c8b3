// A fault the picture fuzzer found: a GIF whose header passes the size check while its data
// makes the decoder allocate for a picture tens of thousands of pixels high. The decoder must
// be stopped before that allocation, not only the decoded picture refused after it.
#include "platform/Bitmap.h"
#include "platform/PictureFile.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The fuzzer's input: the header reads as 258 x 39, the decoder wants 258 x 65109.
const unsigned char TallGif[] = {0x2d, 0x00, 0x00, 0x00, 0x36, 0x61, 0x02, 0x01, 0x55, 0xfe, 0x80,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0x21, 0xf9, 0x04,
                                 0x01, 0x00, 0x00, 0x01, 0x00, 0x2c, 0x00, 0x3d, 0x27, 0x00, 0x00,
                                 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xc2, 0x06};

// Counts the image reader's messages; Qt reports a refused allocation there.
int ImageIoMessages = 0;
void CountImageIo(QtMsgType, const QMessageLogContext& context, const QString&) {
    if (context.category && QByteArray(context.category) == "qt.gui.imageio")
        ++ImageIoMessages;
}

TEST(PictureAllocation, DecoderMayNotAllocateBeyondTheSizeLimit) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tall.gif"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(reinterpret_cast<const char*>(TallGif), sizeof TallGif);
    f.close();
    ASSERT_EQ(QImageReader(path, "gif").size(), QSize(258, 39)); // passes the size check

    const int limitBefore = QImageReader::allocationLimit();
    ImageIoMessages = 0;
    const QtMessageHandler old = qInstallMessageHandler(CountImageIo);
    TBitmap bitmap(5, 7);
    const bool loaded = LoadPictureFile(path, bitmap, QSize(2, 2), QSize(300, 200));
    qInstallMessageHandler(old);
    EXPECT_FALSE(loaded);
    EXPECT_GT(ImageIoMessages, 0); // the allocation was refused
    EXPECT_EQ(QImageReader::allocationLimit(), limitBefore);
}

// The limit leaves room for the largest picture the caller accepts.
TEST(PictureAllocation, PictureOfTheMaximumSizeStillLoads) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("max.png"));
    QImage image(300, 200, QImage::Format_RGBA64);
    image.fill(QColor(10, 20, 30));
    ASSERT_TRUE(image.save(path));
    TBitmap bitmap;
    ASSERT_TRUE(LoadPictureFile(path, bitmap, QSize(2, 2), QSize(300, 200)));
    EXPECT_EQ(QSize(bitmap.Width(), bitmap.Height()), QSize(300, 200));
    EXPECT_EQ(bitmap.Pixel(299, 199), bitmap.Pixel(0, 0));
}

} // namespace
