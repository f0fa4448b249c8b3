// Small picture files that cost a decoder far more than their pictures: PNG text chunks that
// inflate into hundreds of megabytes, and progressive JPEGs that repeat a scan thousands of
// times. Any picture slot takes files from themes of unknown origin, so such a file must be
// read or refused within a bounded decoding work and 64 MB, and nothing of its text may stay in
// memory.
#include "platform/Bitmap.h"
#include "platform/PictureBytes.h"
#include "platform/PictureFile.h"
#include "platform/PictureSave.h"
#include "support/PeakMemory.h"
#include "support/PngChunks.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

const QSize Min(16, 16);
const QSize Max(3840, 2160);
constexpr qint64 MB = 1024 * 1024;

QByteArray Encode(const QImage& image, const char* format, bool progressive = false,
                  const QString& comment = {}) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setProgressiveScanWrite(progressive);
    if (!comment.isEmpty())
        writer.setText(QStringLiteral("Description"), comment);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

QImage TestPicture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(qRgb(40, 80, 120));
    image.setPixel(1, 2, qRgb(250, 5, 9));
    return image;
}

// A 32 x 24 PNG of 170 KB with text of each kind before and after its picture data, 160 MB
// when inflated (in chunks of 4 MB, which the PNG library inflates one by one without
// complaint).
QByteArray PngTextBomb() {
    const QByteArray png = Encode(TestPicture(32, 24), "png");
    const QByteArray letters = ZlibOfLetters(4 * 1024 * 1024);
    QByteArray text;
    for (int i = 0; i < 10; ++i) {
        text += PngChunk("zTXt", QByteArray("Comment\0\0", 9) + letters);
        text += PngChunk("iTXt", QByteArray("Comment\0\1\0\0\0", 12) + letters);
    }
    text += PngChunk("tEXt", QByteArray("Title\0", 6) + QByteArray(10000, 'B'));
    const qsizetype afterHeader = 8 + 25;              // the signature and the header chunk
    const qsizetype end = png.lastIndexOf("IEND") - 4; // the end chunk's length
    return png.first(afterHeader) + text + png.sliced(afterHeader, end - afterHeader) + text +
           png.sliced(end);
}

// An icon file of one picture, the PNG `png`.
QByteArray IconOf(const QByteArray& png, int w, int h) {
    QByteArray ico("\0\0\1\0\1\0", 6);
    ico += char(w);
    ico += char(h);
    ico += QByteArray("\0\0\1\0\x20\0", 6); // no palette; one plane, 32 bits
    auto le32 = [&ico](quint32 v) {
        for (int i = 0; i < 4; ++i)
            ico += char((v >> (8 * i)) & 0xFF);
    };
    le32(quint32(png.size()));
    le32(22);
    return ico + png;
}

// The parts of a JPEG: everything before its last scan, the last scan with its data, the end.
struct TJpegParts {
    QByteArray Head, LastScan, Tail;
};
TJpegParts SplitAtLastScan(const QByteArray& jpeg) {
    const qsizetype scan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    return {jpeg.first(scan), jpeg.sliced(scan, end - scan), jpeg.sliced(end)};
}

// A flat progressive JPEG whose last scan, a refinement of the brightness, repeats `repeats`
// times: each repeat is a few bytes and costs the decoder a pass over every coefficient of the
// picture's brightness.
QByteArray RepeatedScanJpeg(int repeats, int w = 2048, int h = 2048) {
    QImage flat(w, h, QImage::Format_RGB32);
    flat.fill(qRgb(90, 140, 30));
    const TJpegParts parts = SplitAtLastScan(Encode(flat, "jpeg", true));
    return parts.Head + parts.LastScan.repeated(repeats) + parts.Tail;
}

// What one more brightness refinement costs at `w` x `h` in quarter-size colour, the way an
// encoder writes it: every brightness block, for 63 coefficients and the block.
qint64 RefinementWork(int w, int h) {
    return qint64((w + 15) / 16 * 2) * ((h + 15) / 16 * 2) * 64;
}

class PictureBomb : public testing::Test {
protected:
    QString Write(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    }

    // Loads `file` and checks the memory bound: at most 64 MB. The time a decoder may spend is
    // bounded by the work its headers announce (JpegWork.*); bench_jpeg_work measures it.
    bool LoadWithinBounds(const QString& file, TBitmap& bitmap) {
        bool loaded = false;
        const qint64 growth = PeakGrowth([&] { loaded = LoadPictureFile(file, bitmap, Min, Max); });
        EXPECT_GE(growth, 0) << "the peak memory could not be measured";
        EXPECT_LT(growth, 64 * MB) << file.toStdString();
        return loaded;
    }

    QTemporaryDir dir;
};

