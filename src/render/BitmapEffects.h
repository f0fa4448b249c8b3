#pragma once
// Effects that paint or recolour a rectangle (X, Y, W, H) of a bitmap in place. The
// rectangle is clipped to the bitmap; an empty or fully clipped one changes nothing.
// Channels are clamped to 0..255: integer sums as they are, float values rounded half up.
#include "platform/Color.h"

#include <QString>
#include <cstdint>

class TBitmap;
class TCanvas;

// Adds dR, dG, dB to every pixel's channels.
void SetBrightness(TBitmap& bitmap, int X, int Y, int W, int H, int dR, int dG, int dB);

// Horizontal bands drawn with the canvas pen, one line per row:
// 1 linear from the first colour towards the second (never reaching it),
// 2 towards the second colour at the middle row and back,
// 3 two flat halves (upper H/2 rows the first colour, the rest the second).
// Other types paint nothing.
void SetGradient(TBitmap& bitmap, int X, int Y, int W, int H, int Type, std::uint8_t R1,
                 std::uint8_t G1, std::uint8_t B1, std::uint8_t R2, std::uint8_t G2,
                 std::uint8_t B2);

// Duotone: greys the area, then maps its darkest pixel to colour 1 and its brightest to
// colour 2, the others on the line between. A uniform area stays grey.
void SetGradient2(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2);

// Four-corner blend: top-left, top-right, bottom-left, bottom-right. The top-left pixel has
// exactly its colour; the others are approached.
void SetGradient4(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2,
                  std::uint8_t R3, std::uint8_t G3, std::uint8_t B3, std::uint8_t R4,
                  std::uint8_t G4, std::uint8_t B4);

// Turns every pixel's hue back by Hue degrees and scales its saturation (negative
// Saturation fades, -100 to grey; positive strengthens). Lightness stays.
void SetHSL(TBitmap& bitmap, int X, int Y, int W, int H, int Hue, int Saturation);

// A random four-corner blend spanning the full 0..255 range, then a random hue turn.
void SetGenerator(TBitmap& bitmap, int X, int Y, int W, int H);

// Lays the picture file, tiled, over the whole bitmap as light and shade: texture pixels
// brighter than mid-grey lighten, darker ones darken. Transparency 0..254 weakens it (other
// values do nothing); Relief 1 or 2 embosses the texture first. Pictures outside
// 16..3840 x 16..2160 and unreadable files are ignored.
void SetTexture(const QString& FileName, TBitmap& bitmap, int Transparency, int Relief);

// Draws the shadow (Depth pixels down and right) and the contour of a text at (X, Y) without
// the text itself. The brush is left clear and the font in the last colour used.
void SetShadow(TCanvas& canvas, int X, int Y, int Depth, TColor ShadowColor, bool Contour,
               TColor ContourColor, const QString& Text);

// The HSL model: hue in turns (0..1, red 0, green 1/3, blue 2/3), saturation and lightness
// 0..1. The way back rounds each channel to nearest, ties to even.
void RGBtoHSL(TColor color, float& H, float& S, float& L);
TColor HSLtoRGB(float H, float S, float L);
