#include "theme/ThemeGame.h"

#include "game/Game.h"
#include "platform/IniFile.h"
#include "theme/ThemeReader.h"

void ComputeGeometry(TAppearance& look) {
    const int f = look.FigureSize;
    look.FieldWidth = f * 10 + 2;
    look.FieldHeight = f * 20 + 2;
    look.NextWidth = look.NextHeight = look.NextFS * look.NextSize + 2;
    look.TableHeight = look.TableRows * f + 1 + (look.TableEqual ? 0 : (look.TableRows / 2) * f);
}

void ReadThemeGame(TMemIniFile& ini, TGame& game, TAppearance& look, TThemeWindow& window) {
    TThemeValues values;
    // The plain game type leaves the switches as they are.
    values.Person = game.Person;
    values.Figures = game.Figures;
    values.Bombs = game.Bombs;
    ReadTheme(ini, values, TThemeReadContext{});
    game.SetGameType(values.GameType, values.Person, values.Figures, values.Bombs);
    game.InitialLevel = values.InitialLevel;
    look = values.Look;
    window = values.Window;
}
