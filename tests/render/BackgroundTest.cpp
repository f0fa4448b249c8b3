// The window background: where a picture goes, which source wins, and what the areas get.
#include "render/Background.h"
#include "EffectTestUtil.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "render/Appearance.h"
#include "render/BitmapEffects.h"
#include "render/FieldDrawing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

constexpr QRgb Red = 0xFFFF0000, Blue = 0xFF0000FF, Green = 0xFF00FF00, Grey = 0xFF808080;

// The geometry of an empty theme: a 948 x 711 window, field at (313, 34).
TAppearance EmptyThemeLook() {
    TAppearance a;
    a.FieldLeft = 313;
    a.FieldTop = 34;
    a.NextLeft = 678;
    a.NextTop = 66;
    a.TableLeft = 44;
    a.TableTop = 34;
    return a;
}

struct TBackgroundFixture : ::testing::Test {
    QTemporaryDir Dir;
    TAppearance Look = EmptyThemeLook();
    TBackgroundLook Bg;

    QString Path(const QString& name) const { return Dir.filePath(name); }
    QString Save(const QString& name, int w, int h, QRgb color) {
        EXPECT_TRUE(SavePicture(Path(name), w, h, [color](int, int) { return color; }));
        return Path(name);
    }
    TPictureFolders Folders() const { return {Dir.path() + "/", {}, {}}; }
};

} // namespace

