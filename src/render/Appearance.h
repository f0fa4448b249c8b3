#pragma once
// The look that a theme gives the playfield: cell size and style, the places of the field,
// the next-figure box and the statistics table, and their frames, grids and colours. The
// theme reader fills it; the drawing code only reads it. Defaults are those of an empty theme.
#include "platform/Color.h"

constexpr int LandingShadowFaded = 0;
constexpr int LandingShadowOutline = 1;

struct TAppearance {
    // Cells
    int FigureSize = 32;    // side of a field cell, 8..64
    int FigureGradient = 0; // built-in cell style, 0..46
    int AdditionalColors = 0;
    int MaxColorA = 24; // built-in colours: 24, 42 or 45

    // Window
    int ClientWidthS = 948;
    int ClientHeightS = 711;
    TColor WindowColor = RGB(240, 240, 240); // the theme's "Color" (may name a system colour)

    // Field
    int FieldLeft = 32;
    int FieldTop = 32;
    int FieldWidth = 322;
    int FieldHeight = 642;
    TColor FieldColor = clBlack;
    bool RectangleVisible = true;
    bool FieldGrid = true;
    TColor GridColor = RGB(128, 128, 128);
    bool FieldTransparency = true;
    bool FieldShadow = false;
    TColor ShadowColor = clBlack;
    // The landing shadow of the falling figure (when the player turns it on): its cells faded
    // over what lies under them, or only their outline, at a strength in percent.
    int LandingShadowStyle = 0; // LandingShadowFaded or LandingShadowOutline
    int LandingShadowStrength = 40;
    // The colour cells carry their marks whatever the player chose (a theme for low vision).
    bool CellMarks = false;

    // Next-figure box
    int NextFS = 32;  // cell side in the box
    int NextSize = 7; // cells per side
    int NextLeft = 0;
    int NextTop = 64;
    int NextWidth = 226;
    int NextHeight = 226;
    bool NextRect = true;
    bool NextGrid = true;
    bool NextCentre = false;

    // Statistics table
    int TableVisible = 1;
    TColor TableGridColor = RGB(128, 128, 128);
    int TableLeft = 0;
    int TableTop = 0;
    int TableWidth = 224;
    int TableHeight = 385;
    int TableRows = 8;
    bool TableEqual = false;
    bool TableEven = false;
    bool TableTransparency = true;
    bool TableNextVisible = true;
};
