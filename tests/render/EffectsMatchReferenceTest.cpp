// The fast effects against their plain versions (ReferenceEffects) on random pictures of odd
// sizes, random rectangles (also partly or wholly off the bitmap) and random parameters.
// Identical output is the rule: every byte must match.
#include "EffectTestUtil.h"
#include "ReferenceEffects.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "platform/RandomPicture.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <random>

namespace {

// X and Y can be negative, and W and H zero or negative; the rectangle goes to the effects
// unclipped.
struct Rect {
    int X, Y, W, H;
};

// Mostly inside, sometimes spilling over an edge, empty, or off the bitmap.
Rect RandomRect(std::mt19937& rng, int w, int h) {
    // Both ends are included: pick(-2, 3) takes rng() modulo 6 and returns -2 to 3. hi must not be
    // below lo; with hi = lo - 1 the modulus would be zero.
    auto pick = [&rng](int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    };
    switch (rng() % 6) {
    case 0:
        return {0, 0, w, h};
    case 1:
        // Braces evaluate their entries from left to right, so the four draws come in a fixed
        // order and a seed gives the same rectangle with any compiler.
        return {pick(-3, w + 2), pick(-3, h + 2), pick(-2, w + 5), pick(-2, h + 5)};
    default:
        const int x = pick(0, w - 1), y = pick(0, h - 1);
        // The start lies inside the picture and the far edge goes at most 3 pixels beyond it,
        // since x + (w - x + 3) = w + 3.
        return {x, y, pick(1, w - x + 3), pick(1, h - y + 3)};
    }
}

int Byte(std::mt19937& rng) {
    return static_cast<int>(rng() % 256);
}

// Runs each effect test once per seed. The seed feeds rng, from which Compare draws the sizes,
// picture, rectangle and parameters in a fixed order, so the seed and round in a failure message
// identify the failing case.
class EffectsMatchReference : public testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override { rng.seed(GetParam()); }

    // Runs `fast` and `plain` on two copies of a random picture and compares them.
    template <typename Fast, typename Plain>
    void Compare(const char* what, int large, Fast fast, Plain plain) {
        for (int round = 0; round < 6; ++round) {
            const int w = RandomSide(rng, 41, large), h = RandomSide(rng, 23, large / 2);
            TBitmap a = RandomPicture(rng, w, h);
            TBitmap b = a;
            const Rect r = RandomRect(rng, w, h);
            const std::uint32_t params = static_cast<std::uint32_t>(rng());
            // Two generators with the same seed let each effect draw its own parameters and still
            // get equal values. If both drew from rng, the second would receive different
            // arguments and the comparison would mean nothing.
            std::mt19937 pa(params), pb(params);
            fast(a, r, pa);
            plain(b, r, pb);
            ASSERT_EQ(FirstDifference(a, b), "")
                << what << " on " << w << "x" << h << " at " << r.X << "," << r.Y << " " << r.W
                << "x" << r.H << ", seed " << GetParam() << " round " << round;
        }
    }

    std::mt19937 rng;
};

TEST_P(EffectsMatchReference, Brightness) {
    // Wraps an effect in a lambda that turns the generator into arguments. Calling it for the fast
    // and the plain version gives both the same sequence of draws.
    auto run = [](auto effect) {
        return [effect](TBitmap& bmp, const Rect& r, std::mt19937& p) {
            // Small steps and ones far past the range, both signs.
            auto d = [&p]() {
                // v lies between -300 and 300; about a third of the shifts are then multiplied by
                // 1000, up to 300000 either way.
                const int v = static_cast<int>(p() % 601) - 300;
                return p() % 3 == 0 ? v * 1000 : v;
            };
            const int dr = d(), dg = d(), db = d();
            effect(bmp, r.X, r.Y, r.W, r.H, dr, dg, db);
        };
    };
    Compare("SetBrightness", 700, run(SetBrightness), run(Reference::SetBrightness));
}

