// Where the theme's window is shown: scaled down to fit a small screen, scaled up by whole
// multiples or smoothly to fill a large one, always whole on screen and with the theme's shape.
#include "shell/screen/WindowFit.h"

#include <gtest/gtest.h>

namespace {

struct TNormalCase {
    QSize Theme, Area;
};

} // namespace

// A theme larger than the screen must still be entirely on it; one that fits keeps its size.
TEST(WindowFit, NormalSizeFitsTheAreaWithTheThemesShape) {
    const TNormalCase cases[] = {
        {{1876, 1415}, {1366, 768}}, {{1876, 1415}, {1920, 1040}}, {{1644, 1239}, {1920, 1040}},
        {{1876, 1415}, {800, 600}},  {{960, 720}, {1920, 1040}},   {{960, 720}, {960, 720}},
        {{2000, 500}, {1366, 768}},  {{500, 2000}, {1366, 768}},
    };
    for (const TNormalCase& c : cases) {
        const QSize shown = NormalWindowSize(c.Theme, c.Area);
        SCOPED_TRACE(testing::Message() << c.Theme.width() << "x" << c.Theme.height() << " on "
                                        << c.Area.width() << "x" << c.Area.height());
        EXPECT_LE(shown.width(), c.Area.width());
        EXPECT_LE(shown.height(), c.Area.height());
        if (c.Theme.width() <= c.Area.width() && c.Theme.height() <= c.Area.height()) {
            EXPECT_EQ(shown, c.Theme);
            continue;
        }
        // One side fills the area; the other keeps the shape within a pixel.
        EXPECT_TRUE(shown.width() >= c.Area.width() - 1 || shown.height() >= c.Area.height() - 1);
        EXPECT_NEAR(double(shown.width()) / shown.height(),
                    double(c.Theme.width()) / c.Theme.height(), 2.0 / shown.height());
        // Shown at that size, the whole theme lies inside the window.
        const TWindowFit fit = FitWindow(c.Theme, shown);
        EXPECT_LT(fit.Scale, 1);
        EXPECT_TRUE(QRect(QPoint(0, 0), shown).contains(fit.Frame));
    }
}

namespace {

struct TFillCase {
    QSize Theme, Shown;
    double Scale;
    QRect Frame;
};

constexpr QSize Default(960, 720), Giant(1876, 1415), Pocket(484, 359);

} // namespace

// Filling a maximised or full-screen window: the largest scale that fits, unless a whole
// multiple reaches 90 % of it (then pixel-exact cells), and centred. Each theme on the common
// screens.
TEST(WindowFit, FillingTakesTheLargestScaleOrANearWholeMultiple) {
    const TFillCase cases[] = {
        {Default, {960, 720}, 1, {0, 0, 960, 720}},
        {Default, {1920, 1080}, 1.5, {240, 0, 1440, 1080}},         // 1 is only 67 %
        {Default, {1366, 768}, 1, {203, 24, 960, 720}},             // 1 is 94 %
        {Default, {1280, 1024}, 1280.0 / 960, {0, 32, 1280, 960}},  // 1 is 75 %
        {Default, {3840, 2160}, 3, {480, 0, 2880, 2160}},           // exactly 3
        {Default, {800, 600}, 800.0 / 960, {0, 0, 800, 600}},       // scaled down
        {Giant, {1920, 1080}, 1080.0 / 1415, {244, 0, 1432, 1080}}, // scaled down
        {Giant, {1366, 768}, 768.0 / 1415, {174, 0, 1018, 768}},    //
        {Giant, {1280, 1024}, 1280.0 / 1876, {0, 29, 1280, 965}},   //
        {Giant, {3840, 2160}, 2160.0 / 1415, {488, 0, 2864, 2160}}, // 1 is 66 %
        {Giant, {800, 600}, 600.0 / 1415, {2, 0, 795, 600}},        //
        {Pocket, {1920, 1080}, 3, {234, 1, 1452, 1077}},            // 3 is 99.7 %
        {Pocket, {1366, 768}, 2, {199, 25, 968, 718}},              // 2 is 93 %
        {Pocket, {1280, 1024}, 1280.0 / 484, {0, 37, 1280, 949}},   // 2 is 76 %
        {Pocket, {3840, 2160}, 6, {468, 3, 2904, 2154}},            // 6 is 99.7 %
        {Pocket, {800, 600}, 800.0 / 484, {0, 3, 800, 593}},        // 1 is 60 %
        {{1000, 500}, {500, 500}, 0.5, {0, 125, 500, 250}},         // too wide: scaled down
        {{100, 100}, {190, 190}, 1.9, {0, 0, 190, 190}},            // 1 is 53 %
        {{100, 100}, {222, 222}, 2, {11, 11, 200, 200}},            // 2 is 90.09 %
        {{100, 100}, {223, 223}, 2.23, {0, 0, 223, 223}},           // 2 is 89.7 %
    };
    for (const TFillCase& c : cases) {
        const TWindowFit fit = FitWindow(c.Theme, c.Shown);
        SCOPED_TRACE(testing::Message() << c.Theme.width() << "x" << c.Theme.height() << " in "
                                        << c.Shown.width() << "x" << c.Shown.height());
        EXPECT_DOUBLE_EQ(fit.Scale, c.Scale);
        EXPECT_EQ(fit.Frame, c.Frame);
    }
}

// Input is mapped back exactly: a theme pixel shown anywhere comes back as itself.
TEST(WindowFit, ShownPointsMapBackToTheThemesPixels) {
    for (const QSize shown : {QSize(1018, 768), QSize(1920, 1080), QSize(3840, 2160)}) {
        const TWindowFit fit = FitWindow({1876, 1415}, shown);
        const QTransform to = ThemeToShown(fit);
        for (const QPointF p : {QPointF(0, 0), QPointF(937.5, 700.25), QPointF(1875, 1414)}) {
            const QPointF back = ToTheme(fit, to.map(p));
            EXPECT_NEAR(back.x(), p.x(), 1e-9);
            EXPECT_NEAR(back.y(), p.y(), 1e-9);
        }
        EXPECT_EQ(to.mapRect(QRectF(0, 0, 1876, 1415)).toAlignedRect(), fit.Frame);
    }
}
