#include "shell/screen/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace {

double FitScale(QSize theme, QSize room) {
    if (theme.isEmpty() || room.isEmpty())
        return 1;
    return std::min(double(room.width()) / theme.width(), double(room.height()) / theme.height());
}

} // namespace

QSize NormalWindowSize(QSize theme, QSize area) {
    const double scale = std::min(1.0, FitScale(theme, area));
    if (scale >= 1)
        return theme;
    // Rounded down: the shown window never pokes out of the area.
    return QSize(std::max(1, int(std::floor(theme.width() * scale))),
                 std::max(1, int(std::floor(theme.height() * scale))));
}

TWindowFit FitWindow(QSize theme, QSize shown) {
    TWindowFit fit;
    fit.Scale = FitScale(theme, shown);
    // A whole multiple keeps every theme pixel a square block; it is worth the unused border
    // only while it is close to the largest scale that fits.
    if (const double whole = std::floor(fit.Scale);
        whole >= 1 && whole >= WholeScaleShare * fit.Scale)
        fit.Scale = whole;
    const QSize size(std::min(shown.width(), int(std::lround(theme.width() * fit.Scale))),
                     std::min(shown.height(), int(std::lround(theme.height() * fit.Scale))));
    fit.Frame = QRect(
        QPoint((shown.width() - size.width()) / 2, (shown.height() - size.height()) / 2), size);
    return fit;
}

QTransform ThemeToShown(const TWindowFit& fit) {
    return QTransform(fit.Scale, 0, 0, fit.Scale, fit.Frame.x(), fit.Frame.y());
}

QPointF ToTheme(const TWindowFit& fit, QPointF shown) {
    return (shown - QPointF(fit.Frame.topLeft())) / fit.Scale;
}
