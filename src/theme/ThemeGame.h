#pragma once
// The program's name, the geometry derived from the cell sizes, and the window's reading of a
// theme's game settings, window and playfield geometry.
#include "render/Appearance.h"
#include "theme/ThemeWindow.h"

class TGame;
class TMemIniFile;
struct TThemeValues;

// The section name of theme and language files, and the program's name.
inline constexpr const char* AppName = "Stakkato";

// Fresh theme values whose game switches are those of `game` (the plain game type leaves
// them as they are).
TThemeValues ThemeDefaultsFor(const TGame& game);
// The game settings of read theme values onto the game: type, switches and initial level.
void ApplyGameSettings(const TThemeValues& values, TGame& game);

// Reads the theme (the whole table of keys, ThemeReader.h) and applies its game type to
// `game`, its playfield geometry to `look` and its window settings to `window`: the part of
// the theme the window uses so far. Ranges are clamped; a missing or malformed key keeps its
// default.
void ReadThemeGame(TMemIniFile& ini, TGame& game, TAppearance& look, TThemeWindow& window);

// Sizes derived from the cell sizes, and the default places of field, next box and table.
void ComputeGeometry(TAppearance& look);
