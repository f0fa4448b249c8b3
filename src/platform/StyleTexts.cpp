/*
 * Connects style names to their translatable captions. StyleCaption forms a key from the name,
 * looks it up in the table and asks the current texts for the wording.
 */
#include "platform/StyleTexts.h"

namespace {

// Keyed by the style's name without its spaces.
const TTextKey Keys[] = {
    {"Styles", "Carbon", "Carbon"},     {"Styles", "Slate", "Slate"},
    {"Styles", "Amethyst", "Amethyst"}, {"Styles", "Emerald", "Emerald"},
    {"Styles", "Midnight", "Midnight"}, {"Styles", "Crimson", "Crimson"},
    {"Styles", "Amber", "Amber"},       {"Styles", "Graphite", "Graphite"},
    {"Styles", "Ocean", "Ocean"},       {"Styles", "HighContrast", "High Contrast"},
    {"Styles", "Windows", "Windows"},   {"Styles", "Sandstone", "Sandstone"},
    {"Styles", "Arctic", "Arctic"},     {"Styles", "Meadow", "Meadow"},
    {"Styles", "Rose", "Rose"},         {"Styles", "Paper", "Paper"},
};

} // namespace

const TTextTable StyleTexts{Keys};

QString StyleCaption(const QString& name) {
    // "High Contrast" becomes "HighContrast" here. The byte array is a named variable because the
    // lookup gets a pointer into it.
    const QByteArray key = QString(name).remove(u' ').toLatin1();
    const TTextKey* k = FindTextKey(StyleTexts, "Styles", key.constData());
    return k ? TTexts::Current().Text(*k) : name;
}
