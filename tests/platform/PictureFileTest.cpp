#include "platform/PictureFile.h"
#include "platform/Bitmap.h"
#include "platform/JpegEnd.h"
#include "shell/settings/Crc32.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gif_lib.h>
#include <gtest/gtest.h>

namespace {

const QSize Min(16, 16);
const QSize Max(3840, 2160);

class PictureFile : public testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }

    // A w x h picture with a known pixel at (1, 2).
    QString Save(const QString& name, int w, int h, const char* format = nullptr) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(qRgb(40, 80, 120));
        img.setPixel(1, 2, qRgb(250, 5, 9));
        EXPECT_TRUE(img.save(Path(name), format));
        return Path(name);
    }

    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(Path(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return Path(name);
    }

    QTemporaryDir dir;
};

// PNG chunks end in the same CRC-32 as the program's records.
quint32 PngCrc(QByteArrayView bytes) {
    return Crc32(bytes.data(), static_cast<std::size_t>(bytes.size()));
}

// The first bytes of a PNG whose header announces width x height; no picture data follows.
QByteArray PngHeaderOnly(quint32 width, quint32 height) {
    QByteArray b("\x89PNG\r\n\x1a\n", 8);
    auto be32 = [&b](quint32 v) {
        for (int s = 24; s >= 0; s -= 8)
            b.append(static_cast<char>((v >> s) & 0xFF));
    };
    be32(13);
    b.append("IHDR");
    be32(width);
    be32(height);
    b.append("\x08\x02\x00\x00\x00", 5); // 8 bits, RGB
    be32(PngCrc(b.mid(12)));
    // The start of the picture data, so that the header reads as complete.
    const int data = b.size();
    be32(4);
    b.append("IDAT");
    b.append("\x78\x9c\x00\x00", 4);
    be32(PngCrc(b.mid(data + 4)));
    return b;
}

// A JPEG of noise (so that its data holds stuffed 0xFF bytes), baseline or progressive.
QByteArray NoiseJpeg(bool progressive) {
    QImage img(48, 40, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            img.setPixel(x, y, seed >> 8);
        }
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(95);
    writer.setProgressiveScanWrite(progressive);
    EXPECT_TRUE(writer.write(img));
    return buffer.data();
}

