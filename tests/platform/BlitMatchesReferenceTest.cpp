// The canvas blits and fills against their plain versions (ReferenceBlit.h) on random
// pictures of odd sizes: plain, colour-keyed, scaled, clipped and drawn onto themselves.
#include "platform/Canvas.h"
#include "platform/RandomPicture.h"
#include "platform/ReferenceBlit.h"

#include <gtest/gtest.h>
#include <random>

namespace {

// Each seed makes its own instance, and every random choice comes from rng, so a failing seed
// fails again the same way. Adding, dropping or reordering a draw changes all later pictures and
// positions of that seed.
class BlitMatchesReference : public testing::TestWithParam<std::uint32_t> {
protected:
    void SetUp() override { rng.seed(GetParam()); }

    // Both ends can come up: Pick(-2, 2) adds rng() % 5, so 0 to 4, to -2. hi must be at least lo,
    // since hi = lo - 1 would divide by zero.
    int Pick(int lo, int hi) {
        return lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1));
    }
    // A position that mostly lands on the target and sometimes hangs over an edge.
    QPoint Place(int targetW, int targetH, int w, int h) {
        // For w = 40 and targetW = 50, x runs from -42 to 51, so the picture can also miss the
        // target wholly on either side.
        return QPoint(Pick(-w - 2, targetW + 1), Pick(-h - 2, targetH + 1));
    }
    TColor Key() { return rng() % 2 == 0 ? clFuchsia : static_cast<TColor>(rng() & 0xFFFFFF); }

    std::mt19937 rng;
};

TEST_P(BlitMatchesReference, DrawPlainAndKeyed) {
    for (int round = 0; round < 40; ++round) {
        const int tw = RandomSide(rng, 50, 300), th = RandomSide(rng, 40, 200);
        const int pw = RandomSide(rng, 40, 200), ph = RandomSide(rng, 40, 100);
        const TColor key = Key();
        TBitmap picture = RandomPicture(rng, pw, ph, key);
        picture.Transparent = rng() % 3 != 0;
        picture.TransparentColor = key;
        // b is copied before anything is drawn, so a difference afterwards can only come from the
        // two ways of drawing.
        TBitmap a = RandomPicture(rng, tw, th), b = a;
        const QPoint at = Place(tw, th, pw, ph);
        a.Canvas().Draw(at.x(), at.y(), picture);
        Reference::Draw(b, at.x(), at.y(), picture);
        ASSERT_EQ(FirstDifference(a, b), "")
            << pw << "x" << ph << (picture.Transparent ? " keyed" : "") << " at " << at.x() << ","
            << at.y() << " on " << tw << "x" << th;
    }
}

TEST_P(BlitMatchesReference, StretchDrawAndCopyRect) {
    for (int round = 0; round < 40; ++round) {
        const int tw = RandomSide(rng, 50, 300), th = RandomSide(rng, 40, 200);
        const int pw = RandomSide(rng, 40, 200), ph = RandomSide(rng, 40, 100);
        const TColor key = Key();
        TBitmap picture = RandomPicture(rng, pw, ph, key);
        picture.Transparent = rng() % 2 == 0;
        picture.TransparentColor = key;
        TBitmap a = RandomPicture(rng, tw, th), b = a;
        // The size may be -1 or 0 and goes up to twice the picture, so empty targets, shrinking
        // and enlarging all occur.
        const QRect dest(Place(tw, th, pw, ph), QSize(Pick(-1, 2 * pw), Pick(-1, 2 * ph)));
        // Sources partly outside the picture too.
        const QRect source(Pick(-3, pw), Pick(-3, ph), Pick(0, pw + 3), Pick(0, ph + 3));
        if (rng() % 2 == 0) {
            a.Canvas().StretchDraw(dest, picture);
            Reference::StretchDraw(b, dest, picture);
        } else {
            // The picture may be marked transparent here as well, so both sides must also agree on
            // what CopyRect does with the key.
            a.Canvas().CopyRect(dest, picture, source);
            Reference::CopyRect(b, dest, picture, source);
        }
        ASSERT_EQ(FirstDifference(a, b), "")
            << "round " << round << " " << pw << "x" << ph << " into " << dest.x() << ","
            << dest.y() << " " << dest.width() << "x" << dest.height();
    }
}

TEST_P(BlitMatchesReference, DrawOntoItselfAndOntoASharedCopy) {
    for (int round = 0; round < 20; ++round) {
        const int w = RandomSide(rng, 40, 200), h = RandomSide(rng, 30, 100);
        const TColor key = Key();
        TBitmap a = RandomPicture(rng, w, h, key);
        a.Transparent = rng() % 2 == 0;
        a.TransparentColor = key;
        TBitmap b = a;
        b.ScanLine(0); // its own pixels
        // With shifts this small, source and target overlap almost wholly. A copy that runs in the
        // wrong direction would read pixels it has already overwritten.
        const int dx = Pick(-2, 2), dy = Pick(-2, 2);
        a.Canvas().Draw(dx, dy, a);
        Reference::Draw(b, dx, dy, b);
        ASSERT_EQ(FirstDifference(a, b), "") << "self at " << dx << "," << dy;

        // A copy still sharing its pixels with the picture drawn onto it.
        TBitmap shared = a;
        // Only expected gets separate pixels, on the next line; shared must go on sharing with a
        // until the draw, or the case is not tested.
        TBitmap expected = a;
        expected.ScanLine(0);
        shared.Canvas().Draw(dx, dy, a);
        Reference::Draw(expected, dx, dy, a);
        ASSERT_EQ(FirstDifference(shared, expected), "") << "shared at " << dx << "," << dy;
        // b still holds the result a had before the shared draw, so a must equal it if drawing
        // onto the copy left a alone.
        ASSERT_EQ(FirstDifference(a, b), "") << "the source was changed";
    }
}

TEST_P(BlitMatchesReference, FillsAndStraightLines) {
    for (int round = 0; round < 40; ++round) {
        const int w = RandomSide(rng, 60, 300), h = RandomSide(rng, 20, 50);
        TBitmap a = RandomPicture(rng, w, h), b = a;
        const TColor color = static_cast<TColor>(rng() & 0xFFFFFF);
        const int x0 = Pick(-5, w + 2), y0 = Pick(-3, h + 2), x1 = Pick(-5, w + 5);
        if (rng() % 2 == 0) {
            const int rh = Pick(-1, 5);
            a.Canvas().Brush.Color = color;
            a.Canvas().FillRect(QRect(x0, y0, x1 - x0, rh));
            // x1 may lie left of x0 and rh may be -1 or 0. The plain fill is skipped then, so the
            // canvas must leave the picture unchanged.
            if (x1 > x0 && rh > 0)
                Reference::Fill(b, x0, y0, x1, y0 + rh, color);
        } else {
            // A one-pixel pen covers x0 .. x1 - 1 (or x1 + 1 .. x0 backwards).
            a.Canvas().Pen.Color = color;
            a.Canvas().MoveTo(x0, y0);
            a.Canvas().LineTo(x1, y0);
            // A line from 7 to 3 covers min(7, 4) = 4 up to max(7, 2) = 7, and the added 1 makes
            // the right end exclusive. Equal ends draw nothing.
            if (x1 != x0)
                Reference::Fill(b, std::min(x0, x1 + 1), y0, std::max(x0, x1 - 1) + 1, y0 + 1,
                                color);
        }
        ASSERT_EQ(FirstDifference(a, b), "") << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, BlitMatchesReference,
                         testing::Values(1u, 2u, 3u, 5u, 8u, 13u, 21u, 34u, 55u, 89u));

} // namespace