TEST_P(EffectsMatchReference, Gradients) {
    auto run = [](auto effect) {
        return [effect](TBitmap& bmp, const Rect& r, std::mt19937& p) {
            const int type = static_cast<int>(p() % 5);
            // Drawn into an array because braces fix the order. Six Byte(p) calls written directly
            // as function arguments could be evaluated in any order, and the two versions might
            // then get different colours.
            const int c[6] = {Byte(p), Byte(p), Byte(p), Byte(p), Byte(p), Byte(p)};
            bmp.Canvas().Pen.Width = 1 + static_cast<int>(p() % 2);
            effect(bmp, r.X, r.Y, r.W, r.H, type, c[0], c[1], c[2], c[3], c[4], c[5]);
        };
    };
    Compare("SetGradient", 700, run(SetGradient), run(Reference::SetGradient));
}

TEST_P(EffectsMatchReference, Duotone) {
    auto run = [](auto effect) {
        return [effect](TBitmap& bmp, const Rect& r, std::mt19937& p) {
            const int c[6] = {Byte(p), Byte(p), Byte(p), Byte(p), Byte(p), Byte(p)};
            effect(bmp, r.X, r.Y, r.W, r.H, c[0], c[1], c[2], c[3], c[4], c[5]);
        };
    };
    Compare("SetGradient2", 700, run(SetGradient2), run(Reference::SetGradient2));
}

TEST_P(EffectsMatchReference, FourCornerBlend) {
    auto run = [](auto effect) {
        return [effect](TBitmap& bmp, const Rect& r, std::mt19937& p) {
            // About a quarter of the channels are forced to 0 or 255, so the ends of the range
            // come up far more often than among plain random bytes.
            int c[12];
            for (int& v : c)
                v = p() % 4 == 0 ? 255 * static_cast<int>(p() % 2) : Byte(p);
            effect(bmp, r.X, r.Y, r.W, r.H, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8],
                   c[9], c[10], c[11]);
        };
    };
    Compare("SetGradient4", 700, run(SetGradient4), run(Reference::SetGradient4));
}

TEST_P(EffectsMatchReference, HueAndSaturation) {
    auto run = [](auto effect) {
        return [effect](TBitmap& bmp, const Rect& r, std::mt19937& p) {
            const int hue = static_cast<int>(p() % 1441) - 720;
            const int sat = p() % 4 == 0 ? 0 : static_cast<int>(p() % 241) - 120;
            // Zero, and shifts of many turns that take the plain route.
            const int kind = static_cast<int>(p() % 8);
            // One draw in eight gives a zero hue and one in eight a value between 399999280 and
            // 400000720, which still fits an int. The rest stay within -720 to 720.
            effect(bmp, r.X, r.Y, r.W, r.H, kind == 0 ? 0 : kind == 1 ? 400000000 + hue : hue, sat);
        };
    };
    Compare("SetHSL", 700, run(SetHSL), run(Reference::SetHSL));
}

TEST_P(EffectsMatchReference, RandomFieldDrawsTheSameNumbers) {
    auto run = [](auto effect) {
        return [effect](TBitmap& bmp, const Rect& r, std::mt19937& p) {
            // Reseeding gives both versions the same starting point; otherwise the second would go
            // on from where the first left the shared generator.
            RandSeed(static_cast<std::uint32_t>(p()));
            effect(bmp, r.X, r.Y, r.W, r.H);
            // What the field drew shows in what comes next.
            for (int i = 0; i < 3; ++i)
                bmp.SetPixel(i, 0, Random(1 << 24));
        };
    };
    Compare("SetGenerator", 700, run(SetGenerator), run(Reference::SetGenerator));
}

