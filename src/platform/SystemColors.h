#pragma once
// Colour values with system colours: a value whose top byte is 0xFF names a system colour by
// its low byte (15 button face, 8 window text, ...), taken from the application's palette.
#include "platform/Color.h"

#include <QColor>

// The plain RGB value of a colour, resolving system colours.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);