// The overhang of a picture that covers the window is cut equally; the ratios come out exact
// in single precision for the sizes the themes use.
TEST(BackgroundPlace, CoverRectKeepsTheAspectAndCentres) {
    struct Case {
        int w, h;
        QRect expected;
    };
    const Case cases[] = {
        {1024, 768, QRect(0, 0, 948, 711)},     // both ratios 0.92578125
        {1000, 500, QRect(-237, 0, 1422, 711)}, // s = 711 / 500 = 1.422
        {948, 711, QRect(0, 0, 948, 711)},      // exactly the window
        {500, 1000, QRect(0, -592, 948, 1896)}, // s = 948 / 500; -1185 / 2 truncates
        {16, 16, QRect(0, -118, 948, 948)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoverRect(c.w, c.h, 948, 711), c.expected) << c.w << " x " << c.h;
}

TEST(BackgroundPlace, TilesCoverTheWindowColumnByColumn) {
    const auto places = TilePositions(100, 50, 948, 711);
    ASSERT_EQ(places.size(), 10u * 15u); // 0..948/100 and 0..711/50, both inclusive
    EXPECT_EQ(places.front(), QPoint(0, 0));
    EXPECT_EQ(places[1], QPoint(0, 50)); // the column comes first
    EXPECT_EQ(places.back(), QPoint(900, 700));
}

TEST_F(TBackgroundFixture, APictureOfTheRatioOfTheWindowFillsItExactly) {
    // The first column green, the last two yellow: scaled by nearest pixel, the window's last
    // column shows source column 947 * 1024 / 948 = 1022, so the right edges meet.
    ASSERT_TRUE(SavePicture(Path("a.png"), 1024, 768, [](int x, int) {
        return x == 0 ? Green : x >= 1022 ? 0xFFFFFF00 : Grey;
    }));
    std::unique_ptr<TBitmap> bg;
    ASSERT_TRUE(LoadBGFile(Path("a.png"), false, Look, bg));
    ASSERT_TRUE(bg);
    EXPECT_EQ(bg->Width(), 948);
    EXPECT_EQ(bg->Height(), 711);
    EXPECT_EQ(bg->Pixel(0, 300), RGB(0, 255, 0));
    EXPECT_EQ(bg->Pixel(947, 300), RGB(255, 255, 0));
    EXPECT_EQ(bg->Pixel(946, 300), RGB(128, 128, 128));
    EXPECT_EQ(bg->Pixel(1, 300), RGB(128, 128, 128));
}

TEST_F(TBackgroundFixture, AWidePictureIsCutEquallyLeftAndRight) {
    // Left half red, right half blue: scaled to 1422 wide from x = -237, the halves meet at
    // -237 + 711 = 474.
    ASSERT_TRUE(
        SavePicture(Path("wide.png"), 1000, 500, [](int x, int) { return x < 500 ? Red : Blue; }));
    std::unique_ptr<TBitmap> bg;
    ASSERT_TRUE(LoadBGFile(Path("wide.png"), false, Look, bg));
    EXPECT_EQ(bg->Pixel(473, 0), RGB(255, 0, 0));
    EXPECT_EQ(bg->Pixel(474, 710), RGB(0, 0, 255));
    EXPECT_EQ(bg->Pixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(bg->Pixel(947, 0), RGB(0, 0, 255));
}

TEST_F(TBackgroundFixture, ATileIsDrawnTenByFifteenTimes) {
    // Only the tile's top-left pixel is red, so every copy leaves one red pixel.
    ASSERT_TRUE(SavePicture(Path("tile.png"), 100, 50,
                            [](int x, int y) { return x == 0 && y == 0 ? Red : Grey; }));
    std::unique_ptr<TBitmap> bg;
    ASSERT_TRUE(LoadBGFile(Path("tile.png"), true, Look, bg));
    int red = 0;
    for (int y = 0; y < bg->Height(); ++y)
        for (int x = 0; x < bg->Width(); ++x)
            red += bg->Pixel(x, y) == RGB(255, 0, 0);
    EXPECT_EQ(red, 150);
    EXPECT_EQ(bg->Pixel(900, 700), RGB(255, 0, 0));
    EXPECT_EQ(bg->Pixel(947, 710), RGB(128, 128, 128));
}

// Pictures that cannot serve leave the bitmap alone, and the next source takes over.
TEST_F(TBackgroundFixture, UnusablePicturesAreSkippedForTheNextSource) {
    Save("small.png", 15, 15, Red);
    Save("wide.png", 3841, 16, Red); // over the limit: refused by its header
    QFile junk(Path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    // Pictures cut off after their headers: a decoder would paint the missing part grey.
    for (const char* name : {"cut.png", "cut.jpg"}) {
        ASSERT_TRUE(SavePicture(Path(name), 64, 48, [](int x, int y) {
            return qRgb((x * 37 + y * 11) & 255, (x * y) & 255, ((x ^ y) * 5) & 255);
        }));
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }

    for (const char* name :
         {"small.png", "wide.png", "junk.png", "missing.png", "cut.png", "cut.jpg"}) {
        std::unique_ptr<TBitmap> bg;
        EXPECT_FALSE(LoadBGFile(Path(name), false, Look, bg)) << name;
        EXPECT_FALSE(bg) << name;

        Bg.Background = QString::fromLatin1(name);
        Bg.Picture.Gradient = 0;
        EXPECT_FALSE(MakeBackgroundPicture(Bg, Look, Folders())) << name << ": plain mode";

        // A two-colour gradient is the next source: its first row has colour 1.
        Bg.Picture.Gradient = 3;
        Bg.Picture.GradientR = {10, 200, 0, 0};
        auto made = MakeBackgroundPicture(Bg, Look, Folders());
        ASSERT_TRUE(made) << name;
        EXPECT_EQ(made->Pixel(5, 0), RGB(10, 0, 0)) << name;
        EXPECT_EQ(made->Pixel(5, 710), RGB(200, 0, 0)) << name;
    }
}

// The background generator saves PNG by default: a picture folder takes PNG pictures as well as
// JPEG ones (.jpg and .jpeg), each with its chance.
TEST_F(TBackgroundFixture, PictureFoldersTakePngAsWellAsJpeg) {
    QDir().mkpath(Path("png"));
    Save("png/only.PNG", 64, 48, Green);
    Bg.BackgroundPath = Path("png");
    auto png = MakeBackgroundPicture(Bg, Look, Folders());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->Pixel(400, 300), RGB(0, 255, 0));

    QDir().mkpath(Path("mixed"));
    Save("mixed/a.jpg", 64, 48, Blue);
    Save("mixed/b.jpeg", 64, 48, Red);
    Save("mixed/c.png", 64, 48, Green);
    Bg.BackgroundPath = Path("mixed");
    bool seen[3] = {};
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        RandSeed(seed);
        auto bg = MakeBackgroundPicture(Bg, Look, Folders());
        ASSERT_TRUE(bg);
        const TColor c = bg->Pixel(400, 300);
        seen[0] |= GetBValue(c) > 200;
        seen[1] |= GetRValue(c) > 200;
        seen[2] |= GetGValue(c) > 200;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2]) << seen[0] << seen[1] << seen[2];
}

