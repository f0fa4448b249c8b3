// A thumbnail cache file is outside input like any picture (anyone who can write the user's
// cache folder can place one): what it costs is bounded by what a thumbnail needs, whatever
// else the file holds.
#include "shell/themes/ThumbnailCache.h"
#include "support/FileHelpers.h"
#include "support/PeakMemory.h"
#include "support/PngChunks.h"
#include "support/TempFiles.h"

#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

namespace {

constexpr qint64 MB = 1024 * 1024;

QImage Thumbnail() {
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(qRgb(20, 120, 60));
    image.setPixel(3, 4, qRgb(250, 0, 0));
    return image;
}

// The PNG with `chunks` right before its picture data.
QByteArray BeforePixels(const QByteArray& png, const QByteArray& chunks) {
    const qsizetype data = png.indexOf("IDAT") - 4; // the chunk's length comes first
    return png.first(data) + chunks + png.sliced(data);
}

// A cache file that the cache itself wrote for the theme as it is, with 100 KB of compressed
// text added: 100 chunks, each inflating to 1 MB. It is read as the thumbnail it holds, without
// the text ever being inflated.
TEST(ThumbnailCache, CompressedTextInACacheFileIsNeverInflated) {
    const TRedirectedSettings settings;
    const TTempFolder themes;
    const QString theme = themes.Write(QStringLiteral("Mine.ini"), "[Stakkato]\n");
    ASSERT_TRUE(StoreThumbnail(theme, Thumbnail()));
    const QString cache = ThumbnailFile(theme);
    const QByteArray letters = ZlibOfLetters(MB);
    QByteArray text;
    for (int i = 0; i < 100; ++i)
        text += PngChunk("zTXt", QByteArray("Note") + QByteArray::number(i) +
                                     QByteArray("\0\0", 2) + letters);
    WriteFile(cache, BeforePixels(ReadAll(cache), text));
    ASSERT_LT(QFileInfo(cache).size(), 4 * MB); // small enough to be read as a cache file

    QImage read;
    const qint64 growth = PeakGrowth([&] { read = CachedThumbnail(theme); });
    ASSERT_GE(growth, 0) << "the peak memory could not be measured";
    EXPECT_LT(growth, 32 * MB);
    EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), Thumbnail());
}

} // namespace
