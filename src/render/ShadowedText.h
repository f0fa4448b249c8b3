#pragma once
// A text drawn with its shadow and contour, as captions, button captions and values are.
#include "platform/Color.h"

#include <QFont>
#include <QString>

class TCanvas;

// Draws the shadow (`depth` pixels down and right) and the contour of `text`, then the text
// in `color`, with the top-left of the text cell at (x, y), in `font`, on a clear brush.
void DrawShadowedText(TCanvas& canvas, int x, int y, const QString& text, const QFont& font,
                      TColor color, int depth, TColor shadowColor, bool contour,
                      TColor contourColor);