TEST_F(TBackgroundFixture, SourcesAreTakenInTheirOrder) {
    QDir().mkpath(Path("folder"));
    for (const char* name : {"folder/1.jpg", "folder/2.jpg", "folder/3.JPG"})
        Save(name, 64, 48, Blue);
    Save("folder/4.bmp", 64, 48, Red); // neither JPEG nor PNG: never chosen
    Save("named.png", 64, 48, Red);
    Bg.Background = "named.png";
    Bg.Picture.Generator = 1;
    Bg.Picture.Gradient = 4;

    Bg.BackgroundPath = Path("folder");
    for (std::uint32_t seed = 0; seed < 8; ++seed) {
        RandSeed(seed);
        auto bg = MakeBackgroundPicture(Bg, Look, Folders());
        ASSERT_TRUE(bg);
        const TColor c = bg->Pixel(400, 300);
        EXPECT_GT(GetBValue(c), 200) << "a folder picture wins over the named one";
        EXPECT_LT(GetRValue(c), 50);
    }

    Bg.BackgroundPath = Path("nothing-here");
    auto named = MakeBackgroundPicture(Bg, Look, Folders());
    ASSERT_TRUE(named);
    EXPECT_EQ(named->Pixel(400, 300), RGB(255, 0, 0)) << "found in the picture folder";

    // The generator goes before the four-corner gradient, whose top-left pixel is exact.
    Bg.Background.clear();
    Bg.Picture.GradientR = {1, 2, 3, 4};
    Bg.Picture.Generator = 0;
    auto corners = MakeBackgroundPicture(Bg, Look, Folders());
    ASSERT_TRUE(corners);
    EXPECT_EQ(corners->Pixel(0, 0), RGB(1, 0, 0));

    Bg.Picture.Generator = 1;
    RandSeed(3);
    auto generated = MakeBackgroundPicture(Bg, Look, Folders());
    TBitmap expected(948, 711);
    RandSeed(3);
    SetGenerator(expected, 0, 0, 948, 711);
    ASSERT_TRUE(generated);
    EXPECT_TRUE(SamePixels(*generated, expected));
}

// Brightness goes before the generator, the generator before the gradients, and the duotone
// comes after any of them.
TEST(BackgroundArea, OneEffectThenTheDuotone) {
    const QRect r(2, 3, 10, 6);
    const TBitmap start = Varied(16, 12);

    TAreaPaint brighter;
    brighter.BrightnessR = 10;
    brighter.Generator = 1;
    brighter.Gradient = 4;
    TBitmap a = start, expected = start;
    PaintArea(a, r, brighter);
    SetBrightness(expected, 2, 3, 10, 6, 10, 0, 0);
    EXPECT_TRUE(SamePixels(a, expected)) << "brightness only";

    TAreaPaint generated = brighter;
    generated.BrightnessR = 0;
    a = expected = start;
    RandSeed(11);
    PaintArea(a, r, generated);
    RandSeed(11);
    SetGenerator(expected, 2, 3, 10, 6);
    EXPECT_TRUE(SamePixels(a, expected)) << "the generator";

    TAreaPaint banded;
    banded.Gradient = 2;
    banded.GradientR = {0, 250, 9, 9};
    banded.FinalGradient = true;
    a = expected = start;
    PaintArea(a, r, banded);
    SetGradient(expected, 2, 3, 10, 6, 2, 0, 0, 0, 250, 0, 0);
    SetGradient2(expected, 2, 3, 10, 6, 255, 128, 0, 255, 255, 0);
    EXPECT_TRUE(SamePixels(a, expected)) << "gradient, then duotone";

    a = start;
    PaintArea(a, r, TAreaPaint{});
    EXPECT_TRUE(SamePixels(a, start)) << "nothing to do";
}

