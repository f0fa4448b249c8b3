// The text layer over bitmaps: the red-channel blur against the plain mean, and the text with
// its shadow, contour and relief, both by the rules' properties and against a stored picture.
#include "bggenerator/TextLayer.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "render/EffectTestUtil.h"

#include <QFontDatabase>
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <set>

namespace {

// The plain rule: every red value the rounded mean of the box around it, edges clamped.
void PlainAverageR(TBitmap& bitmap, int r) {
    const TBitmap copy = bitmap;
    const int W = bitmap.Width(), H = bitmap.Height();
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int sum = 0;
            for (int j = -r; j <= r; ++j)
                for (int i = -r; i <= r; ++i)
                    sum += GetRValue(
                        copy.Pixel(std::clamp(x + i, 0, W - 1), std::clamp(y + j, 0, H - 1)));
            const float q = float(sum) / float((2 * r + 1) * (2 * r + 1));
            const TColor c = bitmap.Pixel(x, y);
            bitmap.SetPixel(x, y, RGB(int(std::round(q)), GetGValue(c), GetBValue(c)));
        }
}

TEST(SetAverageR, EqualsThePlainMeanOnRandomPictures) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        const int w = 1 + int(random() % 23), h = 1 + int(random() % 19), r = int(random() % 10);
        TBitmap fast(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                fast.SetPixel(x, y,
                              RGB(int(random() % 256), int(random() % 256), int(random() % 256)));
        TBitmap plain = fast;
        SetAverageR(fast, static_cast<std::uint8_t>(r));
        PlainAverageR(plain, r);
        ASSERT_TRUE(SamePixels(fast, plain)) << w << "x" << h << " r " << r;
    }
}

// DejaVu Sans comes with the scripts' packages (fonts-dejavu-core); loaded from its file, the
// glyphs are the same on every machine with that package.
QFont TestFont(int pixels) {
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QStringLiteral("DejaVu Sans") : families.first();
    }();
    QFont f(family);
    f.setPixelSize(pixels);
    return f;
}

TBitmap Light(int w, int h) {
    return Filled(w, h, RGB(200, 180, 160));
}

void UseFont(TBitmap& b, TColor color, int pixels = 16) {
    b.Canvas().Font.Font = TestFont(pixels);
    b.Canvas().Font.Color = color;
}

using Points = std::set<std::pair<int, int>>;

// The pixels the text covers with its corner at (x, y).
Points Cover(const TTextMask& mask, int x, int y) {
    Points p;
    for (const QPoint& q : mask.Points())
        p.insert({q.x() + x, q.y() + y});
    return p;
}

TEST(TextToBitmap, DrawsTheTextInTheFontColourOverTheContourAndShadow) {
    TBitmap b = Light(80, 30);
    UseFont(b, clWhite);
    const TTextMask mask(TestFont(16), QStringLiteral("Start"), 0);
    ASSERT_GT(mask.Points().size(), 50u);
    TextToBitmap(b, QStringLiteral("Start"), 10, 5, 0, 0, 64, 1, clBlack, 64, 2, 2, 1, 1);
    const Points text = Cover(mask, 10, 5);
    Points ring;
    for (int l = -1; l <= 1; ++l)
        for (int m = -1; m <= 1; ++m)
            if (l || m)
                for (const auto& p : Cover(mask, 10 + l, 5 + m))
                    ring.insert(p);
    int shadowed = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 80; ++x) {
            const TColor c = b.Pixel(x, y);
            if (text.count({x, y})) {
                ASSERT_EQ(c, clWhite) << x << "," << y;
            } else if (ring.count({x, y})) {
                ASSERT_EQ(c, clBlack) << x << "," << y;
            } else if (c != RGB(200, 180, 160)) {
                // Only the shadow: every channel darkened by the same amount.
                ASSERT_EQ(200 - GetRValue(c), 180 - GetGValue(c)) << x << "," << y;
                ASSERT_EQ(200 - GetRValue(c), 160 - GetBValue(c)) << x << "," << y;
                ++shadowed;
            }
        }
    EXPECT_GT(shadowed, 20);
    // The shadow lies down and to the right: beyond the ring at the lower right corner.
    EXPECT_NE(b.Pixel(79, 29), RGB(0, 0, 0));
}

// A negative shadow lightens by the same amounts a positive one darkens; 0 draws none.
TEST(TextToBitmap, NegativeShadowLightensAndZeroDrawsNone) {
    TBitmap dark = Light(60, 24), light = Light(60, 24), none = Light(60, 24);
    for (TBitmap* b : {&dark, &light, &none})
        UseFont(*b, clWhite);
    TextToBitmap(dark, QStringLiteral("Ab"), 8, 3, 0, 0, 0, 0, clBlack, 64, 3, 3, 1, 1);
    TextToBitmap(light, QStringLiteral("Ab"), 8, 3, 0, 0, 0, 0, clBlack, -40, 3, 3, 1, 1);
    TextToBitmap(none, QStringLiteral("Ab"), 8, 3, 0, 0, 0, 0, clBlack, 0, 3, 3, 1, 1);
    int changed = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 60; ++x) {
            const TColor d = dark.Pixel(x, y), l = light.Pixel(x, y), n = none.Pixel(x, y);
            if (n == clWhite)
                continue; // the text itself
            ASSERT_EQ(n, RGB(200, 180, 160));
            ASSERT_GE(GetRValue(l), 200);
            ASSERT_LE(GetRValue(d), 200);
            changed += d != n;
        }
    EXPECT_GT(changed, 20);
}

