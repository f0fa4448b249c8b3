#pragma once
// The generator's text layer as functions over bitmaps: one line of text with a soft shadow,
// a contour ring and a relief (embossing), drawn with the bitmap canvas's font and colour,
// turned anticlockwise around its top-left corner by `Orientation` degrees.
#include "platform/Color.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

class QFont;
class TBitmap;

// The pixels a text covers, relative to the top-left corner of its text cell. Glyphs are
// drawn without smoothing, so the text is the same set of pixels wherever it is placed and
// can be stamped many times at whole-pixel offsets.
class TTextMask {
public:
    TTextMask(const QFont& font, const QString& text, int orientation);
    // Sets the covered pixels of `bitmap` to `color` with the text's corner at (x, y).
    void Stamp(TBitmap& bitmap, int x, int y, TColor color) const;
    const std::vector<QPoint>& Points() const { return FPoints; }

private:
    std::vector<QPoint> FPoints;
};

// Draws `text` onto `bitmap` with its text cell's top-left corner at (X, Y) in the canvas
// font's colour: first the shadow (grey |Shadow| thickened by Relief + ContourWidth +
// ShadowSize, moved by (ShadowX, ShadowY), blurred by ShadowBlur, then subtracted from the
// picture for a positive Shadow, added for a negative one), then the contour ring at distance
// Relief + ContourWidth in ContourColor, then the relief rings (lighter up and left, darker
// down and right for a positive brightness), then the text itself.
void TextToBitmap(TBitmap& bitmap, const QString& text, int X, int Y, int Orientation, int Relief,
                  int ReliefBrightness, int ContourWidth, TColor ContourColor, int Shadow,
                  int ShadowX, int ShadowY, int ShadowSize, int ShadowBlur);

// Box blur of the red channel: every red value becomes the mean of the (2r + 1)^2 red values
// around it (coordinates beyond an edge clamped to the edge), rounded halves away from zero.
void SetAverageR(TBitmap& bitmap, std::uint8_t r);
