// The background of a theme: its pictures found through the theme's folders, and captions
// with a shadow or contour painted into it.
#include "theme/ThemeBackground.h"
#include "platform/IniFile.h"
#include "render/FieldDrawing.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

struct TThemeBackgroundFixture : ::testing::Test {
    QTemporaryDir Dir;
    TThemeReadContext Context;
    TThemeValues Values;
    TBitmap Field, Next;

    TThemeBackgroundFixture() {
        Context.IniPath = Dir.path() + "/";
        Context.CaptionSizes.fill(QSize(40, 20));
    }

    std::unique_ptr<TBitmap> Compose(const QByteArray& theme) {
        const QString path = Dir.filePath("theme.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(theme);
        file.close();
        Values = TThemeValues();
        ReadTheme(TMemIniFile(path), Values, Context);
        InitBM(Field, Values.Look.FieldWidth, Values.Look.FieldHeight, Values.Look);
        InitBM(Next, Values.Look.NextWidth, Values.Look.NextHeight, Values.Look);
        return ComposeThemeBackground(Values, Context, Field, Next);
    }
};

int PixelsOf(const TBitmap& b, const QRect& r, TColor c) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += b.Pixel(x, y) == c;
    return n;
}

} // namespace

TEST_F(TThemeBackgroundFixture, ThePictureIsFoundInThePictureFolder) {
    QDir(Dir.path()).mkpath("pics");
    QImage picture(948, 711, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 200));
    ASSERT_TRUE(picture.save(Dir.filePath("pics/back.png")));
    auto bg = Compose("[Pictures]\nPicturesPath=pics\nBackground=back.png\n[Table]\nVisible=0\n");
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->Pixel(5, 5), RGB(0, 0, 200));
    EXPECT_EQ(Field.Pixel(5, 5), RGB(0, 0, 200)) << "the field sees the background";
}

// Only visible captions with a shadow or contour are painted, and only onto a picture.
TEST_F(TThemeBackgroundFixture, CaptionsWithEffectsArePaintedIntoThePicture) {
    const QByteArray captions = "[TextScore]\nShadow=2\nShadowColor=$0000FF\n"
                                "[TextLines]\nContour=1\nVisible=0\n"
                                "[TextLevel]\nLeft=700\nTop=650\n";
    auto bg = Compose("[Pictures]\nGradient=3\n" + captions);
    ASSERT_TRUE(bg);
    EXPECT_TRUE(Values.Texts[0].Painted);
    EXPECT_FALSE(Values.Texts[1].Painted) << "hidden";
    EXPECT_FALSE(Values.Texts[2].Painted) << "no effect";
    const TTextEx& score = Values.Texts[0];
    EXPECT_GT(PixelsOf(*bg, QRect(score.Look.Left, score.Look.Top, 60, 30), RGB(255, 0, 0)), 10)
        << "the red shadow";
    EXPECT_EQ(PixelsOf(*bg, QRect(700, 650, 60, 30), RGB(0, 0, 0)), 60 * 30)
        << "a caption without effects stays a label";

    EXPECT_FALSE(Compose(captions));
    EXPECT_FALSE(Values.Texts[0].Painted) << "no picture, no painting";
}

// The table's place is kept as the theme gives it, even at the ends of the int range; its
// areas, frame and grid then lie outside the picture and leave it as a far-away table does
// (the sanitizer pass would report any sum that overflowed on the way).
TEST_F(TThemeBackgroundFixture, ATableAtTheEndsOfTheIntRangeLeavesThePictureAlone) {
    const QByteArray look = "[Pictures]\nGradient=3\n[Table]\nBrightnessR=40\nBrightnessB=-30\n";
    const auto far = Compose(look + "Left=100000\nTop=-100000\n");
    ASSERT_TRUE(far);
    for (const char* place :
         {"Left=2147483647\nTop=-2147483648\n", "Left=-2147483648\nTop=2147483647\n"}) {
        const auto extreme = Compose(look + place);
        ASSERT_TRUE(extreme);
        EXPECT_TRUE(std::abs(static_cast<long long>(Values.Look.TableLeft)) >= 2147483647) << place;
        EXPECT_EQ(extreme->Image(), far->Image()) << place;
    }
}
