#include "theme/ThemeReader.h"

#include "platform/IniFile.h"
#include "theme/CaptionText.h"

#include <algorithm>

namespace {

bool InScope(const TThemeKey& key, TThemeScope scope) {
    return scope == TThemeScope::All || key.Language;
}

// Integers and booleans as the file holds them: the setting plus the key's offset.
int Current(const TValueRef& ref, int offset) {
    if (auto p = std::get_if<int*>(&ref))
        return **p + offset;
    if (auto p = std::get_if<bool*>(&ref))
        return (**p ? 1 : 0) + offset;
    if (auto p = std::get_if<std::uint8_t*>(&ref))
        return **p + offset;
    return 0;
}

void Store(const TValueRef& ref, int fileValue, int offset) {
    const int v = fileValue - offset;
    if (auto p = std::get_if<int*>(&ref))
        **p = v;
    else if (auto p = std::get_if<bool*>(&ref))
        **p = v != 0;
    else if (auto p = std::get_if<std::uint8_t*>(&ref))
        **p = static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}

// A byte setting cannot hold more than a byte, whatever the key's range says.
bool RangeFor(const TThemeKey& key, const TValueRef& ref, const TThemeValues& values, int& lo,
              int& hi) {
    if (key.RangeOf(values, lo, hi))
        return true;
    if (std::holds_alternative<std::uint8_t*>(ref)) {
        lo = 0;
        hi = 255;
        return true;
    }
    return false;
}

// A value above the range becomes its upper bound, then one below it the lower bound, so an
// empty range (a box larger than the window) ends at the lower bound.
int Clamp(int v, int lo, int hi) {
    return std::max(lo, std::min(v, hi));
}

void ReadKey(const TMemIniFile& ini, const TThemeKey& key, TThemeValues& values) {
    if (key.When && !key.When(values))
        return;
    if (key.Reset)
        key.Reset(values);
    const TValueRef ref = key.Value(values);
    if (auto text = std::get_if<QString*>(&ref)) {
        QString value = ini.ReadString(key.Section, key.Key, **text);
        if (key.Language)
            value = LimitCaption(value);
        if (!(value.isEmpty() && key.EmptyMeansDefault))
            **text = value;
        return;
    }
    const int def = Current(ref, key.Offset);
    int value = key.Kind == TKeyKind::Boolean ? (ini.ReadBool(key.Section, key.Key, def != 0))
                                              : ini.ReadInteger(key.Section, key.Key, def);
    int lo, hi;
    if (RangeFor(key, ref, values, lo, hi))
        value = Clamp(value, lo, hi);
    Store(ref, value, key.Offset);
}

// The writer reads through the same accessors as the reader; they hand out pointers into a
// mutable record, but nothing is changed through them here.
TValueRef RefOf(const TThemeKey& key, const TThemeValues& values) {
    return key.Value(const_cast<TThemeValues&>(values));
}

} // namespace

void ReadTheme(const TMemIniFile& ini, TThemeValues& values, const TThemeReadContext& context,
               TThemeScope scope) {
    for (const TThemeKey& key : ThemeKeys()) {
        if (key.IsStep()) {
            if (scope == TThemeScope::All)
                key.Step(values, context);
        } else if (InScope(key, scope)) {
            ReadKey(ini, key, values);
        }
    }
}

void ReadCopiedKeys(const TMemIniFile& ini, TThemeValues& values) {
    const TThemeValues defaults;
    for (const TThemeKey& key : ThemeKeys()) {
        if (!key.Copied)
            continue;
        // The empty theme's value first: a key the file lacks is written with its default.
        std::visit(
            [&defaults, &key](auto* to) { *to = *std::get<decltype(to)>(RefOf(key, defaults)); },
            key.Value(values));
        ReadKey(ini, key, values);
    }
}

QString KeyValueText(const TThemeKey& key, const TThemeValues& values) {
    const TValueRef ref = RefOf(key, values);
    if (auto text = std::get_if<QString*>(&ref))
        return **text;
    int value = Current(ref, key.Offset);
    int lo, hi;
    if (key.ClampOnWrite && RangeFor(key, ref, values, lo, hi))
        value = Clamp(value, lo, hi);
    if (key.Kind == TKeyKind::Boolean)
        value = value != 0 ? 1 : 0;
    return QString::number(value);
}

void WriteTheme(TMemIniFile& ini, const TThemeValues& values, TThemeScope scope) {
    for (const TThemeKey& key : ThemeKeys())
        if (!key.IsStep() && InScope(key, scope))
            ini.WriteString(key.Section, key.Key, KeyValueText(key, values));
}

std::vector<TThemeKeyInfo> ListThemeKeys() {
    static const char* const KindNames[] = {"integer", "boolean", "colour", "string"};
    // The defaults of an empty theme, with the label sizes measured from their fonts.
    TThemeValues defaults;
    ReadTheme(TMemIniFile(QString()), defaults, TThemeReadContext{});
    std::vector<TThemeKeyInfo> list;
    for (const TThemeKey& key : ThemeKeys()) {
        if (key.IsStep())
            continue;
        TThemeKeyInfo info;
        info.Section = key.Section;
        info.Key = key.Key;
        info.Kind = QString::fromLatin1(KindNames[static_cast<int>(key.Kind)]);
        info.Default = key.DefaultNote.isEmpty() ? KeyValueText(key, defaults) : key.DefaultNote;
        if (!key.RangeNote.isEmpty())
            info.Range = key.RangeNote;
        else if (key.Ranged)
            info.Range = QStringLiteral("%1-%2").arg(key.Lo).arg(key.Hi);
        list.push_back(info);
    }
    return list;
}
