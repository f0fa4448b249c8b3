// The ellipse and the strip against pixels worked out by hand.
#include "bggenerator/Lighting.h"
#include "bggenerator/LightingDetail.h"
#include "bggenerator/LightingLanes.h"
#include "bggenerator/LightingRows.h"
#include "platform/Bitmap.h"
#include "render/EffectTestUtil.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

constexpr TColor Grey = RGB(128, 128, 128);

int Red(const TBitmap& bmp, int x, int y) {
    return GetRValue(bmp.Pixel(x, y));
}

} // namespace

TEST(Ellipse, BrightestAtTheCentreAndDarkestOutside) {
    TBitmap bmp = Filled(260, 120, Grey);
    Ellipse(bmp, 64, 200, 100, 100, 50, 0);
    EXPECT_EQ(bmp.Pixel(100, 50), RGB(192, 192, 192));
    EXPECT_EQ(Red(bmp, 150, 50), 128); // a quarter of the width: cos(pi / 2)
    EXPECT_EQ(Red(bmp, 200, 50), 64);  // the rim: cos(pi)
    EXPECT_EQ(Red(bmp, 250, 50), 64);  // outside
    EXPECT_EQ(Red(bmp, 100, 75), 128); // a quarter of the height below the centre
    EXPECT_EQ(Red(bmp, 100, 100), 64);
    EXPECT_EQ(Red(bmp, 0, 0), 64);
    // Halfway to the quarter ellipse: 128 + round(64 * cos(pi / 4)) = 173.
    EXPECT_EQ(Red(bmp, 125, 50), 173);
}

TEST(Ellipse, PositiveAngleTurnsTheWidthAxisUpToTheRight) {
    TBitmap bmp = Filled(200, 200, Grey);
    Ellipse(bmp, 64, 200, 100, 100, 100, 45);
    EXPECT_EQ(Red(bmp, 100, 100), 192);
    // 35 pixels diagonally up-right lie about 49.5 along the width axis: cos(1.555) = 0.016.
    EXPECT_EQ(Red(bmp, 135, 65), 129);
    // The same distance down-right lies along the height axis: cos(3.11) = -0.9995.
    EXPECT_EQ(Red(bmp, 135, 135), 64);
}

TEST(Ellipse, NegativeBrightnessDarkensTheCentreAndZeroChangesNothing) {
    TBitmap bmp = Filled(260, 120, Grey);
    Ellipse(bmp, -64, 200, 100, 100, 50, 0);
    EXPECT_EQ(Red(bmp, 100, 50), 64);
    EXPECT_EQ(Red(bmp, 250, 50), 192);
    TBitmap varied = Varied(20, 20);
    const TBitmap before = varied;
    Ellipse(varied, 0, 40, 40, 10, 10, 0);
    EXPECT_TRUE(SamePixels(varied, before));
}

TEST(Ellipse, ChannelsClampAndRoundEachOnTheirOwn) {
    TBitmap bmp = Filled(40, 40, RGB(250, 100, 10));
    Ellipse(bmp, 64, 40, 40, 20, 20, 0);
    EXPECT_EQ(bmp.Pixel(20, 20), RGB(255, 164, 74));
    EXPECT_EQ(bmp.Pixel(0, 0), RGB(186, 36, 0));
}

TEST(Strip, HorizontalBandAroundItsLine) {
    TBitmap bmp = Filled(30, 120, Grey);
    Strip(bmp, 64, 40, 15, 50, 0);
    for (int x : {0, 29}) {
        EXPECT_EQ(Red(bmp, x, 50), 192);
        EXPECT_EQ(Red(bmp, x, 30), 128);
        EXPECT_EQ(Red(bmp, x, 70), 128);
        EXPECT_EQ(Red(bmp, x, 10), 64);
        EXPECT_EQ(Red(bmp, x, 90), 64);
        EXPECT_EQ(Red(bmp, x, 119), 64);
        EXPECT_EQ(Red(bmp, x, 40), 128 + 45); // round(64 * cos(pi / 4))
    }
}

TEST(Strip, RightAngleGivesAVerticalBandAndNegativeDarkens) {
    TBitmap bmp = Filled(120, 10, Grey);
    Strip(bmp, -64, 40, 50, 5, 90);
    EXPECT_EQ(Red(bmp, 50, 0), 64);
    EXPECT_EQ(Red(bmp, 30, 9), 128);
    EXPECT_EQ(Red(bmp, 70, 3), 128);
    EXPECT_EQ(Red(bmp, 10, 5), 192);
    EXPECT_EQ(Red(bmp, 100, 5), 192);
}

TEST(Strip, DiagonalBandFollowsItsAngle) {
    // 45 degrees: the line rises to the right through (20, 20); (30, 10) is on it, (30, 30)
    // lies 14.1 pixels off it: pi * 14.1 / 40 = 1.11, cos = 0.44, 128 + 28.
    TBitmap bmp = Filled(40, 40, Grey);
    Strip(bmp, 64, 40, 20, 20, 45);
    EXPECT_EQ(Red(bmp, 30, 10), 192);
    EXPECT_EQ(Red(bmp, 10, 30), 192);
    EXPECT_EQ(Red(bmp, 30, 30), 156);
}