// 160 MB of text in 170 KB: the picture loads with its pixels, and no text is inflated or kept,
// in a PNG file or in the picture of an icon.
TEST_F(PictureBomb, PngTextIsNeitherInflatedNorKept) {
    const QByteArray bomb = PngTextBomb();
    ASSERT_LT(bomb.size(), 200 * 1024);
    ASSERT_EQ(QImage::fromData(Encode(TestPicture(32, 24), "png")).size(), QSize(32, 24));
    const QString files[] = {Write("bomb.png", bomb), Write("bomb.ico", IconOf(bomb, 32, 24))};
    for (const QString& file : files) {
        TBitmap bitmap;
        ASSERT_TRUE(LoadWithinBounds(file, bitmap)) << file.toStdString();
        EXPECT_EQ(QSize(bitmap.Width(), bitmap.Height()), QSize(32, 24)) << file.toStdString();
        EXPECT_EQ(bitmap.Pixel(1, 2), RGB(250, 5, 9)) << file.toStdString();
        EXPECT_TRUE(bitmap.Image().textKeys().isEmpty()) << file.toStdString();
    }
}

// A picture file is read into memory whole, so one far larger than any picture within the
// limits needs (its pixels and 16 MB for profiles and metadata) is not read at all.
TEST_F(PictureBomb, FilesFarLargerThanTheirPicturesAreNotRead) {
    const QByteArray png = Encode(TestPicture(32, 24), "png");
    const qint64 room = qint64(32) * 32 * 8 + 16 * MB; // for a picture of up to 32 x 32
    TBitmap bitmap;
    EXPECT_TRUE(LoadPictureFile(Write("room.png", png + QByteArray(room - png.size(), '\0')),
                                bitmap, Min, QSize(32, 32)));
    EXPECT_FALSE(LoadPictureFile(Write("big.png", png + QByteArray(room - png.size() + 1, '\0')),
                                 bitmap, Min, QSize(32, 32)));
}

// Thousands of repeated scans make the JPEG unusable, fast; the progressive JPEGs that encoders
// write, baseline ones, and the most refinements the budget leaves room for still load.
TEST_F(PictureBomb, JpegWithEndlessScansIsRefused) {
    const QByteArray bomb = RepeatedScanJpeg(5000);
    ASSERT_LT(bomb.size(), 200 * 1024);
    ASSERT_GT(JpegDecodingWork(bomb), MaxJpegDecodingWork);
    TBitmap bitmap(3, 3);
    EXPECT_FALSE(LoadWithinBounds(Write("scans.jpg", bomb), bitmap));
    EXPECT_FALSE(LoadWithinBounds(Write("scans-named.png", bomb), bitmap));
    EXPECT_EQ(bitmap.Width(), 3); // left alone

    const QByteArray tenScans = RepeatedScanJpeg(1);
    const qint64 room =
        (MaxJpegDecodingWork - JpegDecodingWork(tenScans)) / RefinementWork(2048, 2048);
    ASSERT_GE(room, 1);
    const QByteArray limit = RepeatedScanJpeg(1 + int(room));
    ASSERT_LE(JpegDecodingWork(limit), MaxJpegDecodingWork);
    ASSERT_GT(JpegDecodingWork(RepeatedScanJpeg(2 + int(room))), MaxJpegDecodingWork);
    const QString usable[] = {Write("progressive.jpg", Encode(TestPicture(64, 48), "jpeg", true)),
                              Write("baseline.jpg", Encode(TestPicture(64, 48), "jpeg")),
                              Write("limit.jpg", limit)};
    for (const QString& file : usable) {
        EXPECT_TRUE(LoadPictureFile(file, bitmap, Min, QSize(2048, 2048))) << file.toStdString();
        EXPECT_GE(bitmap.Width(), 64) << file.toStdString();
    }
}

// The budget bounds work, not scans: 99 refinement scans of a few bytes each over a picture of
// the largest size are refused, although fewer scans than that make a usable picture at a
// small size. The program's own progressive JPEG of that size, at the highest quality, loads.
TEST_F(PictureBomb, JpegWorkIsBoundedAtTheLargestSize) {
    const QByteArray bomb = RepeatedScanJpeg(90, Max.width(), Max.height());
    ASSERT_LT(bomb.size(), 100 * 1024);
    TBitmap bitmap(3, 3);
    EXPECT_FALSE(LoadWithinBounds(Write("large.jpg", bomb), bitmap));
    EXPECT_EQ(bitmap.Width(), 3);
    EXPECT_TRUE(
        LoadPictureFile(Write("small.jpg", RepeatedScanJpeg(90, 64, 48)), bitmap, Min, Max));
    EXPECT_EQ(bitmap.Width(), 64);

    TBitmap noise(Max.width(), Max.height());
    quint32 seed = 12345;
    for (int y = 0; y < noise.Height(); ++y) {
        std::uint8_t* row = noise.ScanLine(y);
        for (int x = 0; x < noise.Width() * 3; ++x) {
            seed = seed * 1664525u + 1013904223u;
            row[x] = std::uint8_t(seed >> 24);
        }
    }
    const QString saved = dir.filePath(QStringLiteral("saved.jpg"));
    ASSERT_TRUE(SavePicture(noise, saved, TPictureFormat::Jpeg));
    TBitmap loaded;
    EXPECT_TRUE(LoadPictureFile(saved, loaded, Min, Max));
    EXPECT_EQ(QSize(loaded.Width(), loaded.Height()), Max);
}

