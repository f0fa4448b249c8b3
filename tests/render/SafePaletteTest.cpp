// The colour-blind-safe cell colours stay apart for every kind of dichromat vision: any two
// figures on the field differ by a CIEDE2000 distance of at least 10 under simulated
// protanopia, deuteranopia and tritanopia (and normal vision), and the cells drawn from them
// carry those colours.
#include "render/SafePalette.h"
#include "render/CellPictures.h"
#include "support/ColourVision.h"

#include <gtest/gtest.h>
#include <span>
#include <string>

namespace {

constexpr double LeastDistance = 10.0;

struct TClosest {
    double Distance = 1e9;
    int First = -1, Second = -1;
    TVision Vision = TVision::Normal;
};

TClosest ClosestPair(std::span<const TBaseColor> colours) {
    TClosest closest;
    for (TVision v : AllVisions)
        for (std::size_t i = 0; i < colours.size(); ++i)
            for (std::size_t j = i + 1; j < colours.size(); ++j) {
                const TBaseColor &a = colours[i], &b = colours[j];
                const double d =
                    CIEDE2000(SimulatedLab(a.R, a.G, a.B, v), SimulatedLab(b.R, b.G, b.B, v));
                if (d < closest.Distance)
                    closest = {d, static_cast<int>(i), static_cast<int>(j), v};
            }
    return closest;
}

// The colour difference itself, on pairs of the published CIEDE2000 test data.
TEST(ColourDistance, MatchesThePublishedTestPairs) {
    struct TPair {
        TLab P, Q;
        double Expected;
    };
    const TPair pairs[] = {
        {{50, 2.6772, -79.7751}, {50, 0, -82.7485}, 2.0425},
        {{50, 0, 0}, {50, -1, 2}, 2.3669},
        {{50, 2.5, 0}, {73, 25, -18}, 27.1492},
        {{50, 2.5, 0}, {58, 24, 15}, 19.4535},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
    };
    for (const TPair& p : pairs) {
        EXPECT_NEAR(CIEDE2000(p.P, p.Q), p.Expected, 1e-4);
        EXPECT_NEAR(CIEDE2000(p.Q, p.P), p.Expected, 1e-4);
    }
}

// The simulation keeps grey grey and turns red and green into near twins for a protanope,
// the very fault the safe colours are there to avoid.
TEST(ColourDistance, SimulationConfusesWhatDichromatsConfuse) {
    for (TVision v : AllVisions) {
        const TLab grey = SimulatedLab(128, 128, 128, v);
        EXPECT_NEAR(grey.A, 0, 1.0) << VisionName(v);
        EXPECT_NEAR(grey.B, 0, 1.0) << VisionName(v);
    }
    const auto distance = [](TBaseColor a, TBaseColor b, TVision v) {
        return CIEDE2000(SimulatedLab(a.R, a.G, a.B, v), SimulatedLab(b.R, b.G, b.B, v));
    };
    const TBaseColor red{220, 110, 0}, green{110, 165, 0};
    EXPECT_GT(distance(red, green, TVision::Normal), 15);
    EXPECT_LT(distance(red, green, TVision::Deuteranopia), 8);
}

TEST(SafeColours, StayApartUnderEverySimulatedDeficiency) {
    const TClosest c = ClosestPair(SafeColorA);
    EXPECT_GE(c.Distance, LeastDistance)
        << "colours " << c.First << " and " << c.Second << " under " << VisionName(c.Vision);
}

// The same check finds the built-in colours too close: it can fail.
TEST(SafeColours, TheBuiltInColoursWouldNotPass) {
    EXPECT_LT(ClosestPair(std::span(BaseColorA).first(SafeColorCount)).Distance, LeastDistance);
    EXPECT_LT(ClosestPair(std::span(BaseColorA).first(24)).Distance, LeastDistance);
}

// Redrawn in the safe colours, every colour picture is the picture of its safe colour,
// cycled, and no longer the built-in colour it was.
TEST(SafeColours, CellPicturesAreDrawnInThem) {
    TPictureList pictures, builtIn, safe;
    DrawFigure(pictures, 0, 0, 24, 24); // the built-in colours first
    builtIn = pictures;
    DrawFigure(safe, 0, 0, 24, SafeColorCount, SafeColorA);
    ASSERT_EQ(safe.size(), static_cast<std::size_t>(SafeColorCount));
    DrawFigure(pictures, 24, 0, 24, SafeColorCount, SafeColorA);
    ASSERT_EQ(pictures.size(), 24u);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].Image(), safe[i % SafeColorCount].Image()) << i;
        EXPECT_NE(pictures[i].Image(), builtIn[i].Image()) << i;
    }
}

} // namespace
