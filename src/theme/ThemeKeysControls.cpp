// The keys of the button and label sections and of the popup menu, with the default layout
// that gives their places before the sections are read.
#include "theme/ThemeKeys.h"

#include <QFont>
#include <QFontMetrics>

using V = TThemeValues;

namespace {

using TLookOf = std::function<TControlLook&(V&)>;

// The size of a label showing its built-in caption in its built-in font.
QSize MeasureCaption(const TControlLook& look) {
    // Uses only name and size, so bold and italic do not count. The height is that of a line in
    // the font, whatever the caption's letters. Qt's font classes need a QGuiApplication, so
    // reading a theme without given caption sizes needs one as well.
    QFont font(look.Font.Name);
    font.setPointSize(look.Font.Size);
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(look.Caption), metrics.height());
}

// Writes the default rectangles straight into the buttons, so a button whose place or size keys
// are missing keeps them. It depends on the appearance settings, which must be read before this
// step runs.
void PlaceDefaultLayout(V& v, const TThemeReadContext&) {
    const auto buttons = DefaultButtonLayout(v.Look);
    for (int i = 0; i < ButtonCount; ++i) {
        TControlLook& b = v.Buttons[i].Look;
        b.Left = buttons[i].left();
        b.Top = buttons[i].top();
        b.Width = buttons[i].width();
        b.Height = buttons[i].height();
    }
}

void PlaceDefaultLabels(V& v, const TThemeReadContext& c) {
    // A size counts as given when neither side is negative, so 0 by 0 is used as it is. A
    // default-constructed QSize is invalid and leads to measuring.
    auto size = [&](int i) {
        const QSize given = c.CaptionSizes[i];
        return given.isValid() ? given : MeasureCaption(v.Texts[i].Look);
    };
    // Only captions 5, 0 and 6 enter the layout with their sizes, and the argument order matters.
    // The caption and font keys come after this step, so a text set in the theme does not shift
    // its own default place.
    const TLabelLayout l = DefaultLabelLayout(v.Look, size(5), size(0), size(6));
    for (int i = 0; i < CaptionCount; ++i) {
        v.Texts[i].Look.Left = l.Captions[i].x();
        v.Texts[i].Look.Top = l.Captions[i].y();
    }
    for (int i = 0; i < ValueCount; ++i) {
        v.Values[i].Look.Left = l.Values[i].x();
        v.Values[i].Look.Top = l.Values[i].y();
    }
}

// A game without the person has one life that is never lost: its count would say nothing, so
// the lives caption and value are not shown, whatever the theme says.
void HideLivesWithoutPerson(V& v, const TThemeReadContext&) {
    constexpr int lives = 3; // TextLife, ValueLife
    if (!v.Person)
        v.Texts[lives].Look.Visible = v.Values[lives].Look.Visible = false;
}

// "Caption": the name when missing or empty; also read from language files.
void AddCaption(TKeyAdder& add, TLookOf look, std::function<QString(const V&)> name) {
    TThemeKey& k = add.String("Caption", [look](V& v) { return &look(v).Caption; });
    k.Reset = [look, name](V& v) { look(v).Caption = name(v); };
    k.EmptyMeansDefault = true;
    k.Language = true;
}

// "Visible", and "Left", "Top" kept inside the window: a button wholly (then `button` is its
// index, and "Width" and "Height" come first), a label by 16 pixels (`button` is -1).
void AddPlace(TKeyAdder& add, TLookOf look, int button) {
    add.Bool("Visible", [look](V& v) { return &look(v).Visible; });
    if (button >= 0) {
        add.Int(
            "Width", [look](V& v) { return &look(v).Width; }, 32, 320);
        add.Int(
            "Height", [look](V& v) { return &look(v).Height; }, 32, 320);
    }
    // Each key is finished before the next is added: adding may move the table.
    TThemeKey& left = add.Int("Left", [look](V& v) { return &look(v).Left; });
    left.DefaultNote = QStringLiteral("the default layout");
    if (button >= 0) {
        // Evaluated during reading, after the button's Width: a button 100 wide in a window of 600
        // may have a Left of 0 to 500.
        left.Range = [button](const V& v) {
            return std::pair(0, v.Look.ClientWidthS - v.Buttons[button].Look.Width);
        };
        left.RangeNote = QStringLiteral("0 to ClientWidth - Width");
    } else {
        // In a window of 600 a label may start at 0 to 584, whatever its own width, so a long text
        // can run past the edge.
        left.Range = [](const V& v) { return std::pair(0, v.Look.ClientWidthS - 16); };
        left.RangeNote = QStringLiteral("0 to ClientWidth - 16");
    }
    TThemeKey& top = add.Int("Top", [look](V& v) { return &look(v).Top; });
    top.DefaultNote = QStringLiteral("the default layout");
    if (button >= 0) {
        top.Range = [button](const V& v) {
            return std::pair(0, v.Look.ClientHeightS - v.Buttons[button].Look.Height);
        };
        top.RangeNote = QStringLiteral("0 to ClientHeight - Height");
    } else {
        top.Range = [](const V& v) { return std::pair(0, v.Look.ClientHeightS - 16); };
        top.RangeNote = QStringLiteral("0 to ClientHeight - 16");
    }
}

