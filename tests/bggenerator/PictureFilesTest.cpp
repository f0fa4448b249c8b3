// Saving the generator's picture: the name a filter gives, every format read back at the
// picture's size (and by ImageMagick when it is installed), the lossless formats pixel for
// pixel, and no partial file when writing fails.
#include "bggenerator/PictureCommands.h"
#include "platform/Bitmap.h"
#include "render/EffectTestUtil.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

struct TNameCase {
    const char* Typed;
    int Filter;
    const char* Saved;
};

// The format follows the filter; a name keeps only the filter's own extension.
TEST(SaveName, AppendsTheFilterExtensionUnlessTheNameEndsWithIt) {
    const TNameCase cases[] = {
        {"sky", 1, "sky.png"},
        {"sky.jpg", 1, "sky.jpg.png"},
        {"sky.PNG", 1, "sky.PNG"},
        {"bg", 2, "bg.jpg"},
        {"bg.jpeg", 2, "bg.jpeg.jpg"},
        {"bg.jpeg", 3, "bg.jpeg"},
        {"bg.JPG", 3, "bg.JPG.jpeg"},
        {"bg.png", 4, "bg.png.gif"},
        {"bg.gif", 4, "bg.gif"},
        {"bg.Bmp", 5, "bg.Bmp"},
        {"bg", 5, "bg.bmp"},
        {"/tmp/a.png/b", 1, "/tmp/a.png/b.png"}, // a dot in a folder name is no extension
        {"sky.png.jpg", 1, "sky.png.jpg.png"},
        {"sky", 0, "sky.png"}, // an unknown filter counts as the first
        {"sky", 9, "sky.png"},
    };
    for (const TNameCase& c : cases)
        EXPECT_EQ(SaveName(QString::fromUtf8(c.Typed), c.Filter), QString::fromUtf8(c.Saved))
            << c.Typed << " with filter " << c.Filter;
    EXPECT_EQ(SaveFormat(1), TPictureFormat::Png);
    EXPECT_EQ(SaveFormat(2), TPictureFormat::Jpeg);
    EXPECT_EQ(SaveFormat(3), TPictureFormat::Jpeg);
    EXPECT_EQ(SaveFormat(4), TPictureFormat::Gif);
    EXPECT_EQ(SaveFormat(5), TPictureFormat::Bmp);
}

struct TFormatCase {
    TPictureFormat Format;
    const char* Extension;
    const char* QtFormat;
    const char* Magick; // ImageMagick's name of the coder that reads it
    bool Lossless;
};

const TFormatCase Formats[] = {
    {TPictureFormat::Png, "png", "png", "PNG", true},
    {TPictureFormat::Jpeg, "jpg", "jpeg", "JPEG", false},
    {TPictureFormat::Gif, "gif", "gif", "GIF", false},
    {TPictureFormat::Bmp, "bmp", "bmp", "BMP3", true}, // BMP3: the 40-byte header, 24 bits
};

QString Identify(const QString& path, const char* format) {
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (identify.isEmpty())
        return {};
    QProcess p;
    p.start(identify, {QStringLiteral("-format"), QLatin1String(format), path});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// Odd sizes catch row padding faults; the varied pixels catch channel order faults.
TEST(SavePicture, EveryFormatReadsBackAtThePicturesSize) {
    TTempFolder dir;
    const TBitmap picture = Varied(37, 23);
    for (const TFormatCase& f : Formats) {
        const QString path = dir.FilePath(QStringLiteral("bg.") + QLatin1String(f.Extension));
        QString error;
        ASSERT_TRUE(SavePicture(picture, path, f.Format, &error)) << qPrintable(error);
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), QByteArray(f.QtFormat)) << f.Extension;
        const QImage back = reader.read();
        ASSERT_FALSE(back.isNull()) << f.Extension;
        EXPECT_EQ(back.size(), QSize(37, 23)) << f.Extension;
        if (f.Lossless) {
            TBitmap read;
            read.Assign(back);
            EXPECT_TRUE(SamePixels(read, picture)) << f.Extension;
        }
        const QString seen = Identify(path, "%m %w %h");
        if (!seen.isEmpty()) {
            EXPECT_EQ(seen, QStringLiteral("%1 37 23").arg(QLatin1String(f.Magick))) << f.Extension;
        }
    }
}

// Quality 100 progressive, as the rules ask: the start-of-frame marker of a progressive JPEG
// is FFC2, and the quantisation tables of quality 100 hold only ones.
TEST(SavePicture, JpegIsProgressiveAtQuality100) {
    TTempFolder dir;
    const QString path = dir.FilePath(QStringLiteral("bg.jpg"));
    ASSERT_TRUE(SavePicture(Varied(40, 30), path, TPictureFormat::Jpeg));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.contains(QByteArray("\xFF\xC2", 2)));
    EXPECT_FALSE(bytes.contains(QByteArray("\xFF\xC0", 2)));
    const qsizetype dqt = bytes.indexOf(QByteArray("\xFF\xDB", 2));
    ASSERT_GE(dqt, 0);
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(static_cast<unsigned char>(bytes[dqt + 5 + i]), 1) << i;
    const QString quality = Identify(path, "%Q %[interlace]");
    if (!quality.isEmpty()) {
        EXPECT_EQ(quality, QStringLiteral("100 JPEG"));
    }
}

