#pragma once
// The clock of the timed modes, drawn over the composed field like the notices: one line of
// minutes, seconds and hundredths on a panel at the top or the bottom of the field.
#include "platform/Color.h"

#include <QRect>
#include <QSize>
#include <QString>

class TBitmap;

// The look of the clock (theme section "Clock"). The defaults fit every shipped theme: a small
// bold line on a dark half-transparent strip at the top of the field.
struct TClockLook {
    bool Visible = true;
    QString FontName = QStringLiteral("Tahoma");
    int FontSize = 11; // points at 96 dpi, as the theme's labels
    TColor FontColor = clWhite;
    bool Bold = true;
    bool Italic = false;
    bool Bottom = false; // at the field's bottom edge instead of its top
    TColor PanelColor = clBlack;
    int PanelOpacity = 50; // percent, 0 (no panel) .. 100
    bool operator==(const TClockLook&) const = default;
};

// The strip the clock takes on a field of `field` size (empty when none is drawn).
QRect ClockPanel(QSize field, const TClockLook& look, int floorPixels = 0);
// Draws `ms` as the clock text over `field`; nothing when ms < 0 or the look is not visible.
// Returns the strip drawn on.
QRect DrawClock(TBitmap& field, int ms, const TClockLook& look, int floorPixels = 0);
