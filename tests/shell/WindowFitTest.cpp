// Where the theme's window is shown: scaled down to fit a small screen, scaled up by whole
// multiples to fill a large one, always whole on screen and with the theme's shape.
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

} // namespace

// Filling a maximised or full-screen window: whole multiples when they fit (pixel-exact cells,
// never 1.5), a fraction only below 1, and centred.
TEST(WindowFit, FillingScalesByWholeMultiplesAndCentres) {
    const TFillCase cases[] = {
        {{960, 720}, {960, 720}, 1, {0, 0, 960, 720}},
        {{960, 720}, {1920, 1080}, 1, {480, 180, 960, 720}},   // 1.5 fits: shown at 1
        {{960, 720}, {2560, 1440}, 2, {320, 0, 1920, 1440}},   // 2 fits
        {{600, 447}, {3840, 2160}, 4, {720, 186, 2400, 1788}}, // 4.83: shown at 4
        {{1876, 1415}, {1876, 1415}, 1, {0, 0, 1876, 1415}},
        {{1000, 500}, {500, 500}, 0.5, {0, 125, 500, 250}}, // too wide: scaled down
    };
    for (const TFillCase& c : cases) {
        const TWindowFit fit = FitWindow(c.Theme, c.Shown);
        SCOPED_TRACE(testing::Message() << c.Shown.width() << "x" << c.Shown.height());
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
