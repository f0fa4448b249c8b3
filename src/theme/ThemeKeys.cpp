// The keys of the main section, the pictures, the field, the next box and the table, with
// the steps between them, and the table joined in reading order.
#include "theme/ThemeKeys.h"

#include "game/GameFacts.h"
#include "theme/PicturePaths.h"
#include "theme/ThemeGame.h"

#include <algorithm>

using V = TThemeValues;

namespace {

// These strings are set up during static initialization, so ThemeKeys(), which uses them, must not
// be called from another file's static initializer.
const QString Main = QString::fromLatin1(AppName);
const QString Pictures = QStringLiteral("Pictures");
const QString Field = QStringLiteral("Field");
const QString Next = QStringLiteral("Next");
const QString Table = QStringLiteral("Table");

QString Num(int n) {
    return QString::number(n);
}

// Passes on the three brightness values only; the generator and gradients of `from` are not
// inherited.
void CopyBrightness(TAreaPaint& to, const TAreaPaint& from) {
    to.BrightnessR = from.BrightnessR;
    to.BrightnessG = from.BrightnessG;
    to.BrightnessB = from.BrightnessB;
}

} // namespace

// A Range function takes precedence over Lo and Hi. It looks at the values read so far, so the
// answer is right only at this key's place in the table. Without one, lo and hi are filled even
// when the result is false, so callers must check the result before using them.
bool TThemeKey::RangeOf(const TThemeValues& values, int& lo, int& hi) const {
    if (Range) {
        std::tie(lo, hi) = Range(values);
        return true;
    }
    lo = Lo;
    hi = Hi;
    return Ranged;
}

// Adds exactly three keys, without a range. AddBoxKeys relies on that number when it sets the
// notes of the last three keys, so a fourth key here means changing those loops too.
void AddBrightnessKeys(TKeyAdder& add, const QString& n,
                       std::function<TAreaPaint&(TThemeValues&)> paint) {
    // `paint` is captured by value because the stored function outlives this call: it is kept in
    // the table that ThemeKeys() holds.
    add.Int("Brightness" + n + "R", [paint](V& v) { return &paint(v).BrightnessR; });
    add.Int("Brightness" + n + "G", [paint](V& v) { return &paint(v).BrightnessG; });
    add.Int("Brightness" + n + "B", [paint](V& v) { return &paint(v).BrightnessB; });
}

// Adds 20 keys: the kind, four colours of three parts, the final switch and two final colours. The
// suffix stands before the colour letter and the colour number after it, so n = "2" with k = 0
// gives "Gradient2R1", and an empty n gives "GradientR1".
void AddGradientKeys(TKeyAdder& add, const QString& n,
                     std::function<TAreaPaint&(TThemeValues&)> paint) {
    add.Int(
        "Gradient" + n, [paint](V& v) { return &paint(v).Gradient; }, 0, 4);
    for (int k = 0; k < 4; ++k) {
        const QString c = Num(k + 1);
        add.Int(
            "Gradient" + n + "R" + c, [paint, k](V& v) { return &paint(v).GradientR[k]; }, 0, 255);
        add.Int(
            "Gradient" + n + "G" + c, [paint, k](V& v) { return &paint(v).GradientG[k]; }, 0, 255);
        add.Int(
            "Gradient" + n + "B" + c, [paint, k](V& v) { return &paint(v).GradientB[k]; }, 0, 255);
    }
    add.Bool("FinalGradient" + n, [paint](V& v) { return &paint(v).FinalGradient; });
    for (int k = 0; k < 2; ++k) {
        const QString c = Num(k + 1);
        add.Int(
            "FinalGradient" + n + "R" + c, [paint, k](V& v) { return &paint(v).FinalGradientR[k]; },
            0, 255);
        add.Int(
            "FinalGradient" + n + "G" + c, [paint, k](V& v) { return &paint(v).FinalGradientG[k]; },
            0, 255);
        add.Int(
            "FinalGradient" + n + "B" + c, [paint, k](V& v) { return &paint(v).FinalGradientB[k]; },
            0, 255);
    }
}

