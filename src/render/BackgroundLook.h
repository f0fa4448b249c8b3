#pragma once
// How a theme paints the window background and the areas behind the field, the next-figure
// box and the two statistics areas. Defaults are those of an empty theme.
#include <QString>
#include <array>
#include <cstdint>

// The paint of one area (or of the whole picture, which uses no brightness).
struct TAreaPaint {
    int BrightnessR = 0, BrightnessG = 0, BrightnessB = 0; // signed additions
    int Generator = 0;                                     // non-zero: a random colour field
    int Gradient = 0; // 0 none, 1-3 two-colour bands, 4 four corners
    // Corner colours 1-4: top-left, top-right, bottom-left, bottom-right (types 1-3 use 1, 2).
    std::array<std::uint8_t, 4> GradientR{}, GradientG{}, GradientB{};
    bool FinalGradient = false; // duotone: colour 1 for the darkest pixel, 2 for the brightest
    std::array<std::uint8_t, 2> FinalGradientR{255, 255}, FinalGradientG{128, 255},
        FinalGradientB{0, 0};

    bool HasBrightness() const { return BrightnessR != 0 || BrightnessG != 0 || BrightnessB != 0; }
};

struct TBackgroundLook {
    QString BackgroundPath; // folder of pictures, one chosen at random
    QString Background;     // one picture file
    bool Tile = false;
    QString Texture;
    int TextureTransparency = 32;
    int TextureRelief = 0;

    TAreaPaint Picture; // the whole window: its Generator is the key "Generator"
    TAreaPaint Field;
    TAreaPaint Next;
    std::array<TAreaPaint, 2> Table; // the statistics table, the strip above the next box
};
