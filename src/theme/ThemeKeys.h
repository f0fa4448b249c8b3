#pragma once
// The theme format as one table: every key with its section, kind, range, the value it sets
// and its place in the reading order, interleaved with the steps that compute the defaults
// that later keys take from settings just read. The reader, the writer and the key listing
// all walk this table, so they cannot disagree.
#include "theme/ThemeValues.h"

#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <variant>
#include <vector>

// What the reader needs besides the file.
struct TThemeReadContext {
    QString IniPath; // folder of the theme file, ending in "/"
    QString ExePath; // the program's data folder, ending in "/"
    // Sizes of the caption labels (in TTextEx order) before their sections are read; the
    // default layout centres the next box's and the program name's captions with them. An
    // invalid size is measured from the label's built-in caption and font.
    std::array<QSize, CaptionCount> CaptionSizes;
};

enum class TKeyKind { Integer, Boolean, Colour, String };

// The setting a key feeds.
using TValueRef = std::variant<int*, bool*, std::uint8_t*, QString*>;

struct TThemeKey {
    QString Section;
    QString Key;
    TKeyKind Kind = TKeyKind::Integer;
    std::function<TValueRef(TThemeValues&)> Value;

    // A constant range, or one that depends on settings read before (then RangeNote says so).
    bool Ranged = false;
    int Lo = 0, Hi = 0;
    std::function<std::pair<int, int>(const TThemeValues&)> Range;

    // Gives the setting its default before the key is read, where the default is a fixed
    // value rather than the setting as it stands (a caption's name, a cleared font style).
    std::function<void(TThemeValues&)> Reset;
    int Offset = 0;                                // the file holds the setting + Offset
    bool EmptyMeansDefault = false;                // strings: an empty value keeps the default
    bool Language = false;                         // a caption or menu text: also in language files
    std::function<bool(const TThemeValues&)> When; // read only when this holds
    // A picture file or picture setting: a saved theme copies it from the theme file in use
    // instead of writing what the window holds.
    bool Copied = false;
    // The setting may hold a value the format has not (the menu's level 13): written clamped
    // into the range. Every other value is written as it stands; the reader clamps it.
    bool ClampOnWrite = false;

    QString DefaultNote; // the default when it follows another setting
    QString RangeNote;   // the range when it follows other settings

    // Not a key but a step between keys: sets the defaults of the keys that follow, or
    // computes values derived from the keys before it.
    std::function<void(TThemeValues&, const TThemeReadContext&)> Step;

    bool IsStep() const { return static_cast<bool>(Step); }
    // The range at this point of reading; false when the key has none.
    bool RangeOf(const TThemeValues& values, int& lo, int& hi) const;
};

// The whole table in reading order.
const std::vector<TThemeKey>& ThemeKeys();

// Parts of the table, each in its own order (ThemeKeys joins them).
void AddMainKeys(std::vector<TThemeKey>& keys);
void AddPictureKeys(std::vector<TThemeKey>& keys);
void AddBoxKeys(std::vector<TThemeKey>& keys);
void AddControlKeys(std::vector<TThemeKey>& keys);
void AddPopupKeys(std::vector<TThemeKey>& keys);
void AddMessageKeys(std::vector<TThemeKey>& keys);

// Adds keys of one section to a table.
class TKeyAdder {
public:
    TKeyAdder(std::vector<TThemeKey>& keys, QString section)
        : FKeys(keys), FSection(std::move(section)) {}

    template <class F> TThemeKey& Int(const QString& key, F value) {
        return Add(key, TKeyKind::Integer, value);
    }
    template <class F> TThemeKey& Int(const QString& key, F value, int lo, int hi) {
        TThemeKey& k = Add(key, TKeyKind::Integer, value);
        k.Ranged = true;
        k.Lo = lo;
        k.Hi = hi;
        return k;
    }
    template <class F> TThemeKey& Bool(const QString& key, F value) {
        return Add(key, TKeyKind::Boolean, value);
    }
    template <class F> TThemeKey& Colour(const QString& key, F value) {
        return Add(key, TKeyKind::Colour, value);
    }
    template <class F> TThemeKey& String(const QString& key, F value) {
        return Add(key, TKeyKind::String, value);
    }
    void Step(std::function<void(TThemeValues&, const TThemeReadContext&)> step) {
        TThemeKey k;
        k.Step = std::move(step);
        FKeys.push_back(std::move(k));
    }

private:
    template <class F> TThemeKey& Add(const QString& key, TKeyKind kind, F value) {
        TThemeKey k;
        k.Section = FSection;
        k.Key = key;
        k.Kind = kind;
        k.Value = [value](TThemeValues& v) -> TValueRef { return value(v); };
        FKeys.push_back(std::move(k));
        return FKeys.back();
    }

    std::vector<TThemeKey>& FKeys;
    QString FSection;
};

// The gradient keys of an area or a button state: "Gradient{n}", its four colours
// "Gradient{n}R{k}" ... with k outer, "FinalGradient{n}" and its two colours. `paint` gives
// the area; n is empty for the areas that have one set of keys.
void AddGradientKeys(TKeyAdder& add, const QString& n,
                     std::function<TAreaPaint&(TThemeValues&)> paint);
// "Brightness{n}R", "Brightness{n}G", "Brightness{n}B".
void AddBrightnessKeys(TKeyAdder& add, const QString& n,
                       std::function<TAreaPaint&(TThemeValues&)> paint);
