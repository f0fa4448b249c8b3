/*
 * Moves a BGSettings to and from one INI section, driven by a single table that pairs each key
 * with the member it belongs to. Reading and writing walk that table in the same order and let
 * std::visit choose the conversion from the kind of target. Because both use the same entries, a
 * plain setting is added with one line in the table. Reading passes the current value as the
 * default, so the settings must hold sensible values beforehand.
 */
#include "bggenerator/GeneratorIni.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <variant>

namespace {

// Empty tags for the two settings that need a rule of their own: the gradient type is stored
// shifted by one, and the font size is limited when read.
struct TGradientType {};
struct TFontSize {};
using TTarget = std::variant<QString BGSettings::*, TColor BGSettings::*, bool BGSettings::*,
                             TGradientType, TFontSize>;

// The target is a pointer to a member, not to a value, so one constant table serves whichever
// BGSettings object is passed in.
struct TKey {
    const char* Name;
    TTarget Target;
};

using S = BGSettings;

// The names are the file format: changing one makes its value in existing files go unread. They
// don't always follow the member names, as with Color5 to Color7, which belong to Color1P2 to
// Color3P2. Each name must occur once, or two settings would share a value.
const TKey Keys[] = {
    {"GradientType", TGradientType{}},
    {"Width", &S::WidthE},
    {"Height", &S::HeightE},
    {"Border1", &S::Border1TB},
    {"Border1Color", &S::ColorBP},
    {"Border1Width", &S::BorderE},
    {"Color1", &S::Color1P1},
    {"Color2", &S::Color2P1},
    {"Color3", &S::Color3P1},
    {"Color4", &S::Color4P1},
    {"Colors4", &S::Colors4TB},
    {"Transparency", &S::TransparencyE},
    {"Relief", &S::ReliefE},
    {"Texture", &S::TextureE},
    {"Color5", &S::Color1P2},
    {"Color6", &S::Color2P2},
    {"Color7", &S::Color3P2},
    {"Colors3", &S::Colors3TB},
    {"Radial", &S::RadialTB},
    {"X", &S::XE},
    {"Y", &S::YE},
    {"Linear", &S::LinearTB},
    {"Double", &S::DoubleTB},
    {"Direction", &S::DirectionE},
    {"Border2", &S::Border2TB},
    {"Border2Width1", &S::Border2W1E},
    {"Border2Brightness1", &S::Border2B1E},
    {"Border2Width2", &S::Border2W2E},
    {"Border2Brightness2", &S::Border2B2E},
    {"Border2Width3", &S::Border2W3E},
    {"Border2Brightness3", &S::Border2B3E},
    {"Border2Width4", &S::Border2W4E},
    {"Border2Brightness4", &S::Border2B4E},
    {"Border2Smoothness", &S::SmoothnessE},
    {"Border2Brightness5", &S::Border2B5E},
    {"Border2Brightness6", &S::Border2B6E},
    {"Border2Brightness7", &S::Border2B7E},
    {"Ellipse", &S::EllipseTB},
    {"EllipseBrightness", &S::BrightnessEE},
    {"EllipseWidth", &S::WidthEE},
    {"EllipseHeight", &S::HeightEE},
    {"EllipseX", &S::XEE},
    {"EllipseY", &S::YEE},
    {"EllipseAngle", &S::AngleEE},
    {"Strip", &S::StripTB},
    {"StripBrightness", &S::StripBrightnessE},
    {"StripWidth", &S::StripWidthE},
    {"StripX", &S::StripXE},
    {"StripY", &S::StripYE},
    {"StripAngle", &S::StripAngleE},
    {"GradientColor1", &S::Color1P3},
    {"GradientColor2", &S::Color2P3},
    {"PasteToX", &S::XPasteToE},
    {"PasteToY", &S::YPasteToE},
    {"Text", &S::TextE},
    {"Preview", &S::PreviewTB},
    {"FontColor", &S::ColorTP},
    {"FontName", &S::FontName},
    {"FontSize", TFontSize{}},
    {"FontBold", &S::FontBold},
    {"FontItalic", &S::FontItalic},
    {"FontUnderline", &S::FontUnderline},
    {"FontStrikeOut", &S::FontStrikeOut},
    {"TextX", &S::XTE},
    {"TextY", &S::YTE},
    {"Orientation", &S::OrientationE},
    {"Center", &S::CenterTB},
    {"TextRelief", &S::ReliefTE},
    {"ReliefBrightness", &S::BTE},
    {"ContourWidth", &S::CWE},
    {"ContourColor", &S::CCP},
    {"Shadow", &S::ShadowE},
    {"ShadowX", &S::ShadowXE},
    {"ShadowY", &S::ShadowYE},
    {"ShadowSize", &S::ShadowSE},
    {"ShadowBlur", &S::ShadowBE},
};

// Joins several lambdas into one object whose call operators overload each other, so std::visit
// picks the one that fits the type held. A new kind of target without a matching lambda then fails
// to compile in both functions below.
template <class... F> struct TOverload : F... { using F::operator()...; };
template <class... F> TOverload(F...) -> TOverload<F...>;

} // namespace

