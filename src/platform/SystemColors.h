#pragma once
// Colour values with system colours: a value whose top byte is 0xFF names a system colour by
// its low byte (15 button face, 8 window text, ...), taken from the application's palette.
#include "platform/Color.h"

#include <QColor>
#include <QPalette>

// The plain RGB value of a colour, resolving system colours.
TColor ColorToRGB(TColor color);
QColor ToQColor(TColor color);

// While it lives, system colours are taken from `palette` instead of the application's: a
// window drawn offscreen in another visual style gets that style's colours without the
// application's palette (and every window on screen) changing.
class TSystemPaletteScope {
public:
    explicit TSystemPaletteScope(const QPalette& palette);
    ~TSystemPaletteScope();
    TSystemPaletteScope(const TSystemPaletteScope&) = delete;
    TSystemPaletteScope& operator=(const TSystemPaletteScope&) = delete;

private:
    QPalette Palette;
    const QPalette* Outer;
};
