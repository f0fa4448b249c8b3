// The frame of a theme scaled down: what the scaling window paints of thin lines, measured on
// its viewport. Each 1-pixel line of the theme must come out with the same weight (0.7 pixel
// at scale 0.7), whether the theme draws it as a picture (the field's grid) or as a line.
#include "shell/screen/ScaledWindow.h"
#include "support/TempFiles.h"

#include <QPainter>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace {

constexpr int Side = 1000;
constexpr int Spacing = 11; // 7.7 shown pixels at 0.7: each line falls at another phase
constexpr int FirstLine = 20, LastLine = 480;

// Black 1-pixel lines on white: upright ones in the left half, level ones in the right half.
void DrawGrid(QPainter& painter) {
    painter.fillRect(0, 0, Side, Side, Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    for (int at = FirstLine; at <= LastLine; at += Spacing) {
        painter.drawLine(at, 0, at, Side - 1);
        painter.drawLine(Side / 2, Side / 2 + at, Side - 1, Side / 2 + at);
    }
}

class TGrid : public QWidget {
public:
    explicit TGrid(bool asPicture) : AsPicture(asPicture) {
        resize(Side, Side);
        Picture = QImage(Side, Side, QImage::Format_RGB32);
        QPainter painter(&Picture);
        DrawGrid(painter);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (AsPicture) // as the field draws its composed bitmap
            painter.drawImage(event->rect(), Picture, event->rect());
        else
            DrawGrid(painter);
    }

private:
    bool AsPicture;
    QImage Picture;
};

// How dark the shown pixels around a theme line are, summed: 1 is one black pixel.
double LineWeight(const QImage& shown, int themeLine, double scale, bool upright, int across) {
    const int from = int(themeLine * scale) - 1;
    const int to = int((themeLine + 1) * scale) + 1;
    double weight = 0;
    for (int i = from; i <= to; ++i) {
        const QRgb p = upright ? shown.pixel(i, across) : shown.pixel(across, i);
        weight += (255 - qGray(p)) / 255.0;
    }
    return weight;
}

} // namespace

TEST(ScaledFrame, EveryThinLineKeepsTheSameWeightScaledDown) {
    TRedirectedSettings settings;
    for (const bool asPicture : {true, false}) {
        SCOPED_TRACE(asPicture ? "drawn as a picture" : "drawn as lines");
        TGrid grid(asPicture);
        TScaledWindow shown(grid, Qt::gray);
        shown.SetScreenArea(QSize(700, 700));
        shown.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
        const double scale = shown.Fit().Scale;
        ASSERT_DOUBLE_EQ(scale, 0.7);
        ASSERT_EQ(shown.Fit().Frame.topLeft(), QPoint(0, 0));
        const QImage frame = shown.viewport()->grab().toImage();
        ASSERT_EQ(frame.size(), QSize(700, 700));

        for (const bool upright : {true, false}) {
            // Across the lines: a row through the upright ones, a column through the level.
            const int across = int((upright ? Side / 2 : Side * 3 / 4) * scale);
            const int offset = upright ? 0 : Side / 2;
            double lightest = 1e9, darkest = 0;
            for (int at = FirstLine; at <= LastLine; at += Spacing) {
                const double w = LineWeight(frame, offset + at, scale, upright, across);
                lightest = std::min(lightest, w);
                darkest = std::max(darkest, w);
            }
            SCOPED_TRACE(upright ? "upright lines" : "level lines");
            EXPECT_NEAR(lightest, scale, 0.05);
            EXPECT_NEAR(darkest, scale, 0.05);
        }
    }
}
