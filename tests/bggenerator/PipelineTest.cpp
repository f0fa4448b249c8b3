// The refresh pipeline over the settings record: sizes and values written back, the base
// layer chosen by the gradient type and the switches, the layers in their order.
#include "bggenerator/Pipeline.h"
#include "bggenerator/Borders.h"
#include "bggenerator/Lighting.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "render/BitmapEffects.h"
#include "render/EffectTestUtil.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A small four-colour picture, so that refreshes are repeatable.
BGSettings FourColours(int w, int h) {
    // Sets only the sizes and the four-colour switch; everything else keeps the record's defaults,
    // which the expected pictures below rely on.
    BGSettings s;
    s.WidthE = QString::number(w);
    s.HeightE = QString::number(h);
    s.Colors4TB = true;
    return s;
}

} // namespace

// Text that is no number falls back to the picture area's size, while a number outside the limits
// is pulled to the nearest one: 5000 becomes 2160, and 8 and -3 both become 16. The record is
// changed by the refresh itself, so the edits show the values that were really used.
TEST(Pipeline, SizesAndTextureValuesAreClampedAndWrittenBack) {
    BGSettings s;
    s.WidthE = QStringLiteral("abc");
    s.HeightE = QStringLiteral("5000");
    s.ReliefE = QStringLiteral("7");
    std::unique_ptr<TBitmap> bmp;
    RefreshBM(s, bmp, 300, 200);
    EXPECT_EQ(s.WidthE, QStringLiteral("300")); // the picture area's width
    EXPECT_EQ(s.HeightE, QStringLiteral("2160"));
    EXPECT_EQ(s.TransparencyE, QStringLiteral("32"));
    EXPECT_EQ(s.ReliefE, QStringLiteral("2"));
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->Width(), 300);
    EXPECT_EQ(bmp->Height(), 2160);

    s.WidthE = QStringLiteral("8");
    s.HeightE = QStringLiteral("-3");
    RefreshBM(s, bmp, 300, 200);
    EXPECT_EQ(s.WidthE, QStringLiteral("16"));
    EXPECT_EQ(s.HeightE, QStringLiteral("16"));
    // The picture area's own size is held to the limits too.
    s.WidthE.clear();
    // Empty edits take the fallback as "abc" does, and the fallback is clamped after that: 9000 x
    // 3 becomes 3840 x 16.
    s.HeightE.clear();
    RefreshBM(s, bmp, 9000, 3);
    EXPECT_EQ(bmp->Width(), 3840);
    EXPECT_EQ(bmp->Height(), 16);
}

// The result compares the new size with the bitmap left by the call before, so the calls build on
// each other and their order matters. The sizes run 100x80, 120x80, 120x80, 120x79, 119x200.
TEST(Pipeline, ShrunkOnlyWhenNarrowerOrLower) {
    BGSettings s = FourColours(100, 80);
    std::unique_ptr<TBitmap> bmp;
    EXPECT_FALSE(RefreshBM(s, bmp, 10, 10)); // no picture before
    s.WidthE = QStringLiteral("120");
    EXPECT_FALSE(RefreshBM(s, bmp, 10, 10));
    EXPECT_FALSE(RefreshBM(s, bmp, 10, 10)); // same size
    s.HeightE = QStringLiteral("79");
    EXPECT_TRUE(RefreshBM(s, bmp, 10, 10));
    // One smaller side is enough: the width drops from 120 to 119 while the height grows from 79
    // to 200.
    s.WidthE = QStringLiteral("119");
    s.HeightE = QStringLiteral("200");
    EXPECT_TRUE(RefreshBM(s, bmp, 10, 10));
}