// "FontName" (empty keeps the font), "Size", "Color", then "Bold" and "Italic" over a
// cleared style.
void AddFont(TKeyAdder& add, TLookOf look, int minSize, int maxSize) {
    add.String("FontName", [look](V& v) { return &look(v).Font.Name; }).EmptyMeansDefault = true;
    add.Int(
        "Size", [look](V& v) { return &look(v).Font.Size; }, minSize, maxSize);
    add.Colour("Color", [look](V& v) { return &look(v).Font.Color; });
    // Because of the reset, a theme without this key gives an upright weight of normal strength
    // even where the font was bold before; Italic works alike.
    add.Bool("Bold", [look](V& v) { return &look(v).Font.Bold; }).Reset = [look](V& v) {
        look(v).Font.Bold = false;
    };
    add.Bool("Italic", [look](V& v) { return &look(v).Font.Italic; }).Reset = [look](V& v) {
        look(v).Font.Italic = false;
    };
}

// Serves buttons, captions and values, whose records share these four member names. R is deduced
// from the std::function, so callers must pass one with its type spelled out; a bare lambda would
// not compile.
template <class R> void AddEffects(TKeyAdder& add, std::function<R&(V&)> record) {
    add.Int(
        "Shadow", [record](V& v) { return &record(v).Shadow; }, 0, 2);
    add.Colour("ShadowColor", [record](V& v) { return &record(v).ShadowColor; });
    add.Bool("Contour", [record](V& v) { return &record(v).Contour; });
    add.Colour("ContourColor", [record](V& v) { return &record(v).ContourColor; });
}

void AddButton(std::vector<TThemeKey>& keys, int i) {
    const std::function<TButtonEx&(V&)> b = [i](V& v) -> TButtonEx& { return v.Buttons[i]; };
    const TLookOf look = [i](V& v) -> TControlLook& { return v.Buttons[i].Look; };
    // Default values are created just to ask for the section name, so the name is fixed when the
    // table is built and cannot depend on a theme.
    TKeyAdder add(keys, V().Buttons[i].Section());
    AddCaption(add, look, [i](const V& v) { return v.Buttons[i].Name; });
    AddPlace(add, look, i);
    AddFont(add, look, 8, 32); // the window font's size to four times it
    add.Bool("Transparent", [b](V& v) { return &b(v).Transparent; });
    // Each of the three states has its own brightness and gradient keys, with suffix 1 for
    // State[0] up to 3 for State[2]. The generator is one key for the whole button.
    for (int s = 0; s < 3; ++s)
        AddBrightnessKeys(add, QString::number(s + 1),
                          [i, s](V& v) -> TAreaPaint& { return v.Buttons[i].State[s]; });
    add.Int("Generator", [b](V& v) { return &b(v).Generator; });
    for (int s = 0; s < 3; ++s)
        AddGradientKeys(add, QString::number(s + 1),
                        [i, s](V& v) -> TAreaPaint& { return v.Buttons[i].State[s]; });
    add.Bool("Rectangle", [b](V& v) { return &b(v).Rectangle; });
    AddEffects(add, b);
    for (int s = 0; s < 3; ++s) {
        TThemeKey& k =
            add.String("Figure" + QString::number(s + 1), [b, s](V& v) { return &b(v).Figure[s]; });
        k.Copied = true; // a saved theme takes it from the theme file in use
    }
}

void AddText(std::vector<TThemeKey>& keys, int i) {
    const std::function<TTextEx&(V&)> t = [i](V& v) -> TTextEx& { return v.Texts[i]; };
    const TLookOf look = [i](V& v) -> TControlLook& { return v.Texts[i].Look; };
    TKeyAdder add(keys, V().Texts[i].Section());
    AddCaption(add, look, [i](const V& v) { return v.Texts[i].Name; });
    AddPlace(add, look, -1);
    AddFont(add, look, 8, 64);
    AddEffects(add, t);
}

// Values have no Caption key, unlike buttons and captions. Format is reset to 0 first, so a theme
// without the key gets 0 and not the format used before.
void AddValue(std::vector<TThemeKey>& keys, int i) {
    const std::function<TLabelEx&(V&)> l = [i](V& v) -> TLabelEx& { return v.Values[i]; };
    const TLookOf look = [i](V& v) -> TControlLook& { return v.Values[i].Look; };
    TKeyAdder add(keys, V().Values[i].Section());
    AddPlace(add, look, -1);
    AddFont(add, look, 8, 64);
    add.Int(
           "Format", [l](V& v) { return &l(v).Format; }, 0, 9)
        .Reset = [l](V& v) { l(v).Format = 0; };
    AddEffects(add, l);
    // These pictures are numbered from 0, so "Figure7" sets Figure[7]; a button's pictures count
    // from 1, and there "Figure1" sets Figure[0].
    for (int d = 0; d < 10; ++d) {
        TThemeKey& k =
            add.String("Figure" + QString::number(d), [l, d](V& v) { return &l(v).Figure[d]; });
        k.Copied = true;
    }
}

} // namespace

void AddControlKeys(std::vector<TThemeKey>& keys) {
    TKeyAdder steps(keys, {});
    steps.Step(PlaceDefaultLayout);
    for (int i = 0; i < ButtonCount; ++i)
        AddButton(keys, i);
    steps.Step(PlaceDefaultLabels);
    for (int i = 0; i < CaptionCount; ++i)
        AddText(keys, i);
    for (int i = 0; i < ValueCount; ++i)
        AddValue(keys, i);
    steps.Step(HideLivesWithoutPerson);
}

void AddPopupKeys(std::vector<TThemeKey>& keys) {
    TKeyAdder add(keys, QStringLiteral("PopupMenu"));
    // Key names and texts are paired by index, so PopupKeys and Popup must keep the same order.
    for (int i = 0; i < PopupCount; ++i) {
        TThemeKey& k =
            add.String(QString::fromLatin1(PopupKeys[i]), [i](V& v) { return &v.Popup[i]; });
        k.EmptyMeansDefault = true; // a missing or empty text keeps the current one
        k.Language = true;
    }
}