// Contour 2 without relief draws only the ring at distance 2: pixels that only the ring at
// distance 1 would cover keep the picture.
TEST(TextToBitmap, ContourIsDrawnOnlyAtItsDistance) {
    TBitmap b = Light(70, 30);
    UseFont(b, clWhite);
    TextToBitmap(b, QStringLiteral("Hi"), 20, 6, 0, 0, 0, 2, clBlack, 0, 0, 0, 0, 0);
    const TTextMask mask(TestFont(16), QStringLiteral("Hi"), 0);
    Points outer, inner;
    for (int l = -2; l <= 2; ++l)
        for (int m = -2; m <= 2; ++m)
            for (const auto& p : Cover(mask, 20 + l, 6 + m))
                (std::max(std::abs(l), std::abs(m)) == 2 ? outer : inner).insert(p);
    int gap = 0;
    for (const auto& p : inner)
        if (!outer.count(p) && b.Pixel(p.first, p.second) != clWhite) {
            EXPECT_EQ(b.Pixel(p.first, p.second), RGB(200, 180, 160));
            ++gap;
        }
    EXPECT_GT(gap, 0);
    const Points text = Cover(mask, 20, 6);
    for (const auto& p : outer) {
        if (!text.count(p)) {
            EXPECT_EQ(b.Pixel(p.first, p.second), clBlack);
        }
    }
}

// Relief 2 with brightness 64: the outer ring is ±64 and the inner ±32 around the text
// colour, lighter up and left; between -1 and 1 no relief is drawn.
TEST(TextToBitmap, ReliefRingsStepTheBrightness) {
    TBitmap b = Filled(60, 30, clBlack);
    UseFont(b, RGB(100, 100, 100));
    TextToBitmap(b, QStringLiteral("I"), 25, 5, 0, 2, 64, 0, clBlack, 0, 0, 0, 0, 0);
    std::set<int> seen;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            if (b.Pixel(x, y) != clBlack)
                seen.insert(GetRValue(b.Pixel(x, y)));
    EXPECT_EQ(seen, (std::set<int>{36, 68, 100, 132, 164}));
    // Up and left of the letter is lit.
    const TTextMask mask(TestFont(16), QStringLiteral("I"), 0);
    const QPoint first = mask.Points().front(); // the topmost, leftmost pixel
    EXPECT_EQ(b.Pixel(25 + first.x() - 2, 5 + first.y() - 2), RGB(164, 164, 164));

    TBitmap flat = Filled(60, 30, clBlack);
    UseFont(flat, RGB(100, 100, 100));
    TextToBitmap(flat, QStringLiteral("I"), 25, 5, 0, 2, 1, 0, clBlack, 0, 0, 0, 0, 0);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x)
            ASSERT_TRUE(flat.Pixel(x, y) == clBlack || flat.Pixel(x, y) == RGB(100, 100, 100));
}

// A turned text turns around its corner: at 180 degrees it lies up and to the left of it.
TEST(TextToBitmap, OrientationTurnsAroundTheCorner) {
    const TTextMask flat(TestFont(16), QStringLiteral("Turn"), 0);
    const TTextMask turned(TestFont(16), QStringLiteral("Turn"), 180);
    for (const QPoint& p : flat.Points())
        ASSERT_GE(p.x(), 0);
    for (const QPoint& p : turned.Points())
        ASSERT_LE(p.x(), 1);
    EXPECT_NEAR(double(flat.Points().size()), double(turned.Points().size()),
                flat.Points().size() * 0.1);
}

// Any script: the text is shaped (Arabic joins, combining marks) and draws something.
TEST(TextToBitmap, DrawsAnyUnicodeText) {
    for (const QString& text : {QStringLiteral("Grüße"), QStringLiteral("Ελλάδα"),
                                QStringLiteral("مرحبا"), QStringLiteral("e\u0301")}) {
        const TTextMask mask(TestFont(16), text, 0);
        EXPECT_GT(mask.Points().size(), 10u) << qPrintable(text);
    }
}

QString DataFile(const char* name) {
    return QStringLiteral(STAKKATO_TEST_DATA "/") + QLatin1String(name);
}

// The three effects on a small picture against a stored one. The stored picture was made by
// this code and checked by eye once: white "Ag" with a soft dark shadow down and to the right
// on a grey-blue gradient; a black ring; a grey "Ag" with a relief lit from the upper left;
// a turned text. A change of any pixel shows here; when the drawing changes on purpose, set
// STAKKATO_WRITE_REFERENCE=1 once, look at the new picture, and keep it.
TEST(TextToBitmap, MatchesTheStoredPicture) {
    TBitmap b(96, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 96; ++x)
            b.SetPixel(x, y, RGB(120 + x, 140 + y, 200));
    UseFont(b, clWhite, 18);
    TextToBitmap(b, QStringLiteral("Ag"), 4, 2, 0, 0, 64, 0, clBlack, 96, 3, 3, 2, 2);
    TextToBitmap(b, QStringLiteral("Ag"), 50, 2, 0, 0, 64, 1, RGB(0, 0, 128), 0, 0, 0, 0, 0);
    b.Canvas().Font.Color = RGB(128, 128, 128);
    TextToBitmap(b, QStringLiteral("Ag"), 4, 34, 0, 2, 96, 0, clBlack, 0, 0, 0, 0, 0);
    b.Canvas().Font.Color = RGB(255, 220, 0);
    TextToBitmap(b, QStringLiteral("Ag"), 70, 60, 45, 0, 64, 1, clBlack, 64, 2, 2, 1, 1);
    const QString name = DataFile("text-effects.png");
    if (qEnvironmentVariableIsSet("STAKKATO_WRITE_REFERENCE")) {
        ASSERT_TRUE(b.Image().save(name));
    }
    TBitmap stored;
    stored.Assign(QImage(name));
    ASSERT_FALSE(stored.Empty()) << qPrintable(name);
    EXPECT_TRUE(SamePixels(b, stored));
}

} // namespace