// Reads from the general to the derived: game type, cell size, next box size, then the window
// size, whose default and range follow from the cell size. The keys of AddBoxKeys build on all of
// these.
void AddMainKeys(std::vector<TThemeKey>& keys) {
    TKeyAdder add(keys, Main);
    // With the offset, a 2 in the file becomes GameType 1, the plain game, and a 3 becomes
    // GameType 2, for which the three switches below are read.
    add.Int(
           "GameType", [](V& v) { return &v.GameType; }, 1, 3)
        .Offset = 1;
    const auto byKeys = [](const V& v) { return v.GameType == 2; };
    add.Bool("Person", [](V& v) { return &v.Person; }).When = byKeys;
    add.Bool("Figures", [](V& v) { return &v.Figures; }).When = byKeys;
    add.Bool("Bombs", [](V& v) { return &v.Bombs; }).When = byKeys;
    // Clears the switches whatever their defaults were. It has to run before [Next] Size, whose
    // lower bound depends on Figures.
    add.Step([](V& v, const TThemeReadContext&) {
        if (v.GameType == 1) // the plain game
            v.Person = v.Figures = v.Bombs = false;
    });
    add.Int(
           "InitialLevel", [](V& v) { return &v.InitialLevel; }, MinLevel, MaxThemeLevel)
        .ClampOnWrite = true;
    add.Int(
        "FigureSize", [](V& v) { return &v.Look.FigureSize; }, 8, 64);
    add.Int(
        "FigureGradient", [](V& v) { return &v.Look.FigureGradient; }, 0, 46);
    add.Int(
        "AdditionalColors", [](V& v) { return &v.Look.AdditionalColors; }, 0, 2);
    // The clamp keeps the index inside the array even if the setting is out of range;
    // AdditionalColors 1 gives 42. NextFS takes the cell size here, after FigureSize is read and
    // before its own key, so a theme without that key gets equal cells in both places.
    add.Step([](V& v, const TThemeReadContext&) {
        static constexpr int ColorCounts[3] = {24, 42, 45};
        v.Look.MaxColorA = ColorCounts[std::clamp(v.Look.AdditionalColors, 0, 2)];
        v.Look.NextFS = v.Look.FigureSize;
    });

    TKeyAdder next(keys, Next);
    // The reference points into the `keys` vector and may dangle as soon as another key or step is
    // added. Finish setting the fields of one key before adding the next; this holds for every
    // such reference in these functions.
    TThemeKey& size = next.Int("Size", [](V& v) { return &v.Look.NextSize; });
    size.Range = [](const V& v) { return std::pair(v.Figures ? 5 : 4, 7); };
    size.RangeNote = QStringLiteral("5-7 with the five-element figures, else 4-7");
    next.Int(
            "FigureSize", [](V& v) { return &v.Look.NextFS; }, 8, 64)
        .DefaultNote = QStringLiteral("[Stakkato] FigureSize");

    // Runs after both cell sizes and the next box size are known. A FigureSize of 20 gives a
    // default window of 20*29+20 = 600 by 20*22+7 = 447.
    add.Step([](V& v, const TThemeReadContext&) {
        ComputeGeometry(v.Look);
        v.Look.ClientWidthS = v.Look.FigureSize * 29 + 20;
        v.Look.ClientHeightS = v.Look.FigureSize * 22 + 7;
    });
    TThemeKey& width = add.Int("ClientWidth", [](V& v) { return &v.Look.ClientWidthS; });
    // For a FigureSize of 20 this allows 280 to 1000. The notes below are plain text that is not
    // checked against the function or the default step, so change them together.
    width.Range = [](const V& v) {
        return std::pair(v.Look.FigureSize * 14, v.Look.FigureSize * 50);
    };
    width.DefaultNote = QStringLiteral("FigureSize*29+20");
    width.RangeNote = QStringLiteral("FigureSize*14 to FigureSize*50");
    TThemeKey& height = add.Int("ClientHeight", [](V& v) { return &v.Look.ClientHeightS; });
    height.Range = [](const V& v) {
        return std::pair(v.Look.FigureSize * 20, v.Look.FigureSize * 50);
    };
    height.DefaultNote = QStringLiteral("FigureSize*22+7");
    height.RangeNote = QStringLiteral("FigureSize*20 to FigureSize*50");

    add.Colour("Color", [](V& v) { return &v.Window.Color; });
    add.Bool("Border", [](V& v) { return &v.Window.Border; });
    add.Colour("TransparentColor", [](V& v) { return &v.Window.TransparentColor; });
    add.Bool("Transparent", [](V& v) { return &v.Window.Transparent; });
    // Drawing that shows the window behind it (value pictures over a see-through table) needs
    // the window's colour.
    add.Step([](V& v, const TThemeReadContext&) { v.Look.WindowColor = v.Window.Color; });
}

