#pragma once
// The see-through colour of a window: which of its pixels stay solid. The same shape cuts the
// window's picture (holes painted clear on a translucent window, or shaped away where the
// window system shapes windows) and decides where clicks fall through.
#include "platform/Bitmap.h"
#include "platform/Color.h"

#include <QList>
#include <QRect>
#include <QRegion>

// The part of `screen` that stays solid when the pixels of the see-through colour `key` are
// holes.
QRegion SeeThroughShape(const TBitmap& screen, TColor key);

// The window's solid part: every pixel of `screen` that is not of the colour `key`, and the
// `solid` rectangles whole whatever their colour (the field and the next box, whose content
// changes all the time).
QRegion SolidShape(const TBitmap& screen, TColor key, const QList<QRect>& solid);
