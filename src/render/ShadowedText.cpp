/*
 * Paints a text in layers on one canvas, the text itself last so that it covers the shadow and
 * contour.
 */
#include "render/ShadowedText.h"

#include "platform/Canvas.h"
#include "render/BitmapEffects.h"

void DrawShadowedText(TCanvas& canvas, int x, int y, const QString& text, const QFont& font,
                      TColor color, int depth, TColor shadowColor, bool contour,
                      TColor contourColor) {
    canvas.Font.Font = font;
    SetShadow(canvas, x, y, depth, shadowColor, contour, contourColor, text);
    canvas.Brush.Style = TBrushStyle::Clear;
    // SetShadow may leave its own colour in the canvas font, so this must follow it.
    canvas.Font.Color = color;
    canvas.TextOut(x, y, text);
}
