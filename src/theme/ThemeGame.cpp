/*
 * Carries a theme's game settings, appearance and window settings over to the running window.
 * ReadThemeGame starts from the game's own switches, so what the theme leaves alone survives.
 */
#include "theme/ThemeGame.h"

#include "game/Game.h"
#include "platform/IniFile.h"
#include "theme/ThemeReader.h"

void ComputeGeometry(TAppearance& look) {
    const int f = look.FigureSize;
    look.FieldWidth = f * 10 + 2;
    look.FieldHeight = f * 20 + 2;
    look.NextWidth = look.NextHeight = look.NextFS * look.NextSize + 2;
    // Unequal rows add one cell for every second row: 7 rows of 20 give 140 + 1 + 60 = 201.
    look.TableHeight = look.TableRows * f + 1 + (look.TableEqual ? 0 : (look.TableRows / 2) * f);
}

TThemeValues ThemeDefaultsFor(const TGame& game) {
    TThemeValues values;
    values.Person = game.Person;
    values.Figures = game.Figures;
    values.Bombs = game.Bombs;
    return values;
}

void ApplyGameSettings(const TThemeValues& values, TGame& game) {
    game.SetGameType(values.GameType, values.Person, values.Figures, values.Bombs);
    game.InitialLevel = values.InitialLevel;
}

void ReadThemeGame(TMemIniFile& ini, TGame& game, TAppearance& look, TThemeWindow& window) {
    TThemeValues values = ThemeDefaultsFor(game);
    ReadTheme(ini, values, TThemeReadContext{});
    ApplyGameSettings(values, game);
    look = values.Look;
    window = values.Window;
}