TEST(BackgroundArea, TheFourAreas) {
    const TAppearance a = EmptyThemeLook();
    const auto areas = BackgroundAreas(a);
    EXPECT_EQ(areas[0], QRect(313, 34, 322, 642));
    EXPECT_EQ(areas[1], QRect(678, 66, 226, 226));
    EXPECT_EQ(areas[2], QRect(44, 34, 224, 385));
    EXPECT_EQ(areas[3], QRect(678, 34, 226, 32)); // the strip above the next box
}

TEST_F(TBackgroundFixture, TheWholeCompositionInOrder) {
    Bg.Picture.Gradient = 3;
    Bg.Picture.GradientR = {40, 40, 0, 0};
    Bg.Field.BrightnessG = 30;
    Bg.Table[1].Gradient = 3;
    Bg.Table[1].GradientB = {90, 90, 0, 0};
    TBitmap field, next;
    InitBM(field, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(next, Look.NextWidth, Look.NextHeight, Look);

    // The captions come after the frames and before the boxes take their copies.
    bool framed = false;
    auto bg = LoadBackground(Bg, Look, Folders(), field, next, [&](TBitmap& b) {
        framed = b.Pixel(313, 34) == Look.GridColor;
        b.SetPixel(320, 40, RGB(1, 2, 3));
    });
    ASSERT_TRUE(bg);
    EXPECT_TRUE(framed);
    EXPECT_EQ(bg->Pixel(400, 300), RGB(40, 30, 0)) << "the field area brightened";
    EXPECT_EQ(bg->Pixel(700, 40), RGB(0, 0, 90)) << "the strip has its own gradient";
    EXPECT_EQ(bg->Pixel(5, 5), RGB(40, 0, 0));
    EXPECT_EQ(field.Pixel(7, 6), RGB(1, 2, 3)) << "the field took its copy after the captions";
    EXPECT_EQ(next.Pixel(100, 100), bg->Pixel(778, 166));

    // Without see-through boxes they keep the field colour.
    Look.FieldTransparency = false;
    InitBM(field, Look.FieldWidth, Look.FieldHeight, Look);
    bg = LoadBackground(Bg, Look, Folders(), field, next);
    EXPECT_EQ(field.Pixel(100, 100), Look.FieldColor);
}

TEST_F(TBackgroundFixture, WithoutAPictureTheBoxesGetTheirFrames) {
    TBitmap field, next, expectedField, expectedNext;
    for (TBitmap* b : {&field, &expectedField})
        InitBM(*b, Look.FieldWidth, Look.FieldHeight, Look);
    for (TBitmap* b : {&next, &expectedNext})
        InitBM(*b, Look.NextWidth, Look.NextHeight, Look);
    bool called = false;
    EXPECT_FALSE(
        LoadBackground(Bg, Look, Folders(), field, next, [&](TBitmap&) { called = true; }));
    EXPECT_FALSE(called);
    PreparePlainBoxes(expectedField, expectedNext, Look);
    EXPECT_TRUE(SamePixels(field, expectedField));
    EXPECT_TRUE(SamePixels(next, expectedNext));
}

// Any number a theme gives is a valid brightness: beyond a full channel it saturates.
TEST(BackgroundArea, HugeBrightnessSaturates) {
    TBitmap huge = Varied(8, 8), full = Varied(8, 8);
    TAreaPaint p;
    p.BrightnessR = 2147483647;
    p.BrightnessB = -2147483647 - 1;
    PaintArea(huge, QRect(0, 0, 8, 8), p);
    SetBrightness(full, 0, 0, 8, 8, 255, 0, -255);
    EXPECT_TRUE(SamePixels(huge, full));
    EXPECT_EQ(GetRValue(huge.Pixel(3, 3)), 255);
}