TEST(Pipeline, BaseLayerFollowsGradientTypeAndSwitches) {
    BGSettings s = FourColours(40, 30);
    std::unique_ptr<TBitmap> bmp;
    RefreshBM(s, bmp, 0, 0);
    TBitmap four(40, 30);
    SetGradient4(four, 0, 0, 40, 30, 0, 192, 0, 255, 255, 0, 255, 255, 0, 255, 0, 0);
    EXPECT_TRUE(SamePixels(*bmp, four));
    // A copy by value, because the next refresh works through the same pointer.
    const TBitmap first = *bmp;
    RefreshBM(s, bmp, 0, 0);
    EXPECT_TRUE(SamePixels(*bmp, first)); // the same four colours every time

    // Up: a random field, new at every refresh.
    s.Colors4TB = false;
    // The first refresh starts at seed 5 and the second goes on from where the sequence stands, so
    // the two fields differ. Seeding with 5 again further down lets the direct SetGenerator call
    // draw the same numbers as the first. This holds only while a refresh takes no random number
    // before the field.
    RandSeed(5);
    RefreshBM(s, bmp, 0, 0);
    const TBitmap random1 = *bmp;
    RefreshBM(s, bmp, 0, 0);
    EXPECT_FALSE(SamePixels(*bmp, random1));
    RandSeed(5);
    TBitmap expected(40, 30);
    SetGenerator(expected, 0, 0, 40, 30);
    EXPECT_TRUE(SamePixels(random1, expected));

    // Type 1: the three-colour gradient, whatever the four-colour switch says.
    s.GradientType = 1;
    s.Colors4TB = true;
    // The direction is read only in linear mode, so radial must be off for the 9 to be clamped to
    // 7.
    s.RadialTB = false;
    s.DirectionE = QStringLiteral("9");
    RefreshBM(s, bmp, 0, 0);
    EXPECT_EQ(s.DirectionE, QStringLiteral("7"));
    TBitmap gradient(40, 30);
    // Only mode and direction are set here; the other members keep their defaults, which must give
    // the same picture as the defaults of the settings record.
    Gradient3Params p;
    p.Radial = false;
    p.Direction = 7;
    Gradient3(gradient, p);
    EXPECT_TRUE(SamePixels(*bmp, gradient));
}

// X and Y are held to 0..100. The record starts out radial, so the first read leaves the
// direction's "x" alone; once radial is off, the same text is no number and becomes 0.
TEST(Pipeline, GradientEditsReadOnlyForTheirMode) {
    BGSettings s;
    s.XE = QStringLiteral("150");
    s.YE = QStringLiteral("-5");
    s.DirectionE = QStringLiteral("x");
    Gradient3Params p = ReadGradient3(s);
    EXPECT_EQ(p.X, 100);
    EXPECT_EQ(p.Y, 0);
    EXPECT_EQ(s.XE, QStringLiteral("100"));
    EXPECT_EQ(s.YE, QStringLiteral("0"));
    EXPECT_EQ(s.DirectionE, QStringLiteral("x")); // linear only
    s.RadialTB = false;
    p = ReadGradient3(s);
    EXPECT_EQ(p.Direction, 0);
    EXPECT_EQ(s.DirectionE, QStringLiteral("0"));
}

// Nearly every edit is out of range or empty, so the picture matches only if the layers paint with
// the corrected values. The empty ellipse height becomes 80, twice the picture's height of 40.
TEST(Pipeline, LayersPaintInOrderWithTheirWrittenBackValues) {
    BGSettings s = FourColours(60, 40);
    s.Border1TB = true;
    s.BorderE = QStringLiteral("150");
    s.ColorBP = RGB(10, 20, 30);
    s.Border2TB = true;
    s.SmoothnessE = QStringLiteral("77");
    s.EllipseTB = true;
    s.WidthEE = QStringLiteral("5");
    s.HeightEE = QStringLiteral("");
    s.XEE = QStringLiteral("30");
    s.YEE = QStringLiteral("20");
    s.AngleEE = QStringLiteral("100");
    s.StripTB = true;
    s.StripWidthE = QStringLiteral("1000");
    s.StripXE = QStringLiteral("-1");
    s.StripYE = QStringLiteral("20");
    std::unique_ptr<TBitmap> bmp;
    RefreshBM(s, bmp, 0, 0);
    EXPECT_EQ(s.BorderE, QStringLiteral("20"));
    EXPECT_EQ(s.SmoothnessE, QStringLiteral("50"));
    EXPECT_EQ(s.WidthEE, QStringLiteral("16"));
    EXPECT_EQ(s.HeightEE, QStringLiteral("80"));
    EXPECT_EQ(s.AngleEE, QStringLiteral("90"));
    EXPECT_EQ(s.StripWidthE, QStringLiteral("100"));
    EXPECT_EQ(s.StripXE, QStringLiteral("0"));

    // Each layer paints over the result of those before it, so these calls must keep the
    // pipeline's order: base, first border, second border, ellipse, strip. Arguments not set above
    // are the record's defaults.
    TBitmap expected(60, 40);
    SetGradient4(expected, 0, 0, 60, 40, 0, 192, 0, 255, 255, 0, 255, 255, 0, 255, 0, 0);
    Border1(expected, 20, RGB(10, 20, 30));
    Border2(expected, 5, 64, 5, 128, 5, -64, 5, -128, 50, 0, 0, 0);
    Ellipse(expected, 64, 16, 80, 30, 20, 90);
    Strip(expected, 64, 100, 0, 20, 45);
    EXPECT_TRUE(SamePixels(*bmp, expected));
}

