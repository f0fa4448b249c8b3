#include "EffectTestUtil.h"
#include "render/BitmapEffects.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SetTextureTest : public testing::Test {
protected:
    QString Texture(const QString& name, int w, int h, const std::function<QRgb(int, int)>& color) {
        const QString path = dir.filePath(name);
        EXPECT_TRUE(SavePicture(path, w, h, color));
        return path;
    }
    QString GreyTexture(int grey, int w = 16, int h = 16) {
        return Texture(QString("grey%1_%2x%3.png").arg(grey).arg(w).arg(h), w, h,
                       [grey](int, int) { return qRgb(grey, grey, grey); });
    }

    QTemporaryDir dir;
};

// Every channel of `after` equals the one of `before` plus d (clamped), at every pixel.
void ExpectShifted(const TBitmap& before, const TBitmap& after, int d) {
    auto clamp = [](int v) { return std::clamp(v, 0, 255); };
    for (int y = 0; y < before.Height(); ++y)
        for (int x = 0; x < before.Width(); ++x) {
            const TColor b = before.Pixel(x, y);
            ASSERT_EQ(after.Pixel(x, y), RGB(clamp(GetRValue(b) + d), clamp(GetGValue(b) + d),
                                             clamp(GetBValue(b) + d)))
                << x << "," << y << " by " << d;
        }
}

} // namespace

TEST_F(SetTextureTest, MidGreyChangesNothingAtAnyTransparency) {
    const QString file = GreyTexture(128);
    for (int t : {0, 32, 254}) {
        TBitmap bmp = Varied(20, 18);
        const TBitmap before = bmp;
        SetTexture(file, bmp, t, 0);
        EXPECT_TRUE(SamePixels(bmp, before)) << "transparency " << t;
    }
}

TEST_F(SetTextureTest, BrighterLightensAndDarkerDarkensByTheStrength) {
    struct Case {
        int grey, transparency, shift;
    };
    const Case cases[] = {
        {200, 32, 24}, // (128 - 200) * 16/48 = -24
        {200, 0, 72},  // full strength
        {50, 16, -39}, // (128 - 50) * 16/32 = 39
        {0, 0, -128},  // black takes 128 off
        {255, 0, 127}, // white adds 127
        {130, 16, 1},  // -1 exactly
        {131, 16, 2},  // -1.5 rounds away from zero
    };
    for (const Case& c : cases) {
        TBitmap bmp = Varied(20, 18);
        const TBitmap before = bmp;
        SetTexture(GreyTexture(c.grey), bmp, c.transparency, 0);
        ExpectShifted(before, bmp, c.shift);
    }
}

TEST_F(SetTextureTest, ColourTexturesWorkByTheirGreyValue) {
    // Pure red: grey 85, so the target darkens by 43 in every channel.
    TBitmap bmp = Varied(16, 16);
    const TBitmap before = bmp;
    SetTexture(Texture("red.png", 16, 16, [](int, int) { return qRgb(255, 0, 0); }), bmp, 0, 0);
    ExpectShifted(before, bmp, -43);
}

TEST_F(SetTextureTest, PictureIsTiledOverTheWholeBitmap) {
    // Left half of every 16 x 16 tile bright (+72), right half mid-grey (no change).
    const QString file = Texture("halves.png", 16, 16, [](int x, int) {
        return x < 8 ? qRgb(200, 200, 200) : qRgb(128, 128, 128);
    });
    TBitmap bmp = Filled(40, 20, RGB(100, 100, 100));
    SetTexture(file, bmp, 0, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            ASSERT_EQ(bmp.Pixel(x, y), x % 16 < 8 ? RGB(172, 172, 172) : RGB(100, 100, 100))
                << x << "," << y;
}

TEST_F(SetTextureTest, SeeThroughPartsOfThePictureActAsWhite) {
    const QString file = Texture("holes.png", 16, 16, [](int x, int) {
        return x < 8 ? qRgba(0, 0, 0, 0) : qRgb(128, 128, 128);
    });
    TBitmap bmp = Filled(16, 16, RGB(100, 100, 100));
    SetTexture(file, bmp, 0, 0);
    EXPECT_EQ(bmp.Pixel(3, 3), RGB(227, 227, 227)); // over the white tile: +127
    EXPECT_EQ(bmp.Pixel(12, 3), RGB(100, 100, 100));
}

TEST_F(SetTextureTest, RefusedPicturesAndSettingsChangeNothing) {
    const QString bright = GreyTexture(255);
    struct Case {
        QString file;
        int transparency;
    };
    const Case cases[] = {
        {GreyTexture(255, 15, 16), 0}, // too narrow
        {GreyTexture(255, 16, 15), 0}, // too low
        {bright, 255},
        {bright, -1},
        {dir.filePath("missing.png"), 0},
        {QString(), 0},
    };
    for (const Case& c : cases) {
        TBitmap bmp = Varied(20, 20);
        const TBitmap before = bmp;
        SetTexture(c.file, bmp, c.transparency, 0);
        EXPECT_TRUE(SamePixels(bmp, before)) << c.file.toStdString() << " " << c.transparency;
    }
    TBitmap empty;
    SetTexture(bright, empty, 0, 0); // no crash on an empty target
}

TEST_F(SetTextureTest, ReliefOfAUniformPictureIsFlat) {
    for (int relief : {1, 2}) {
        TBitmap bmp = Varied(20, 20);
        const TBitmap before = bmp;
        SetTexture(GreyTexture(230), bmp, 0, relief);
        EXPECT_TRUE(SamePixels(bmp, before)) << "relief " << relief;
    }
}

TEST_F(SetTextureTest, ReliefShowsTheEdgesOfStripes) {
    // Stripes of 8 columns, black then grey 200, tiled over 32 x 4. Each pixel compares with
    // its lower-right neighbour: the last black column before grey gets 0 + 128 - 200, clamped
    // to 0 (darken by 128); the last grey column before black 200 + 128 - 0, clamped to 255
    // (lighten by 127). The bottom row has no lower neighbour and compares with itself. With
    // relief 2 the upper-left neighbour stands in for the pixel (from the second row on),
    // which moves the edge one column right on the bottom row and widens it to two columns
    // on the rows between.
    const QString file = Texture("stripes.png", 16, 16, [](int x, int) {
        return x < 8 ? qRgb(0, 0, 0) : qRgb(200, 200, 200);
    });
    auto expected = [](int relief, int x, int y) {
        const bool self = relief == 1 || y == 0; // compares with its own place
        const bool below = y < 3;                // has a lower-right neighbour
        const bool dark = (self && below && (x == 7 || x == 23)) ||
                          (!self && (x == 8 || x == 24 || (below && (x == 7 || x == 23))));
        const bool light = (self && below && x == 15) || (!self && (x == 16 || (below && x == 15)));
        return dark ? 0 : light ? 255 : 128;
    };
    for (int relief : {1, 2}) {
        TBitmap bmp = Filled(32, 4, RGB(128, 128, 128));
        SetTexture(file, bmp, 0, relief);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 32; ++x) {
                const int v = expected(relief, x, y);
                EXPECT_EQ(bmp.Pixel(x, y), RGB(v, v, v))
                    << "relief " << relief << " at " << x << "," << y;
            }
    }
}
