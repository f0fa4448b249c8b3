#pragma once
// The bitmap that shows a statistics value drawn with digit pictures, or with a shadow and
// contour, in place of its label. It never shrinks, so each new value covers the old one.
#include "platform/Bitmap.h"
#include "platform/Color.h"

#include <QFont>
#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

struct TAppearance;

// How one value is drawn.
struct TValueStyle {
    const std::vector<TBitmap>* Digits = nullptr; // ten pictures, index = digit; or none
    int ShadowExtent = 0;                         // room for shadow and contour; or 0
    QFont Font;
    TColor FontColor = clBlack;
    int Shadow = 0;
    TColor ShadowColor = clBlack;
    bool Contour = false;
    TColor ContourColor = clBlack;
};

// What stays of a value between repaints.
struct TValueState {
    std::unique_ptr<TBitmap> ValueBitmap;
    QString LastText;
};

// The colour of a value bitmap's empty background: the window's when the table is hidden or
// see-through (and not striped), otherwise the field's.
TColor ValueBrushColor(const TAppearance& look, TColor windowColor);

// Repaints the value bitmap for `text` when the style draws it and the text changed; returns
// whether it did. The bitmap shows `background` (when there is one) at `place` behind the
// digits or the text. Characters without a digit picture take no room.
bool RepaintValue(TValueState& state, const QString& text, const TValueStyle& style,
                  const TBitmap* background, QPoint place, TColor brushColor);
