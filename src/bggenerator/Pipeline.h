#pragma once
// The generator's refresh pipeline and its layers, each reading its values from the settings
// by the edit value rule at the moment it paints and writing the values used back.
#include "bggenerator/BGSettings.h"
#include "bggenerator/Gradient3.h"

#include <memory>

class TBitmap;

// The sizes a new window takes from the main window's client area (CW x CH).
void SizesFromClient(BGSettings& s, int CW, int CH);

// Reads the gradient's edits (radial: X and Y; linear: the direction) and its switches.
Gradient3Params ReadGradient3(BGSettings& s);
void Gradient3(BGSettings& s, TBitmap& bitmap);
// Border 1 with the width of BorderE, limited by the picture.
void Border1(BGSettings& s, TBitmap& bitmap);
void SetBorder2(BGSettings& s, TBitmap& bitmap);
void SetEllipse(BGSettings& s, TBitmap& bitmap);
void SetStrip(BGSettings& s, TBitmap& bitmap);

// Paints a new picture in the fixed order of layers: the base (random field, four colours
// or the gradient), the texture, border 1, border 2, ellipse, strip. The size comes from
// WidthE and HeightE with the picture area's client size (CW x CH) as default.
// Returns whether the picture became narrower or lower than the one it replaced.
bool RefreshBM(BGSettings& s, std::unique_ptr<TBitmap>& bitmap, int CW, int CH);