TEST_P(EffectsMatchReference, Texture) {
    QTemporaryDir dir;
    // Odd picture sizes, some with transparent pixels, and a few that are refused.
    for (int round = 0; round < 4; ++round) {
        const int pw = 14 + static_cast<int>(rng() % 30), ph = 14 + static_cast<int>(rng() % 30);
        const bool alpha = rng() % 2 == 0;
        const int kind = static_cast<int>(rng() % 3);
        // The texels have their own generator, which costs rng a single draw. How many numbers a
        // picture uses, which varies with size, kind and alpha, therefore does not disturb the
        // cases that follow.
        std::mt19937 texels(static_cast<std::uint32_t>(rng()));
        const QString file = dir.filePath(QString("t%1.png").arg(round));
        ASSERT_TRUE(SavePicture(file, pw, ph, [&](int, int) {
            const int a = alpha && texels() % 5 == 0 ? 0 : 255;
            if (kind == 0) { // greys, the usual texture
                const int v = static_cast<int>(texels() % 256);
                return qRgba(v, v, v, a);
            }
            if (kind == 1) // flat mid-grey with a few marks
                return texels() % 7 == 0 ? qRgba(255, 0, 255, a) : qRgba(128, 128, 128, a);
            // The order in which these three calls run does not matter here, because the file is
            // written once and both versions read it.
            return qRgba(Byte(texels), Byte(texels), Byte(texels), a);
        }));
        for (int i = 0; i < 4; ++i) {
            const int w = RandomSide(rng, 3 * pw, 600), h = RandomSide(rng, 2 * ph, 400);
            TBitmap a = RandomPicture(rng, w, h);
            TBitmap b = a;
            // One case in ten uses the upper end, 255; the others spread over 0 to 254.
            const int transparency = rng() % 10 == 0 ? 255 : static_cast<int>(rng() % 255);
            // Usually 0 to 3, but one draw in eight takes off 2, so the values run from -2 to 3.
            const int relief = static_cast<int>(rng() % 4) - (rng() % 8 == 0 ? 2 : 0);
            SetTexture(file, a, transparency, relief);
            Reference::SetTexture(file, b, transparency, relief);
            ASSERT_EQ(FirstDifference(a, b), "")
                << pw << "x" << ph << (alpha ? " with alpha" : "") << " on " << w << "x" << h
                << ", transparency " << transparency << ", relief " << relief;
        }
    }
}

// Twelve seeds with 6 rounds make 72 comparisons for an effect that goes through Compare; Texture
// makes 12 * 4 * 4 = 192.
INSTANTIATE_TEST_SUITE_P(Seeds, EffectsMatchReference,
                         testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u, 144u, 233u));

// The roundings, checked around every half where they could go wrong, and at the edges.
TEST(ByteRounding, FloatToByteMatchesThePlainRoundingNearEveryHalf) {
    for (int n = -2; n <= 257; ++n) {
        // Goes 300 representable floats below the half and then checks 600 upwards, which takes in
        // the half itself and both its sides. With n from -2 to 257 the halves run from -1.5 to
        // 257.5, past both clamping limits.
        float x = static_cast<float>(n) + 0.5f;
        for (int i = 0; i < 300; ++i)
            x = std::nextafter(x, -1000.0f);
        for (int i = 0; i < 600; ++i, x = std::nextafter(x, 1000.0f))
            ASSERT_EQ(FloatToByte(x), Reference::FloatToByte(x)) << x;
    }
    for (float x : {0.0f, -0.0f, 255.0f, 1e30f, -1e30f, std::nanf(""), 0.49999997f})
        EXPECT_EQ(FloatToByte(x), Reference::FloatToByte(x)) << x;
}

TEST(ByteRounding, GreyValueMatchesThePlainRounding) {
    // Eight blue values at the ends and the middle keep this to 256 * 256 * 8 = 524288 checks
    // instead of nearly 17 million.
    for (int r = 0; r < 256; ++r)
        for (int g = 0; g < 256; ++g)
            for (int b : {0, 1, 2, 127, 128, 253, 254, 255})
                ASSERT_EQ(RGBToByteA(r, g, b), Reference::RGBToByteA(r, g, b))
                    << r << "," << g << "," << b;
}

} // namespace
