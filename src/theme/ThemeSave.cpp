#include "theme/ThemeSave.h"

#include "platform/IniFile.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeKeys.h"
#include "theme/ThemeReader.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

// The place of a section in a saved theme.
int SectionRank(const QString& section) {
    static const char* const fixed[] = {AppName, "Pictures", "Field", "Next", "Table"};
    for (int i = 0; i < 5; ++i)
        if (section.compare(QLatin1String(fixed[i]), Qt::CaseInsensitive) == 0)
            return i;
    if (section.startsWith(QLatin1String("Button"), Qt::CaseInsensitive))
        return 5;
    if (section.startsWith(QLatin1String("Text"), Qt::CaseInsensitive))
        return 6;
    if (section.startsWith(QLatin1String("Value"), Qt::CaseInsensitive))
        return 7;
    return 8; // the popup menu
}

// Within a section, the saved order differs from the reading order only in a few keys. Each
// pattern is a key name, a prefix ending in "*", or "*" alone for the keys no other pattern
// names (kept in reading order).
const QStringList& KeyPatterns(int sectionRank) {
    static const QStringList main{
        "GameType",     "Person",           "Figures",        "Bombs",
        "InitialLevel", "FigureSize",       "FigureGradient", "AdditionalColors",
        "ClientWidth",  "ClientHeight",     "StyleName",      "Color",
        "Border",       "TransparentColor", "Transparent",    "*"};
    static const QStringList pictures{"PicturesPath",
                                      "BackgroundPath",
                                      "Background",
                                      "Tile",
                                      "Generator",
                                      "Gradient*",
                                      "FinalGradient*",
                                      "Texture",
                                      "TextureTransparency",
                                      "TextureRelief",
                                      "*"};
    static const QStringList field{"Rectangle", "*", "Left", "Top"};
    static const QStringList next{"*", "Size", "FigureSize"};
    static const QStringList table{"Visible", "GridColor", "Left", "Top", "Width", "*"};
    static const QStringList rest{"*"};
    switch (sectionRank) {
    case 0:
        return main;
    case 1:
        return pictures;
    case 2:
        return field;
    case 3:
        return next;
    case 4:
        return table;
    default:
        return rest;
    }
}

int KeyRank(const QStringList& patterns, const QString& key) {
    // A whole name first, so that "Background" does not fall under a longer pattern.
    for (int i = 0; i < patterns.size(); ++i)
        if (patterns[i].compare(key, Qt::CaseInsensitive) == 0)
            return i;
    for (int i = 0; i < patterns.size(); ++i) {
        const QString& p = patterns[i];
        if (p.size() > 1 && p.endsWith(u'*') &&
            key.startsWith(QStringView(p).chopped(1), Qt::CaseInsensitive))
            return i;
    }
    return int(patterns.indexOf(QStringLiteral("*")));
}

} // namespace

std::vector<const TThemeKey*> ThemeSaveOrder() {
    std::vector<const TThemeKey*> keys;
    for (const TThemeKey& key : ThemeKeys())
        if (!key.IsStep())
            keys.push_back(&key);
    std::stable_sort(keys.begin(), keys.end(), [](const TThemeKey* a, const TThemeKey* b) {
        const int sa = SectionRank(a->Section), sb = SectionRank(b->Section);
        if (sa != sb)
            return sa < sb;
        const QStringList& patterns = KeyPatterns(sa);
        return KeyRank(patterns, a->Key) < KeyRank(patterns, b->Key);
    });
    return keys;
}

QString RelativePicturesPath(const QString& picturesPath, const QString& targetFolder) {
    if (picturesPath.isEmpty() || targetFolder.isEmpty())
        return picturesPath;
    QString folder = QDir::cleanPath(targetFolder);
    if (!folder.endsWith(u'/'))
        folder += u'/';
    QString path = picturesPath;
    if (!path.endsWith(u'/'))
        path += u'/';
    // The theme's own folder itself is stored as an empty value, which reads back as it.
    if (path.startsWith(folder, Qt::CaseInsensitive))
        return picturesPath.mid(folder.size());
    return picturesPath;
}

void WriteThemeOrdered(TMemIniFile& ini, const TThemeValues& values) {
    TThemeValues stored = values;
    stored.PicturesPath =
        RelativePicturesPath(values.PicturesPath, QFileInfo(ini.FileName()).absolutePath());
    for (const TThemeKey* key : ThemeSaveOrder())
        ini.WriteString(key->Section, key->Key, KeyValueText(*key, stored));
}