void AddPictureKeys(std::vector<TThemeKey>& keys) {
    TKeyAdder add(keys, Pictures);
    add.String("PicturesPath", [](V& v) { return &v.PicturesPath; });
    // From this step on PicturesPath holds the resolved folder, no longer the text of the file.
    // ComposeThemeBackground looks up its pictures with that value.
    add.Step([](V& v, const TThemeReadContext& c) {
        v.PicturesPath = ResolvePicturesPath(v.PicturesPath, c.IniPath, c.ExePath);
    });
    // These keys are added before `copiedFrom` is taken, so they are not marked as copied.
    AddGradientKeys(add, {}, [](V& v) -> TAreaPaint& { return v.Background.Picture; });
    // The background's pictures and the cell pictures are taken from the theme file when a
    // theme is saved.
    const std::size_t copiedFrom = keys.size();
    add.String("BackgroundPath", [](V& v) { return &v.Background.BackgroundPath; });
    add.String("Background", [](V& v) { return &v.Background.Background; });
    add.Bool("Tile", [](V& v) { return &v.Background.Tile; });
    add.Int("Generator", [](V& v) { return &v.Background.Picture.Generator; });
    add.String("Texture", [](V& v) { return &v.Background.Texture; });
    add.Int("TextureTransparency", [](V& v) { return &v.Background.TextureTransparency; });
    add.Int("TextureRelief", [](V& v) { return &v.Background.TextureRelief; });
    for (int k = 0; k < FigurePictureCount; ++k)
        add.String("Figure" + Num(k + 1), [k](V& v) { return &v.FigureFiles[k]; });
    for (int k = 0; k < PersonPictureCount; ++k)
        add.String("Person" + Num(k + 1), [k](V& v) { return &v.PersonFiles[k]; });
    // Marks every key added since `copiedFrom`. A new key that should be saved from the window's
    // own values must therefore be added above that point. An index is used because the vector may
    // reallocate while it grows.
    for (std::size_t i = copiedFrom; i < keys.size(); ++i)
        keys[i].Copied = true;
}