namespace {

// The rules written out directly, one library cosine per pixel: the reference for the
// table-driven layers.
std::uint8_t Plain(std::uint8_t ch, float v) {
    const float s = static_cast<float>(ch) + v;
    if (s > 255.0f)
        return 255;
    if (s < 0.0f)
        return 0;
    return static_cast<std::uint8_t>(std::lround(s));
}

void PlainPut(TBitmap& bmp, int x, int y, double c, int brightness) {
    const float v = static_cast<float>(c * brightness);
    std::uint8_t* p = bmp.ScanLine(y) + 3 * x;
    for (int k = 0; k < 3; ++k)
        p[k] = Plain(p[k], v);
}

void PlainEllipse(TBitmap& bmp, int B, int Wd, int Ht, int X, int Y, int Angle) {
    const float pi = 3.1415927f;
    const float a = static_cast<float>(-Angle) * pi / 180.0f;
    const float sx = static_cast<float>((6.2831855f / Wd) * std::cos(static_cast<double>(a)));
    const float sy = static_cast<float>((6.2831855f / Ht) * std::cos(static_cast<double>(a)));
    const float tx = static_cast<float>(std::tan(static_cast<double>(a)) * sx);
    const float ty = static_cast<float>(std::tan(-static_cast<double>(a)) * sy);
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
            const float u = static_cast<float>(x - X) * sx + (y * tx - tx * Y);
            const float w = static_cast<float>(y - Y) * sy + ty * x - ty * X;
            const float d = std::sqrt(u * u + w * w);
            PlainPut(bmp, x, y, d >= 0 && d <= pi ? std::cos(static_cast<double>(d)) : -1.0, B);
        }
}

void PlainStrip(TBitmap& bmp, int B, int Wd, int X, int Y, int Angle) {
    const float pi = 3.1415927f;
    const float a = static_cast<float>(-Angle) * pi / 180.0f;
    const float s =
        static_cast<float>(static_cast<double>(pi) * std::cos(static_cast<double>(a)) / Wd);
    const float m = static_cast<float>(std::tan(-static_cast<double>(a)) * s);
    for (int y = 0; y < bmp.Height(); ++y)
        for (int x = 0; x < bmp.Width(); ++x) {
            const float t = (y * s - s * Y) + (x - X) * m;
            PlainPut(bmp, x, y, t >= -pi && t <= pi ? std::cos(static_cast<double>(t)) : -1.0, B);
        }
}

TBitmap Noise(int w, int h, std::mt19937& rng) {
    TBitmap bmp(w, h);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3 * w; ++x)
            bmp.ScanLine(y)[x] = static_cast<std::uint8_t>(byte(rng));
    return bmp;
}

} // namespace

// Every way the layers can work on this processor.
std::vector<LightingWay> Ways() {
    std::vector<LightingWay> ways{LightingWay::Plain, LightingWay::Runs};
    if (LightingEightLanes())
        ways.push_back(LightingWay::EightLanes);
    return ways;
}

// Every way of both layers against the rule pixel by pixel: small pictures with every
// brightness and angle, and wide ones where runs are long; widths that are not a multiple of
// the sixteen pixels the eight-lane way takes at a time.
TEST(Lighting, EveryWayEqualsThePlainRuleOnRandomPictures) {
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> bright(-255, 255), angle(-90, 90);
    for (int round = 0; round < 60; ++round) {
        const bool wideRows = round >= 40;
        const int w = wideRows ? 400 + round * 37 % 500 : 17 + round * 7 % 150;
        const int h = wideRows ? 9 + round % 7 : 13 + round * 11 % 90;
        const TBitmap source = Noise(w, h, rng);
        const int B = round == 0   ? 255
                      : round == 1 ? -255
                      : round == 4 ? 1500 // beyond the edits' range: the exact way
                      : round == 5 ? -999
                      : round == 6 ? 1
                      : round == 7 ? -1
                      : round == 9 ? 1000
                                   : bright(rng);
        const int A = round == 2 ? 90 : round == 3 ? -90 : round == 8 ? 0 : angle(rng);
        std::uniform_int_distribution<int> ew(16, 2 * w), eh(16, 2 * h), sw(16, w + h);
        std::uniform_int_distribution<int> px(0, w), py(0, h);
        const int ex = px(rng), ey = py(rng), ewv = ew(rng), ehv = eh(rng);
        TBitmap plain = source;
        PlainEllipse(plain, B, ewv, ehv, ex, ey, A);
        for (const LightingWay way : Ways()) {
            TBitmap fast = source;
            EllipseBy(way, fast, B, ewv, ehv, ex, ey, A);
            ASSERT_TRUE(SamePixels(fast, plain))
                << "ellipse round " << round << " way " << static_cast<int>(way);
        }
        const int swv = sw(rng), sx = px(rng), sy = py(rng);
        plain = source;
        PlainStrip(plain, B, swv, sx, sy, A);
        for (const LightingWay way : Ways()) {
            TBitmap fast = source;
            StripBy(way, fast, B, swv, sx, sy, A);
            ASSERT_TRUE(SamePixels(fast, plain))
                << "strip round " << round << " way " << static_cast<int>(way);
        }
    }
}