// A picture of few colours fits a GIF palette exactly; BMP is written with 24 bits.
TEST(SavePicture, GifKeepsFewColoursExactlyAndBmpHas24Bits) {
    TTempFolder dir;
    TBitmap picture(33, 17);
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 33; ++x)
            picture.SetPixel(x, y,
                             (x / 4 + y / 5) % 3 == 0   ? RGB(200, 10, 30)
                             : (x / 4 + y / 5) % 3 == 1 ? RGB(0, 128, 255)
                                                        : RGB(250, 250, 250));
    const QString gif = dir.FilePath(QStringLiteral("few.gif"));
    ASSERT_TRUE(SavePicture(picture, gif, TPictureFormat::Gif));
    TBitmap back;
    back.Assign(QImage(gif));
    EXPECT_TRUE(SamePixels(back, picture));

    const QString bmp = dir.FilePath(QStringLiteral("deep.bmp"));
    ASSERT_TRUE(SavePicture(picture, bmp, TPictureFormat::Bmp));
    QFile file(bmp);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(30);
    EXPECT_EQ(static_cast<unsigned char>(header[28]), 24); // bits per pixel
}

// A write that cannot finish leaves the old file untouched and no new file behind, and says
// why.
TEST(SavePicture, AFailedWriteLeavesNoFileAndTellsWhy) {
    TTempFolder dir;
    const QString missing = dir.FilePath(QStringLiteral("no/such/folder/bg.png"));
    QString error;
    EXPECT_FALSE(SavePicture(Varied(8, 8), missing, TPictureFormat::Png, &error));
    EXPECT_FALSE(QFile::exists(missing));
    EXPECT_TRUE(error.contains(missing));

    const QString old = dir.Write(QStringLiteral("old.png"), "old content");
    EXPECT_FALSE(SavePicture(TBitmap(), old, TPictureFormat::Png, &error));
    QFile file(old);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("old content"));
}

// Loading refuses pictures beyond 3840 x 2160 from their header and leaves the bitmap alone.
TEST(LoadBitmapW, TakesPicturesWithinTheLimitsOnly) {
    TTempFolder dir;
    const QString small = dir.FilePath(QStringLiteral("small.png"));
    ASSERT_TRUE(SavePicture(Varied(12, 9), small, TPictureFormat::Png));
    const QString big = dir.FilePath(QStringLiteral("big.png"));
    QImage wide(3841, 1, QImage::Format_RGB32);
    wide.fill(Qt::red);
    ASSERT_TRUE(wide.save(big));

    std::unique_ptr<TBitmap> bitmap = std::make_unique<TBitmap>(Filled(3, 3, RGB(0, 0, 255)));
    EXPECT_FALSE(LoadBitmapW(bitmap, big));
    EXPECT_FALSE(LoadBitmapW(bitmap, dir.FilePath(QStringLiteral("missing.png"))));
    EXPECT_FALSE(LoadBitmapW(bitmap, dir.Write(QStringLiteral("broken.png"), "not a png")));
    ASSERT_TRUE(bitmap);
    EXPECT_TRUE(SamePixels(*bitmap, Filled(3, 3, RGB(0, 0, 255))));

    EXPECT_TRUE(LoadBitmapW(bitmap, small));
    EXPECT_TRUE(SamePixels(*bitmap, Varied(12, 9)));
}

// A 5 x 3 picture: S is 3 x 2 (rounded means of 2 x 2 blocks, the last column and row
// repeated); the right and lower copies are cut to the picture. Worked out by hand:
// red = x + y gives S = {1 3 5 / 3 5 6} (4.5 rounds up), blue = 10x + 40y gives
// S = {25 45 60 / 85 105 120}.
TEST(SetMultiplication, MirrorsFourHalfSizeCopies) {
    TBitmap picture(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.SetPixel(x, y, RGB(x + y, 7, 10 * x + 40 * y));
    SetMultiplication(picture);
    const int red[3][5] = {{1, 3, 5, 5, 3}, {3, 5, 6, 6, 5}, {3, 5, 6, 6, 5}};
    const int blue[3][5] = {
        {25, 45, 60, 60, 45}, {85, 105, 120, 120, 105}, {85, 105, 120, 120, 105}};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(GetRValue(picture.Pixel(x, y)), red[y][x]) << x << "," << y;
            EXPECT_EQ(GetGValue(picture.Pixel(x, y)), 7) << x << "," << y;
            EXPECT_EQ(GetBValue(picture.Pixel(x, y)), blue[y][x]) << x << "," << y;
        }
}

// An even picture tiles without seams: opposite edges are equal.
TEST(SetMultiplication, EvenPictureTilesWithoutSeams) {
    TBitmap picture = Varied(8, 6);
    SetMultiplication(picture);
    for (int y = 0; y < 6; ++y)
        EXPECT_EQ(picture.Pixel(0, y), picture.Pixel(7, y)) << y;
    for (int x = 0; x < 8; ++x)
        EXPECT_EQ(picture.Pixel(x, 0), picture.Pixel(x, 5)) << x;
}

} // namespace