// The defaults form a chain: the field is placed in the window, the next box beside the field, and
// the table in the space to the field's left. Each step must therefore stay after the keys it uses
// and before the keys it gives defaults to.
void AddBoxKeys(std::vector<TThemeKey>& keys) {
    TKeyAdder field(keys, Field);
    field.Colour("Color", [](V& v) { return &v.Look.FieldColor; });
    field.Bool("Grid", [](V& v) { return &v.Look.FieldGrid; });
    field.Colour("GridColor", [](V& v) { return &v.Look.GridColor; });
    field.Bool("Shadow", [](V& v) { return &v.Look.FieldShadow; });
    field.Colour("ShadowColor", [](V& v) { return &v.Look.ShadowColor; });
    field.Bool("Transparency", [](V& v) { return &v.Look.FieldTransparency; });
    // The written return type matters: without it the lambda would return a copy, and the keys
    // need a reference to the area inside the theme values.
    const auto fieldPaint = [](V& v) -> TAreaPaint& { return v.Background.Field; };
    AddBrightnessKeys(field, {}, fieldPaint);
    field.Int("Generator", [](V& v) { return &v.Background.Field.Generator; });
    AddGradientKeys(field, {}, fieldPaint);
    // Centres the field using the window size already read: a width of 600 and a FieldWidth of 200
    // give Left 200. Left and Top then replace these values if the file has them.
    field.Step([](V& v, const TThemeReadContext&) {
        v.Look.FieldLeft = (v.Look.ClientWidthS - v.Look.FieldWidth) / 2;
        v.Look.FieldTop = (v.Look.ClientHeightS - v.Look.FieldHeight) / 2;
    });
    field.Bool("Rectangle", [](V& v) { return &v.Look.RectangleVisible; });
    TThemeKey& left = field.Int("Left", [](V& v) { return &v.Look.FieldLeft; });
    left.Range = [](const V& v) { return std::pair(0, v.Look.ClientWidthS - v.Look.FieldWidth); };
    left.DefaultNote = QStringLiteral("centred: (ClientWidth - FieldWidth) / 2");
    left.RangeNote = QStringLiteral("0 to ClientWidth - FieldWidth");
    TThemeKey& top = field.Int("Top", [](V& v) { return &v.Look.FieldTop; });
    top.Range = [](const V& v) { return std::pair(0, v.Look.ClientHeightS - v.Look.FieldHeight); };
    top.DefaultNote = QStringLiteral("centred: (ClientHeight - FieldHeight) / 2");
    top.RangeNote = QStringLiteral("0 to ClientHeight - FieldHeight");
    field.Int(
        "LandingShadow", [](V& v) { return &v.Look.LandingShadowStyle; }, LandingShadowFaded,
        LandingShadowOutline);
    field.Int(
        "LandingShadowStrength", [](V& v) { return &v.Look.LandingShadowStrength; }, 5, 100);
    field.Bool("CellMarks", [](V& v) { return &v.Look.CellMarks; });

    TKeyAdder next(keys, Next);
    // Uses the field's final place, so a moved field takes the next box with it. With FieldLeft
    // 200, FieldWidth 200, a window width of 600 and NextWidth 100, `right` is 400 and NextLeft is
    // 400 + (200 - 100) / 2 = 450.
    next.Step([](V& v, const TThemeReadContext&) {
        TAppearance& a = v.Look;
        const int right = a.FieldLeft + a.FieldWidth;
        a.NextLeft = right + (a.ClientWidthS - right - a.NextWidth) / 2;
        a.NextTop = a.FieldTop + a.FigureSize;
        a.NextRect = a.RectangleVisible;
        CopyBrightness(v.Background.Next, v.Background.Field);
    });
    next.Bool("Rectangle", [](V& v) { return &v.Look.NextRect; }).DefaultNote =
        QStringLiteral("[Field] Rectangle");
    next.Bool("Grid", [](V& v) { return &v.Look.NextGrid; });
    next.Bool("Centre", [](V& v) { return &v.Look.NextCentre; });
    const auto nextPaint = [](V& v) -> TAreaPaint& { return v.Background.Next; };
    AddBrightnessKeys(next, {}, nextPaint);
    // The last three keys are the brightness keys just added; nothing may be added between that
    // call and this loop.
    for (std::size_t i = keys.size() - 3; i < keys.size(); ++i)
        keys[i].DefaultNote = QStringLiteral("the [Field] value");
    next.Int("Generator", [](V& v) { return &v.Background.Next.Generator; });
    AddGradientKeys(next, {}, nextPaint);
    TThemeKey& nextLeft = next.Int("Left", [](V& v) { return &v.Look.NextLeft; });
    nextLeft.Range = [](const V& v) {
        return std::pair(0, v.Look.ClientWidthS - v.Look.NextWidth);
    };
    nextLeft.DefaultNote = QStringLiteral("centred between the field and the right edge");
    nextLeft.RangeNote = QStringLiteral("0 to ClientWidth - NextWidth");
    TThemeKey& nextTop = next.Int("Top", [](V& v) { return &v.Look.NextTop; });
    nextTop.Range = [](const V& v) {
        return std::pair(0, v.Look.ClientHeightS - v.Look.NextHeight);
    };
    nextTop.DefaultNote = QStringLiteral("[Field] Top + FigureSize");
    nextTop.RangeNote = QStringLiteral("0 to ClientHeight - NextHeight");

    TKeyAdder table(keys, Table);
    table.Bool("Visible", [](V& v) { return &v.Look.TableVisible; });
    // Must come after [Field] GridColor, so that a theme that sets only that colour gets it in the
    // table too.
    table.Step([](V& v, const TThemeReadContext&) { v.Look.TableGridColor = v.Look.GridColor; });
    table.Colour("GridColor", [](V& v) { return &v.Look.TableGridColor; }).DefaultNote =
        QStringLiteral("[Field] GridColor");
    table.Step([](V& v, const TThemeReadContext&) { v.Look.TableWidth = v.Look.FigureSize * 7; });
    TThemeKey& width = table.Int("Width", [](V& v) { return &v.Look.TableWidth; });
    // The default width always fits: the window is at least FigureSize*14 wide, and half of that
    // is FigureSize*7.
    width.Range = [](const V& v) { return std::pair(v.Look.FigureSize, v.Look.ClientWidthS / 2); };
    width.DefaultNote = QStringLiteral("FigureSize*7");
    width.RangeNote = QStringLiteral("FigureSize to ClientWidth / 2");
    // Needs the final table width. FieldLeft 200 and a width of 140 give 30; with FieldLeft 100
    // the result would be -20, so max makes it 0.
    table.Step([](V& v, const TThemeReadContext&) {
        v.Look.TableLeft = std::max(0, (v.Look.FieldLeft - v.Look.TableWidth) / 2);
    });
    // The table may stand anywhere, even wholly outside the window; everything that works
    // with its place sums in 64 bits (platform/Saturate.h), so no value overflows.
    TThemeKey& tableLeft = table.Int("Left", [](V& v) { return &v.Look.TableLeft; });
    tableLeft.DefaultNote = QStringLiteral("max(0, ([Field] Left - Width) / 2)");
    table.Step([](V& v, const TThemeReadContext&) { v.Look.TableTop = v.Look.FieldTop; });
    TThemeKey& tableTop = table.Int("Top", [](V& v) { return &v.Look.TableTop; });
    tableTop.DefaultNote = QStringLiteral("[Field] Top");
    table.Int(
        "Rows", [](V& v) { return &v.Look.TableRows; }, 1, 12);
    table.Bool("Equal", [](V& v) { return &v.Look.TableEqual; });
    table.Bool("Even", [](V& v) { return &v.Look.TableEven; });
    table.Bool("Transparency", [](V& v) { return &v.Look.TableTransparency; });
    // Gives both table areas the field's brightness before either area's keys are read, so each
    // area can override it separately.
    table.Step([](V& v, const TThemeReadContext&) {
        for (TAreaPaint& area : v.Background.Table)
            CopyBrightness(area, v.Background.Field);
    });
    for (int i = 0; i < 2; ++i) {
        const QString n = Num(i + 1);
        // `i` is captured by value, since the function is called long after the loop has ended.
        const auto paint = [i](V& v) -> TAreaPaint& { return v.Background.Table[i]; };
        AddBrightnessKeys(table, n, paint);
        for (std::size_t j = keys.size() - 3; j < keys.size(); ++j)
            keys[j].DefaultNote = QStringLiteral("the [Field] value");
        table.Int("Generator" + n, [i](V& v) { return &v.Background.Table[i].Generator; });
        AddGradientKeys(table, n, paint);
    }
    table.Bool("NextVisible", [](V& v) { return &v.Look.TableNextVisible; });
    // Repeats the computation of AddMainKeys, now that the field, next box and table settings have
    // been read too.
    table.Step([](V& v, const TThemeReadContext&) { ComputeGeometry(v.Look); });
}

// Builds the table on the first call and returns the same one afterwards. It is const and never
// grows again, so references to its keys stay valid. The order of the Add calls is the reading
// order: AddBoxKeys, for one, needs the window and cell sizes from AddMainKeys.
const std::vector<TThemeKey>& ThemeKeys() {
    static const std::vector<TThemeKey> keys = [] {
        std::vector<TThemeKey> k;
        AddMainKeys(k);
        AddPictureKeys(k);
        AddBoxKeys(k);
        AddControlKeys(k);
        AddPopupKeys(k);
        AddMessageKeys(k);
        // A section's keys need not stand together: this one belongs to the main section but is
        // read last.
        TKeyAdder main(k, QString::fromLatin1(AppName));
        TThemeKey& style = main.String("StyleName", [](V& v) { return &v.Window.StyleName; });
        // Reset puts "Carbon" in place before the key is read, and an empty value keeps it. A
        // theme with no style name or an empty one thus gets "Carbon", not the style that was set
        // before.
        style.EmptyMeansDefault = true;
        style.Reset = [](V& v) { v.Window.StyleName = QStringLiteral("Carbon"); };
        return k;
    }();
    return keys;
}
