#include "theme/ThemeGame.h"

#include "game/Game.h"
#include "platform/IniFile.h"

#include <algorithm>

namespace {

const QString Main = QString::fromLatin1(AppName);
const QString Next = QStringLiteral("Next");
const QString Field = QStringLiteral("Field");
const QString Table = QStringLiteral("Table");

// A value above the range becomes its upper bound, then one below it the lower bound, so an
// empty range (a box larger than the window) ends at the lower bound.
int Clamp(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

int ReadClamped(TMemIniFile& ini, const QString& section, const char* key, int def, int lo,
                int hi) {
    return Clamp(ini.ReadInteger(section, QLatin1String(key), def), lo, hi);
}

void ReadGameKeys(TMemIniFile& ini, TGame& game, TAppearance& look) {
    const int type = ReadClamped(ini, Main, "GameType", 1, 1, 3) - 1;
    bool person = game.Person, figures = game.Figures, bombs = game.Bombs;
    if (type == 2) {
        person = ini.ReadBool(Main, QStringLiteral("Person"), person);
        figures = ini.ReadBool(Main, QStringLiteral("Figures"), figures);
        bombs = ini.ReadBool(Main, QStringLiteral("Bombs"), bombs);
    }
    game.SetGameType(type, person, figures, bombs);

    game.InitialLevel = ReadClamped(ini, Main, "InitialLevel", MinLevel, MinLevel, MaxThemeLevel);
    look.FigureSize = ReadClamped(ini, Main, "FigureSize", 32, 8, 64);
    look.FigureGradient = ReadClamped(ini, Main, "FigureGradient", 0, 0, 46);
    look.AdditionalColors = ReadClamped(ini, Main, "AdditionalColors", 0, 0, 2);
    static constexpr int ColorCounts[3] = {24, 42, 45};
    look.MaxColorA = ColorCounts[look.AdditionalColors];

    look.NextSize = ReadClamped(ini, Next, "Size", 7, game.Figures ? 5 : 4, 7);
    look.NextFS = ReadClamped(ini, Next, "FigureSize", look.FigureSize, 8, 64);
}

void ReadClientSize(TMemIniFile& ini, TAppearance& look) {
    const int f = look.FigureSize;
    look.ClientWidthS = ReadClamped(ini, Main, "ClientWidth", f * 29 + 20, f * 14, f * 50);
    look.ClientHeightS = ReadClamped(ini, Main, "ClientHeight", f * 22 + 7, f * 20, f * 50);
}

void ReadWindowKeys(TMemIniFile& ini, TThemeWindow& window) {
    window.Color = ini.ReadInteger(Main, QStringLiteral("Color"), window.Color);
    window.Border = ini.ReadBool(Main, QStringLiteral("Border"), window.Border);
    window.TransparentColor =
        ini.ReadInteger(Main, QStringLiteral("TransparentColor"), window.TransparentColor);
    window.Transparent = ini.ReadBool(Main, QStringLiteral("Transparent"), window.Transparent);
}

void ReadFieldKeys(TMemIniFile& ini, TAppearance& look) {
    look.FieldColor = ini.ReadInteger(Field, QStringLiteral("Color"), look.FieldColor);
    look.FieldGrid = ini.ReadBool(Field, QStringLiteral("Grid"), look.FieldGrid);
    look.GridColor = ini.ReadInteger(Field, QStringLiteral("GridColor"), look.GridColor);
    look.FieldShadow = ini.ReadBool(Field, QStringLiteral("Shadow"), look.FieldShadow);
    look.ShadowColor = ini.ReadInteger(Field, QStringLiteral("ShadowColor"), look.ShadowColor);
    look.FieldTransparency =
        ini.ReadBool(Field, QStringLiteral("Transparency"), look.FieldTransparency);
}

void PlaceField(TMemIniFile& ini, TAppearance& look) {
    look.FieldLeft = (look.ClientWidthS - look.FieldWidth) / 2;
    look.FieldTop = (look.ClientHeightS - look.FieldHeight) / 2;
    look.RectangleVisible = ini.ReadBool(Field, QStringLiteral("Rectangle"), look.RectangleVisible);
    look.FieldLeft =
        ReadClamped(ini, Field, "Left", look.FieldLeft, 0, look.ClientWidthS - look.FieldWidth);
    look.FieldTop =
        ReadClamped(ini, Field, "Top", look.FieldTop, 0, look.ClientHeightS - look.FieldHeight);
}

void PlaceNext(TMemIniFile& ini, TAppearance& look) {
    const int right = look.FieldLeft + look.FieldWidth;
    look.NextLeft = right + (look.ClientWidthS - right - look.NextWidth) / 2;
    look.NextTop = look.FieldTop + look.FigureSize;
    look.NextRect = ini.ReadBool(Next, QStringLiteral("Rectangle"), look.RectangleVisible);
    look.NextGrid = ini.ReadBool(Next, QStringLiteral("Grid"), true);
    look.NextCentre = ini.ReadBool(Next, QStringLiteral("Centre"), false);
    look.NextLeft =
        ReadClamped(ini, Next, "Left", look.NextLeft, 0, look.ClientWidthS - look.NextWidth);
    look.NextTop =
        ReadClamped(ini, Next, "Top", look.NextTop, 0, look.ClientHeightS - look.NextHeight);
}

void PlaceTable(TMemIniFile& ini, TAppearance& look) {
    const int f = look.FigureSize;
    look.TableVisible = ini.ReadBool(Table, QStringLiteral("Visible"), true) ? 1 : 0;
    look.TableGridColor = ini.ReadInteger(Table, QStringLiteral("GridColor"), look.GridColor);
    look.TableWidth = ReadClamped(ini, Table, "Width", f * 7, f, look.ClientWidthS / 2);
    look.TableLeft = ini.ReadInteger(Table, QStringLiteral("Left"),
                                     std::max(0, (look.FieldLeft - look.TableWidth) / 2));
    look.TableTop = ini.ReadInteger(Table, QStringLiteral("Top"), look.FieldTop);
    look.TableRows = ReadClamped(ini, Table, "Rows", 8, 1, 12);
    look.TableEqual = ini.ReadBool(Table, QStringLiteral("Equal"), false);
    look.TableEven = ini.ReadBool(Table, QStringLiteral("Even"), false);
    look.TableTransparency = ini.ReadBool(Table, QStringLiteral("Transparency"), true);
    look.TableNextVisible = ini.ReadBool(Table, QStringLiteral("NextVisible"), true);
    ComputeGeometry(look);
}

} // namespace

void ComputeGeometry(TAppearance& look) {
    const int f = look.FigureSize;
    look.FieldWidth = f * 10 + 2;
    look.FieldHeight = f * 20 + 2;
    look.NextWidth = look.NextHeight = look.NextFS * look.NextSize + 2;
    look.TableHeight = look.TableRows * f + 1 + (look.TableEqual ? 0 : (look.TableRows / 2) * f);
}

void ReadThemeGame(TMemIniFile& ini, TGame& game, TAppearance& look, TThemeWindow& window) {
    ReadGameKeys(ini, game, look);
    ComputeGeometry(look);
    ReadClientSize(ini, look);
    ReadWindowKeys(ini, window);
    ReadFieldKeys(ini, look);
    PlaceField(ini, look);
    PlaceNext(ini, look);
    PlaceTable(ini, look);
    window.StyleName = ini.ReadString(Main, QStringLiteral("StyleName"), window.StyleName);
    if (window.StyleName.isEmpty())
        window.StyleName = QStringLiteral("Carbon");
}
