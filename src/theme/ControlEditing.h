#pragma once
// The limits of the keys that edit the selected button or label: one pixel of place or size,
// one point of font size at a time.
#include <QPoint>
#include <QRect>
#include <QSize>

// The window's font size in points: the least a control's font is made by the keys; the most
// is ten times it.
constexpr int WindowFontSize = 8;

// One step of place: left and up while the edge is right of (below) 0, right and down while
// the far edge is inside the client size. Otherwise the place stays.
QPoint SteppedPlace(const QRect& place, int dx, int dy, QSize client);
// One step of size: narrower while wider than 32, wider while narrower than 320, lower while
// taller than 16, taller while lower than 160. Otherwise the size stays.
QSize SteppedSize(QSize size, int dw, int dh);
// One step of font size within the window's font size and ten times it; a size that is not
// in points (0 or less) stays.
int SteppedFontSize(int points, int step);