TEST(Pipeline, MissingOrBrokenTextureIsIgnored) {
    QTemporaryDir dir;
    const QString broken = dir.filePath(QStringLiteral("broken.png"));
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
    // Closing flushes the buffered bytes, so that the refresh finds the broken content on disk.
    f.close();
    for (const QString& name : {dir.filePath(QStringLiteral("missing.png")), broken}) {
        BGSettings s = FourColours(30, 20);
        std::unique_ptr<TBitmap> plain;
        RefreshBM(s, plain, 0, 0);
        // The same record is used again with only the texture name changed, so a difference
        // between the pictures can come only from the texture.
        s.TextureE = name;
        std::unique_ptr<TBitmap> textured;
        RefreshBM(s, textured, 0, 0);
        EXPECT_TRUE(SamePixels(*plain, *textured)) << name.toStdString();
    }
}

// Odd sizes show the rounding: the centres 320.5 and 239.5 are cut to 320 and 239. The ellipse
// gets twice the client size, and the strip width of 280 equals a quarter of 641 + 479 = 1120.
TEST(Pipeline, SizesFromTheMainWindowsClientArea) {
    BGSettings s;
    SizesFromClient(s, 641, 479);
    EXPECT_EQ(s.WidthE, QStringLiteral("641"));
    EXPECT_EQ(s.HeightE, QStringLiteral("479"));
    EXPECT_EQ(s.WidthEE, QStringLiteral("1282"));
    EXPECT_EQ(s.HeightEE, QStringLiteral("958"));
    EXPECT_EQ(s.XEE, QStringLiteral("320"));
    EXPECT_EQ(s.YEE, QStringLiteral("239"));
    EXPECT_EQ(s.StripWidthE, QStringLiteral("280"));
    EXPECT_EQ(s.StripXE, QStringLiteral("320"));
    EXPECT_EQ(s.StripYE, QStringLiteral("239"));
}

// A refresh over an earlier picture of the same size (whose memory it takes over) paints the
// same as one from nothing, for every base layer and with every layer on: no pixel and no
// drawing setting of the earlier picture shows through.
TEST(Pipeline, RefreshOverAnEarlierPictureEqualsAFreshOne) {
    struct Case {
        const char* Name;
        int Type;
        bool Colors4, Radial, Layers;
        const char* X = "50";
    };
    // X stands last with a default of 50, so only the corner row has to name it; it is used for
    // both XE and YE.
    const Case cases[] = {{"random", 0, false, false, false},
                          {"four colours", 0, true, false, false},
                          {"radial", 1, false, true, false},
                          {"linear", 1, false, false, false},
                          {"radial, all layers", 1, false, true, true},
                          {"radial from the corner", 1, false, true, false, "0"},
                          {"random, all layers", 0, false, false, true}};
    for (const Case& c : cases) {
        BGSettings s = FourColours(61, 47);
        s.GradientType = c.Type;
        s.Colors4TB = c.Colors4;
        s.RadialTB = c.Radial;
        s.XE = s.YE = QString::fromLatin1(c.X);
        s.Border1TB = s.Border2TB = s.EllipseTB = s.StripTB = c.Layers;
        std::unique_ptr<TBitmap> fresh;
        // Both refreshes start from the same seed; otherwise the random rows would differ for a
        // reason that has nothing to do with the earlier picture.
        RandSeed(11);
        RefreshBM(s, fresh, 0, 0);

        std::unique_ptr<TBitmap> earlier = std::make_unique<TBitmap>(61, 47);
        // Fills all 3 * 61 = 183 colour bytes of each row with an uneven pattern, wrapping at 256,
        // so that a pixel left unpainted stands out.
        for (int y = 0; y < 47; ++y)
            for (int x = 0; x < 3 * 61; ++x)
                earlier->ScanLine(y)[x] = static_cast<std::uint8_t>(x * 7 + y * 13);
        // Brush and pen belong to the canvas and not to the pixels, so repainting the whole area
        // would not reset them; a layer that relied on their initial state would draw differently
        // here.
        earlier->Canvas().Brush.Color = clRed;
        earlier->Canvas().Pen.Color = RGB(0, 0, 255);
        earlier->Canvas().Pen.Width = 5;
        RandSeed(11);
        RefreshBM(s, earlier, 0, 0);
        ASSERT_NE(earlier.get(), nullptr);
        EXPECT_TRUE(SamePixels(*earlier, *fresh)) << c.Name;
    }
}
