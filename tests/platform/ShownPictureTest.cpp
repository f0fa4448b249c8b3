// A bitmap in the screen's format: what is asked for is up to date, whatever changed before,
// and an unchanged bitmap costs no conversion.
#include "platform/ShownPicture.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"

#include <QRect>
#include <gtest/gtest.h>
#include <random>

namespace {

TBitmap Noise(int width, int height, unsigned seed) {
    TBitmap bitmap(width, height);
    std::mt19937 random(seed);
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bitmap.ScanLine(y);
        for (int x = 0; x < 3 * width; ++x)
            row[x] = static_cast<std::uint8_t>(random());
    }
    return bitmap;
}

QImage PartOf(const QImage& image, const QRect& area) {
    return image.copy(area).convertToFormat(QImage::Format_RGB32);
}

} // namespace

TEST(ShownPicture, TheAskedPartFollowsEveryChange) {
    TBitmap bitmap = Noise(97, 61, 1);
    TShownPicture shown;
    ASSERT_EQ(shown.Sync(bitmap).format(), QImage::Format_RGB32);
    EXPECT_EQ(shown.Sync(bitmap), bitmap.Image().convertToFormat(QImage::Format_RGB32));

    // Changes here and there, each followed by the parts a window would paint.
    const struct {
        QRect Drawn, Painted;
    } steps[] = {
        {{10, 10, 5, 5}, {8, 8, 10, 10}},     // drawn and painted where it was drawn
        {{50, 20, 30, 30}, {0, 0, 20, 20}},   // painted elsewhere: the drawn part waits
        {{0, 0, 97, 1}, {40, 15, 57, 46}},    // the earlier change is painted now
        {{90, 55, 7, 6}, {0, 0, 97, 61}},     // all of it
        {{-5, -5, 200, 200}, {96, 60, 1, 1}}, // a part at the corner, after a change of all
    };
    unsigned seed = 2;
    for (const auto& step : steps) {
        bitmap.Canvas().CopyRect(step.Drawn, Noise(97, 61, seed++), QRect(0, 0, 97, 61));
        const QImage& image = shown.Sync(bitmap, step.Painted);
        const QRect part = step.Painted & bitmap.Image().rect();
        EXPECT_EQ(image.copy(part), PartOf(bitmap.Image(), part))
            << step.Painted.x() << "," << step.Painted.y();
    }
    EXPECT_EQ(shown.Sync(bitmap), bitmap.Image().convertToFormat(QImage::Format_RGB32));
}

TEST(ShownPicture, AnUnchangedPictureIsNotConvertedAgain) {
    const TBitmap bitmap = Noise(300, 200, 3);
    TShownPicture shown;
    const qint64 first = shown.Sync(bitmap).cacheKey();
    EXPECT_EQ(shown.Sync(bitmap, QRect(0, 0, 300, 200)).cacheKey(), first);
    EXPECT_EQ(shown.Sync(bitmap).cacheKey(), first);

    TBitmap copy = bitmap; // the same pixels, shared: nothing to convert either
    EXPECT_EQ(shown.Sync(copy).cacheKey(), first);
    copy.SetPixel(0, 0, RGB(255, 0, 0));
    EXPECT_EQ(shown.Sync(copy).pixel(0, 0), qRgb(255, 0, 0));
}

TEST(ShownPicture, EmptyAndResizedPictures) {
    TShownPicture shown;
    EXPECT_TRUE(shown.Sync(TBitmap()).isNull());
    TBitmap bitmap = Noise(20, 10, 4);
    EXPECT_EQ(shown.Sync(bitmap).size(), QSize(20, 10));
    bitmap = Noise(7, 30, 5);
    EXPECT_EQ(shown.Sync(bitmap, QRect(0, 0, 7, 30)),
              bitmap.Image().convertToFormat(QImage::Format_RGB32));
    bitmap.SetSize(0, 0);
    EXPECT_TRUE(shown.Sync(bitmap).isNull());
}
