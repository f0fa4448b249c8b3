// The main section of a theme: whatever the file says, every value the game and the drawing
// code use ends inside its range.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "game/Game.h"
#include "game/QuietHost.h"
#include "platform/IniFile.h"
#include "theme/ThemeGame.h"

namespace {

bool In(int v, int lo, int hi) {
    return v >= lo && v <= hi;
}

// A box lies inside the window wherever the window is large enough to hold it; otherwise it
// starts at the window's edge.
void CheckBox(int left, int top, int width, int height, const TAppearance& look) {
    FUZZ_CHECK(left >= 0 && top >= 0);
    if (width <= look.ClientWidthS)
        FUZZ_CHECK(left + width <= look.ClientWidthS);
    else
        FUZZ_CHECK(left == 0);
    if (height <= look.ClientHeightS)
        FUZZ_CHECK(top + height <= look.ClientHeightS);
    else
        FUZZ_CHECK(top == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzApp();
    const QString path = FuzzPath(QStringLiteral("theme.ini"));
    WriteFuzzFile(path, FuzzBytes(data, size));
    TMemIniFile ini(path);
    TQuietHost host;
    TGame game(host);
    TAppearance look;
    TThemeWindow window;
    ReadThemeGame(ini, game, look, window);

    FUZZ_CHECK(In(game.GameType, 0, 2));
    FUZZ_CHECK(In(game.InitialLevel, 1, 12));
    const int f = look.FigureSize;
    FUZZ_CHECK(In(f, 8, 64));
    FUZZ_CHECK(In(look.FigureGradient, 0, 46));
    FUZZ_CHECK(In(look.AdditionalColors, 0, 2));
    static constexpr int ColorCounts[3] = {24, 42, 45};
    FUZZ_CHECK(look.MaxColorA == ColorCounts[look.AdditionalColors]);
    FUZZ_CHECK(In(look.NextSize, game.Figures ? 5 : 4, 7));
    FUZZ_CHECK(In(look.NextFS, 8, 64));
    FUZZ_CHECK(In(look.ClientWidthS, f * 14, f * 50));
    FUZZ_CHECK(In(look.ClientHeightS, f * 20, f * 50));

    FUZZ_CHECK(look.FieldWidth == f * 10 + 2 && look.FieldHeight == f * 20 + 2);
    CheckBox(look.FieldLeft, look.FieldTop, look.FieldWidth, look.FieldHeight, look);
    FUZZ_CHECK(look.NextWidth == look.NextFS * look.NextSize + 2);
    FUZZ_CHECK(look.NextHeight == look.NextWidth);
    CheckBox(look.NextLeft, look.NextTop, look.NextWidth, look.NextHeight, look);

    FUZZ_CHECK(look.TableVisible == 0 || look.TableVisible == 1);
    FUZZ_CHECK(In(look.TableRows, 1, 12));
    FUZZ_CHECK(In(look.TableWidth, f, std::max(f, look.ClientWidthS / 2)));
    FUZZ_CHECK(look.TableHeight > 0);
    FUZZ_CHECK(!window.StyleName.isEmpty());
    return 0;
}