// The same JPEG with an application segment after its start that holds a whole little JPEG,
// end marker included (as a camera's thumbnail does).
QByteArray WithThumbnail(const QByteArray& jpeg, const QByteArray& thumbnail) {
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(thumbnail.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(thumbnail);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

} // namespace

// Why: a JPEG decoder that runs out of data only warns and paints the rest grey; the stream
// itself must show whether it reached its end, whatever the scans and segments hold.
TEST(JpegEnd, OnlyAStreamThatReachesItsEndMarkerIsWhole) {
    const QByteArray baseline = NoiseJpeg(false), progressive = NoiseJpeg(true);
    ASSERT_TRUE(baseline.contains(QByteArray("\xFF\x00", 2))) << "the data has stuffed bytes";
    ASSERT_GT(progressive.count(QByteArray("\xFF\xDA", 2)), 1) << "several scans";
    const QByteArray thumbnailed = WithThumbnail(baseline, NoiseJpeg(false));
    for (const QByteArray& whole : {baseline, progressive, thumbnailed}) {
        EXPECT_TRUE(JpegReachesItsEnd(whole));
        EXPECT_TRUE(JpegReachesItsEnd(whole + "trailing bytes after the end"));
        // Every cut stops short of the end marker; the thumbnail's own end does not count.
        int wholeCuts = 0;
        for (qsizetype size = 0; size < whole.size(); ++size)
            wholeCuts += JpegReachesItsEnd(whole.left(size));
        EXPECT_EQ(wholeCuts, 0);
    }
    EXPECT_FALSE(JpegReachesItsEnd(QByteArray("\x89PNG\r\n\x1a\n", 8)));
}

TEST_F(PictureFile, LoadsEveryFormatByExtension) {
    for (const char* name : {"a.png", "b.bmp", "c.PNG", "d.ico"}) {
        TBitmap bmp;
        ASSERT_TRUE(LoadPictureFile(Save(name, 20, 17), bmp, Min, Max)) << name;
        EXPECT_EQ(bmp.Width(), 20) << name;
        EXPECT_EQ(bmp.Height(), 17) << name;
        EXPECT_EQ(bmp.Pixel(1, 2), RGB(250, 5, 9)) << name;
        EXPECT_EQ(bmp.Pixel(0, 0), RGB(40, 80, 120)) << name;
        EXPECT_FALSE(bmp.Transparent) << name;
    }
    TBitmap jpeg;
    ASSERT_TRUE(LoadPictureFile(Save("e.jpg", 32, 16), jpeg, Min, Max));
    EXPECT_EQ(jpeg.Width(), 32);
    EXPECT_NEAR(GetBValue(jpeg.Pixel(10, 10)), 120, 4); // lossy
}

TEST_F(PictureFile, SizeLimitsAreInclusive) {
    struct Case {
        int w, h;
        bool loads;
    };
    const Case cases[] = {{16, 16, true}, {15, 16, false}, {16, 15, false},
                          {40, 30, true}, {41, 30, false}, {40, 31, false}};
    for (const Case& c : cases) {
        TBitmap bmp;
        const QString file = Save(QString("p%1x%2.png").arg(c.w).arg(c.h), c.w, c.h);
        EXPECT_EQ(LoadPictureFile(file, bmp, QSize(16, 16), QSize(40, 30)), c.loads)
            << c.w << "x" << c.h;
        EXPECT_EQ(bmp.Empty(), !c.loads);
    }
}

TEST_F(PictureFile, HugeHeaderIsRefusedWithoutDecoding) {
    // Decoding 60000 x 60000 pixels would need gigabytes; the header alone refuses it.
    const QString huge = Write("huge.png", PngHeaderOnly(60000, 60000));
    ASSERT_EQ(QImageReader(huge).size(), QSize(60000, 60000)); // the header itself is sound
    TBitmap bmp(3, 3);
    EXPECT_FALSE(LoadPictureFile(huge, bmp, Min, Max));
    EXPECT_FALSE(LoadPictureFile(Write("wide.png", PngHeaderOnly(3841, 100)), bmp, Min, Max));
    EXPECT_EQ(bmp.Width(), 3); // the target is left alone
}

TEST_F(PictureFile, BadFilesGiveFalse) {
    TBitmap bmp(3, 3);
    const QByteArray png = [&] {
        Save("good.png", 20, 20);
        QFile f(Path("good.png"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QByteArray jpeg = NoiseJpeg(false);
    ASSERT_TRUE(LoadPictureFile(Write("whole.jpg", jpeg), bmp, Min, Max));
    bmp = TBitmap(3, 3);
    const QString files[] = {
        Path("missing.png"),
        QString(),
        dir.path(),                                    // a folder
        Write("garbage.png", QByteArray(500, '\x5a')), // not a picture
        Write("empty.bmp", QByteArray()),
        Write("cut.png", png.left(png.size() / 2)),       // header fine, data cut off
        Write("cut.jpg", jpeg.left(jpeg.size() * 2 / 3)), // likewise: decodes half grey
        Write("picture.txt", png),                        // unknown extension
        Write("noext", png),
    };
    for (const QString& file : files) {
        EXPECT_FALSE(LoadPictureFile(file, bmp, Min, Max)) << file.toStdString();
        EXPECT_EQ(bmp.Width(), 3) << file.toStdString();
    }
    EXPECT_TRUE(IsPictureExtension("JPEG"));
    EXPECT_FALSE(IsPictureExtension("txt"));
}

TEST_F(PictureFile, AlphaBecomesTheMagentaKey) {
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(qRgba(10, 20, 30, 255));
    img.setPixel(0, 0, qRgba(0, 0, 0, 0));
    img.setPixel(1, 0, qRgba(200, 100, 50, 100)); // mostly see-through
    img.setPixel(2, 0, qRgba(200, 100, 50, 200)); // mostly opaque
    ASSERT_TRUE(img.save(Path("alpha.png")));
    TBitmap bmp;
    ASSERT_TRUE(LoadPictureFile(Path("alpha.png"), bmp, Min, Max));
    EXPECT_TRUE(bmp.Transparent);
    EXPECT_EQ(bmp.TransparentColor, clFuchsia);
    EXPECT_EQ(bmp.Pixel(0, 0), clFuchsia);
    EXPECT_EQ(bmp.Pixel(1, 0), clFuchsia);
    EXPECT_EQ(bmp.Pixel(2, 0), RGB(200, 100, 50));
    EXPECT_EQ(bmp.Pixel(5, 5), RGB(10, 20, 30));

    // An alpha channel that is opaque everywhere gives an ordinary picture.
    img.fill(qRgba(10, 20, 30, 255));
    ASSERT_TRUE(img.save(Path("opaque.png")));
    ASSERT_TRUE(LoadPictureFile(Path("opaque.png"), bmp, Min, Max));
    EXPECT_FALSE(bmp.Transparent);
}

TEST_F(PictureFile, GifWithTransparentIndexIsKeyed) {
    // 16 x 16, colour 0 red, colour 1 green (transparent); the left half is transparent.
    const QString file = Path("t.gif");
    int error = 0;
    GifFileType* gif = EGifOpenFileName(file.toLocal8Bit().constData(), false, &error);
    ASSERT_NE(gif, nullptr);
    GifColorType colours[2] = {{255, 0, 0}, {0, 255, 0}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    EGifSetGifVersion(gif, true);
    ASSERT_EQ(EGifPutScreenDesc(gif, 16, 16, 1, 0, map), GIF_OK);
    const unsigned char control[4] = {0x01, 0, 0, 1}; // transparent colour index 1
    ASSERT_EQ(EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, control), GIF_OK);
    ASSERT_EQ(EGifPutImageDesc(gif, 0, 0, 16, 16, false, nullptr), GIF_OK);
    for (int y = 0; y < 16; ++y) {
        GifPixelType line[16];
        for (int x = 0; x < 16; ++x)
            line[x] = x < 8 ? 1 : 0;
        ASSERT_EQ(EGifPutLine(gif, line, 16), GIF_OK);
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);

    TBitmap bmp;
    ASSERT_TRUE(LoadPictureFile(file, bmp, Min, Max));
    EXPECT_TRUE(bmp.Transparent);
    EXPECT_EQ(bmp.Pixel(3, 3), clFuchsia);
    EXPECT_EQ(bmp.Pixel(12, 3), RGB(255, 0, 0));
}