QString GeneratorSection() {
    return QStringLiteral("BGGenerator");
}

QStringList GeneratorKeys() {
    QStringList names;
    // Taken from the same table, so the list can't drift from what is read and written.
    for (const TKey& k : Keys)
        names << QLatin1String(k.Name);
    return names;
}

void ReadGeneratorIni(const TMemIniFile& ini, BGSettings& s) {
    const QString section = GeneratorSection();
    for (const TKey& k : Keys) {
        const QString key = QLatin1String(k.Name);
        std::visit(
            TOverload{
                [&](QString BGSettings::*text) { s.*text = ini.ReadString(section, key, s.*text); },
                [&](TColor BGSettings::*color) {
                    // Read into a local first, so that a number outside the range, such as -1 or
                    // 16777216, leaves the old colour in place.
                    const int v = ini.ReadInteger(section, key, s.*color);
                    if (v >= 0 && v <= 0xFFFFFF)
                        s.*color = v;
                },
                [&](bool BGSettings::*flag) { s.*flag = ini.ReadBool(section, key, s.*flag); },
                [&](TGradientType) {
                    // The file holds 1 or 2 for the types 0 and 1. The default is shifted the same
                    // way, so a missing key changes nothing: type 1 gives 2, which turns back into
                    // 1. Other numbers go to the nearer type: -5 becomes 0 and 7 becomes 1.
                    const int v = ini.ReadInteger(section, key, s.GradientType + 1);
                    // Without overflow for the smallest integer.
                    s.GradientType = v <= 1 ? 0 : 1;
                },
                [&](TFontSize) {
                    const int v = ini.ReadInteger(section, key, s.FontSize);
                    // Both limits are allowed: 1 and 500 are taken, while 0 and 501 keep the
                    // present size.
                    if (v >= MinFontSize && v <= MaxFontSize)
                        s.FontSize = v;
                },
            },
            k.Target);
    }
}

void WriteGeneratorIni(TMemIniFile& ini, const BGSettings& s) {
    const QString section = GeneratorSection();
    for (const TKey& k : Keys) {
        const QString key = QLatin1String(k.Name);
        // The counterpart of the reader's conversions: gradient type 0 is written as 1 and type 1
        // as 2. Values go out without a range check, so a colour or font size outside the reader's
        // limits would be ignored on loading.
        std::visit(TOverload{
                       [&](QString BGSettings::*text) { ini.WriteString(section, key, s.*text); },
                       [&](TColor BGSettings::*color) { ini.WriteInteger(section, key, s.*color); },
                       [&](bool BGSettings::*flag) { ini.WriteBool(section, key, s.*flag); },
                       [&](TGradientType) { ini.WriteInteger(section, key, s.GradientType + 1); },
                       [&](TFontSize) { ini.WriteInteger(section, key, s.FontSize); },
                   },
                   k.Target);
    }
}
