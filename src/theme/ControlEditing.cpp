/*
 * Applies one key step to a control's place, size or font size if the value before the step is
 * still within the limit.
 */
#include "theme/ControlEditing.h"

QPoint SteppedPlace(const QRect& place, int dx, int dy, QSize client) {
    // One direction that may move lets the whole step through, so each axis keeps its limit only
    // when dx or dy is 0.
    const bool may =
        (dx < 0 && place.left() > 0) || (dx > 0 && place.left() + place.width() < client.width()) ||
        (dy < 0 && place.top() > 0) || (dy > 0 && place.top() + place.height() < client.height());
    return may ? place.topLeft() + QPoint(dx, dy) : place.topLeft();
}

QSize SteppedSize(QSize size, int dw, int dh) {
    const bool may = (dw < 0 && size.width() > 32) || (dw > 0 && size.width() < 320) ||
                     (dh < 0 && size.height() > 16) || (dh > 0 && size.height() < 160);
    return may ? size + QSize(dw, dh) : size;
}

int SteppedFontSize(int points, int step) {
    if (points <= 0)
        return points;
    if ((step > 0 && points < 10 * WindowFontSize) || (step < 0 && points > WindowFontSize))
        return points + step;
    return points;
}
