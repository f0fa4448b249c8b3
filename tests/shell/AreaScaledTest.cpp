// Scaling down by area: every source pixel counts by the share it covers, so a picture keeps
// its brightness and thin lines their weight, and painting it in parts gives the same frame.
#include "shell/screen/AreaScaled.h"

#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

QImage Noise(QSize size, quint32 seed) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QRandomGenerator random(seed);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            const int a = random.bounded(256);
            image.setPixel(
                x, y,
                qRgba(random.bounded(a + 1), random.bounded(a + 1), random.bounded(a + 1), a));
        }
    return image;
}

using TChannel = int (*)(QRgb);

double Sum(const QImage& image, TChannel channel) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += channel(image.pixel(x, y));
    return sum;
}

} // namespace

// A frame is scaled in the parts the view repaints: they must join without a seam, and the
// whole must keep the source's brightness (no pixel dropped, none counted twice).
TEST(AreaScaled, PartsJoinAndTheWholeKeepsItsBrightness) {
    const QImage source = Noise({301, 157}, 5);
    for (const double scale : {0.7, 0.5427, 1.0 / 3, 0.93}) {
        SCOPED_TRACE(scale);
        const QSize size(int(std::ceil(301 * scale)), int(std::ceil(157 * scale)));
        const QImage whole = AreaScaled(source, scale, QRect(QPoint(0, 0), size));
        ASSERT_EQ(whole.size(), size);
        QImage joined(size, QImage::Format_ARGB32_Premultiplied);
        joined.fill(Qt::transparent);
        QPainter painter(&joined);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const QRect part : {QRect(0, 0, 37, 20), QRect(37, 0, size.width() - 37, 20),
                                 QRect(0, 20, 13, size.height() - 20),
                                 QRect(13, 20, size.width() - 13, size.height() - 20)})
            painter.drawImage(part.topLeft(), AreaScaled(source, scale, part));
        painter.end();
        EXPECT_EQ(joined, whole);

        // The edge pixels past the source stand for less than a whole pixel: leave them out.
        const QRect inside(0, 0, int(301 * scale), int(157 * scale));
        const double covered = inside.width() * inside.height() / (scale * scale);
        const QImage in = whole.copy(inside);
        const QImage from =
            source.copy(QRectF(0, 0, inside.width() / scale, inside.height() / scale).toRect());
        for (const TChannel channel : {TChannel(qRed), TChannel(qAlpha)})
            EXPECT_NEAR(Sum(in, channel) / (in.width() * in.height()), Sum(from, channel) / covered,
                        1.0);
    }
}

// One black line on white comes out as `scale` pixels of black at every phase.
TEST(AreaScaled, AOnePixelLineWeighsTheScaleWhereverItFalls) {
    const double scale = 0.7;
    for (int line = 10; line < 20; ++line) {
        QImage source(40, 4, QImage::Format_RGB32);
        source.fill(Qt::white);
        for (int y = 0; y < 4; ++y)
            source.setPixel(line, y, qRgb(0, 0, 0));
        const QImage scaled = AreaScaled(source, scale, QRect(0, 0, 28, 2));
        double weight = 0;
        for (int x = 0; x < scaled.width(); ++x)
            weight += (255 - qGray(scaled.pixel(x, 1))) / 255.0;
        EXPECT_NEAR(weight, scale, 0.01) << "line at " << line;
    }
}