// The work follows the markers as a decoder does: a start-of-scan marker inside a comment or
// inside the scan data (where a 0xFF byte is followed by 0) is none. A 64 x 48 picture in
// quarter-size colour has 4 x 3 units of 16 x 16 pixels: 48 brightness blocks and 12 of each
// colour.
TEST(JpegWork, CountsTheCoefficientsADecoderVisits) {
    const QByteArray baseline = Encode(TestPicture(64, 48), "jpeg");
    const QByteArray progressive = Encode(TestPicture(64, 48), "jpeg", true);
    const TJpegParts parts = SplitAtLastScan(baseline);
    QByteArray comment("\xFF\xFE\x00\x0A", 4); // its length, then eight bytes
    comment += QByteArray("\xFF\xDA\xFF\xDA\xFF\xDA\xFF\xDA", 8);
    QByteArray arithmetic = baseline;
    arithmetic[baseline.indexOf("\xFF\xC0") + 1] = '\xC9';
    // The progressive scans: both DC scans over all 72 blocks (one coefficient each); for the
    // brightness the bands 1-5, 6-63 and two refinements 1-63, for each colour two bands 1-63.
    const qint64 progressiveWork = 2 * 72 * 2 + 48 * (6 + 59 + 64 + 64) + 2 * 2 * 12 * 64;
    QByteArray badBand = progressive; // its last scan's band made 40-20
    badBand[progressive.lastIndexOf("\xFF\xDA") + 7] = 40;
    badBand[progressive.lastIndexOf("\xFF\xDA") + 8] = 20;
    QByteArray unknownComponent = baseline; // the scan names component 9 for the first one
    unknownComponent[baseline.lastIndexOf("\xFF\xDA") + 5] = 9;
    struct Case {
        const char* Name;
        QByteArray Bytes;
        qint64 Work;
    } const cases[] = {
        {"baseline", baseline, 72 * 65},
        {"comment holding markers", parts.Head + comment + parts.LastScan + parts.Tail, 72 * 65},
        {"stuffed data byte", parts.Head + parts.LastScan + QByteArray("\xFF\x00\xDA", 3), 72 * 65},
        {"scans after the end", baseline + parts.LastScan, 72 * 65},
        {"scan repeated", parts.Head + parts.LastScan.repeated(3) + parts.Tail, 3 * 72 * 65},
        {"arithmetic coding", arithmetic, 72 * 65 * ArithmeticJpegWeight},
        {"progressive", progressive, progressiveWork},
        {"band out of order", badBand, progressiveWork - 48 * 64 + 48 * 65},
        {"unknown component", unknownComponent, 24 * 65},
        {"no JPEG", QByteArray("\xFF\xDA\xFF\xDA", 4), 0},
        {"scan without a frame", QByteArray("\xFF\xD8\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 12),
         0},
        {"cut in a length", QByteArray("\xFF\xD8\xFF\xDA\x00", 5), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JpegDecodingWork(c.Bytes), c.Work) << c.Name;
}

// Text a picture brings (here a JPEG comment) is not kept with the loaded picture.
TEST_F(PictureBomb, LoadedPicturesKeepNoText) {
    const QString comment(60000, QLatin1Char('c'));
    const QByteArray jpeg = Encode(TestPicture(32, 24), "jpeg", false, comment);
    ASSERT_FALSE(QImage::fromData(jpeg).textKeys().isEmpty()); // the decoder reads it
    TBitmap bitmap;
    ASSERT_TRUE(LoadPictureFile(Write("comment.jpg", jpeg), bitmap, Min, Max));
    EXPECT_TRUE(bitmap.Image().textKeys().isEmpty());
    QImage withText = TestPicture(20, 20);
    withText.setText(QStringLiteral("Comment"), comment);
    bitmap.Assign(withText);
    EXPECT_TRUE(bitmap.Image().textKeys().isEmpty());
    EXPECT_EQ(bitmap.Pixel(1, 2), RGB(250, 5, 9));
}

} // namespace
