#pragma once
// Where the theme's window is shown on a screen. The theme's window keeps the size its file
// names; the window on screen shows it scaled as a whole: in the normal state at its own size
// when it fits the screen's free area, else scaled down to fit; when the shown window is
// larger (maximised, full screen) scaled up to the largest scale that fits, or to a whole
// multiple (cells stay pixel-exact) when that fills nearly as much, and centred with the
// window colour around.
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QTransform>

struct TWindowFit {
    double Scale = 1;
    QRect Frame; // the theme's window inside the shown window, in the shown window's pixels
};

// A whole multiple is kept when it reaches this share of the largest scale that fits.
inline constexpr double WholeScaleShare = 0.9;

// The shown window's size in its normal state: the theme's size, or scaled down (keeping its
// shape) to the free area of the screen when it is larger.
QSize NormalWindowSize(QSize theme, QSize area);
// The theme's window inside a shown window of this size.
TWindowFit FitWindow(QSize theme, QSize shown);
// From the theme's pixels to the shown window's, and back.
QTransform ThemeToShown(const TWindowFit& fit);
QPointF ToTheme(const TWindowFit& fit, QPointF shown);
