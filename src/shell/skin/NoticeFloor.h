#pragma once
// The smallest notice text that still reads on screen: as large as the theme's caption labels,
// and never under 11 pixels on screen once the window is scaled.
struct TThemeValues;

// Screen pixels no notice row goes below.
constexpr int NoticeScreenFloor = 11;

// The floor in the theme's pixels for a window shown at `scale` screen pixels per pixel.
int NoticeFloorPixels(const TThemeValues& theme, double scale);
