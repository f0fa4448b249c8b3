#include "platform/PictureScaling.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

namespace {

bool Whole(double v) {
    return std::abs(v - std::round(v)) < 1e-6;
}

} // namespace

void SetPictureScaling(QPainter& painter) {
    // The device transform holds the window's scale (also when the painter is shared by a
    // graphics view drawing the window) and the screen's pixel ratio, which is not ours.
    const QTransform t = painter.deviceTransform();
    const double ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const bool whole =
        t.m12() == 0 && t.m21() == 0 && Whole(t.m11() / ratio) && Whole(t.m22() / ratio);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, !whole);
}
