#pragma once
// Reading the main section of a theme: game type and switches, initial level, cell size and
// style, colours, the next box size, the window and the geometry derived from them.
#include "render/Appearance.h"
#include "theme/ThemeWindow.h"

class TGame;
class TMemIniFile;

// The section name of theme and language files, and the program's name.
inline constexpr const char* AppName = "Stakkato";

// Reads the keys of "[Stakkato]" and the size keys of "[Next]" in their order, applies the
// game type to `game` and computes the field, next-box and table geometry with their default
// places. Ranges are clamped; a missing or malformed key keeps its default.
void ReadThemeGame(TMemIniFile& ini, TGame& game, TAppearance& look, TThemeWindow& window);

// Sizes derived from the cell sizes, and the default places of field, next box and table.
void ComputeGeometry(TAppearance& look);