// A picture large enough to be shared between two threads: every way gives the same bytes
// as the plain one on one thread; so do the layers as the generator calls them.
TEST(Lighting, LargePictureSplitIntoBandsEqualsThePlainWay) {
    std::mt19937 rng(7);
    const int w = 700, h = 450;
    const TBitmap source = Noise(w, h, rng);
    TBitmap plainEllipse = source, plainStrip = source;
    EllipseBy(LightingWay::Plain, plainEllipse, 90, 2 * w, 2 * h, w / 3, h / 2, 30);
    StripBy(LightingWay::Plain, plainStrip, -70, (w + h) / 4, w / 2, h / 3, -20);
    for (const LightingWay way : Ways()) {
        TBitmap fast = source;
        EllipseBy(way, fast, 90, 2 * w, 2 * h, w / 3, h / 2, 30);
        EXPECT_TRUE(SamePixels(fast, plainEllipse)) << static_cast<int>(way);
        fast = source;
        StripBy(way, fast, -70, (w + h) / 4, w / 2, h / 3, -20);
        EXPECT_TRUE(SamePixels(fast, plainStrip)) << static_cast<int>(way);
    }
    TBitmap used = source;
    Ellipse(used, 90, 2 * w, 2 * h, w / 3, h / 2, 30);
    EXPECT_TRUE(SamePixels(used, plainEllipse));
    used = source;
    Strip(used, -70, (w + h) / 4, w / 2, h / 3, -20);
    EXPECT_TRUE(SamePixels(used, plainStrip));
}

#if STAKKATO_EIGHT_LANES
namespace {

// CosOfSquare of n values.
__attribute__((target("avx2"))) void CosOfSquares(const float* z, float* c, int n) {
    for (int i = 0; i + 8 <= n; i += 8)
        _mm256_storeu_ps(c + i, lighting8::CosOfSquare(_mm256_loadu_ps(z + i)));
    lanes8::EndLanes();
}

} // namespace

// The polynomial stays within the error the eight-lane way allows for it, on every 613th float
// up to Pi, both as the ellipse uses it (the square root taken by the rule) and as the strip
// does (the square taken by the layer).
TEST(Lighting, CosineOfTheSquareStaysWithinItsBound) {
    if (!LightingEightLanes())
        GTEST_SKIP() << "no eight lanes on this processor";
    const float pi = 3.1415927f;
    for (const bool strip : {false, true}) {
        // z as the layer has it, and the angle whose cosine the rule takes.
        std::vector<float> z, angle;
        for (std::uint32_t bits = 0;; bits += 613) {
            float v;
            std::memcpy(&v, &bits, sizeof v);
            const float d = strip ? v : std::sqrt(v);
            if (d > pi)
                break;
            z.push_back(strip ? v * v : v);
            angle.push_back(d);
        }
        z.resize(z.size() / 8 * 8);
        std::vector<float> c(z.size());
        CosOfSquares(z.data(), c.data(), static_cast<int>(z.size()));
        double worst = 0.0;
        for (std::size_t i = 0; i < z.size(); ++i)
            worst = std::max(worst, std::fabs(c[i] - std::cos(static_cast<double>(angle[i]))));
        EXPECT_LT(worst, lighting8::CosError) << (strip ? "strip" : "ellipse");
    }
}
#endif

// The saturating addition of one change to a run of bytes, wide and plain, on every length
// up to a few vector widths and changes beyond a byte; with just the run's bytes to work in
// and with room for a whole vector step after them (bytes beyond the run stay).
TEST(Lighting, WideAdditionEqualsThePlainOne) {
    std::mt19937 rng(99);
    std::uint8_t start[90], plain[90], wide[90];
    for (const int change : {-1000, -256, -255, -200, -1, 1, 7, 128, 255, 256, 999})
        for (std::size_t n = 0; n <= 64; ++n)
            for (const std::size_t extra : {std::size_t{0}, std::size_t{16}}) {
                for (auto& b : start)
                    b = static_cast<std::uint8_t>(rng());
                std::memcpy(plain, start, sizeof start);
                std::memcpy(wide, start, sizeof start);
                AddToBytesPlain(plain + 3, n, change);
                AddToBytesWide(wide + 3, n, change, n + extra);
                ASSERT_EQ(0, std::memcmp(plain, wide, sizeof plain))
                    << change << " " << n << " " << extra;
                for (std::size_t i = 0; i < n; ++i)
                    ASSERT_EQ(plain[3 + i], std::clamp(start[3 + i] + change, 0, 255));
            }
}
