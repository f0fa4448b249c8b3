// The language files that ship with the game: complete, marked as UTF-8, and every caption
// fits its button or label in the default theme.
#include "shipped/ShippedData.h"

#include "platform/IniFile.h"
#include "theme/ThemeBackground.h"
#include "theme/ThemeReader.h"

#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace {

QStringList LanguageFiles() {
    return ShippedIniFiles(QStringLiteral("Languages"));
}

TThemeValues DefaultTheme() {
    TThemeValues values;
    const TMemIniFile ini(ShippedData(QStringLiteral("stakkato.ini")));
    TThemeReadContext context;
    context.IniPath = context.ExePath = ShippedData();
    ReadTheme(ini, values, context);
    return values;
}

// The default theme with the language applied over it, as the window does.
TThemeValues WithLanguage(const QString& file) {
    TThemeValues values = DefaultTheme();
    ReadTheme(TMemIniFile(file), values, TThemeReadContext{}, TThemeScope::Language);
    return values;
}

int TextWidth(const TControlFont& font, const QString& text) {
    return QFontMetrics(ControlFont(font)).horizontalAdvance(text);
}

} // namespace

// The menus offer these languages; a missing one is a packaging fault.
TEST(ShippedLanguages, TheEightLanguagesAreThere) {
    QStringList names;
    for (const QString& f : LanguageFiles())
        names << QFileInfo(f).completeBaseName();
    for (const char* name : {"English", "Deutsch", "Français", "Español", "Italiano", "Português",
                             "Polski", "Русский"})
        EXPECT_TRUE(names.contains(QString::fromUtf8(name))) << name;
}

// A key left out shows the English key name (a button reads "Start", a label "HighScore")
// in the middle of a translated window.
TEST(ShippedLanguages, EveryFileHasEveryCaptionAndMenuText) {
    for (const QString& file : LanguageFiles()) {
        SCOPED_TRACE(file.toStdString());
        QFile raw(file);
        ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
        EXPECT_TRUE(raw.read(3) == QByteArray("\xEF\xBB\xBF")) << "no UTF-8 byte-order mark";
        const TMemIniFile ini(file);
        int keys = 0;
        for (const TThemeKey& key : ThemeKeys()) {
            if (key.IsStep() || !key.Language)
                continue;
            ++keys;
            EXPECT_FALSE(ini.ReadString(key.Section, key.Key, QString()).trimmed().isEmpty())
                << key.Section.toStdString() << " " << key.Key.toStdString();
        }
        EXPECT_EQ(keys, 10 + 7 + 15 + NoticeTextCount); // buttons, captions, menu items, notices
        // Nothing else: a language file that sets places or fonts would be ignored anyway.
        for (const TThemeKey& key : ThemeKeys()) {
            if (key.IsStep() || key.Language)
                continue;
            EXPECT_FALSE(ini.ValueExists(key.Section, key.Key))
                << key.Section.toStdString() << " " << key.Key.toStdString();
        }
    }
}

// "None" names the file that stands for no language; a translation that names a shipped
// language file would make "None" choose that language.
TEST(ShippedLanguages, NoneNamesNoLanguageFile) {
    for (const QString& file : LanguageFiles()) {
        const QString none = WithLanguage(file).Popup[10];
        EXPECT_FALSE(QFileInfo::exists(ShippedData(QStringLiteral("Languages/")) + none + ".ini"))
            << file.toStdString();
    }
}

// A caption wider than its button is cut off; a caption label wider than its place runs
// into the next box's frame or out of the table.
TEST(ShippedLanguages, CaptionsFitTheirButtonsAndLabels) {
    const TThemeValues theme = DefaultTheme();
    const TAppearance& look = theme.Look;
    for (const QString& file : LanguageFiles()) {
        SCOPED_TRACE(file.toStdString());
        const TThemeValues v = WithLanguage(file);
        for (const TButtonEx& b : v.Buttons) {
            // A few pixels on each side for the frame.
            EXPECT_LE(TextWidth(b.Look.Font, b.Look.Caption), b.Look.Width - 8)
                << b.Name.toStdString() << ": " << b.Look.Caption.toStdString();
        }
        for (int i = 0; i < CaptionCount; ++i) {
            const TControlLook& t = v.Texts[i].Look;
            const int width = TextWidth(t.Font, t.Caption);
            int room;
            if (i == 5) // the next box's caption, centred over the box
                room = look.NextWidth;
            else if (i == 6) // the program's name, centred over the table
                room = look.TableWidth;
            else // the table's rows, from the label's place to the table's right edge
                room = look.TableLeft + look.TableWidth - t.Left;
            EXPECT_LE(width, room)
                << v.Texts[i].Name.toStdString() << ": " << t.Caption.toStdString();
        }
    }
}

// The notices put the score and the place into their texts: a translation that lost the
// place holder or a place would show a wrong or empty notice.
TEST(ShippedLanguages, NoticeTextsKeepTheirPlaceHoldersAndTenPlaces) {
    for (const QString& file : LanguageFiles()) {
        SCOPED_TRACE(file.toStdString());
        const TThemeValues v = WithLanguage(file);
        EXPECT_TRUE(v.Notices[ntScore].contains(QLatin1String("%1")));
        EXPECT_TRUE(v.Notices[ntRank].contains(QLatin1String("%1")));
        const QStringList places = v.Notices[ntOrdinals].split(QLatin1Char(','));
        EXPECT_EQ(places.size(), 10);
        for (const QString& p : places)
            EXPECT_FALSE(p.trimmed().isEmpty());
        // Translated, not copied: the English file alone may show the English title.
        if (QFileInfo(file).completeBaseName() != QLatin1String("English")) {
            EXPECT_NE(v.Notices[ntGameOver], QLatin1String(NoticeDefaults[ntGameOver]));
        }
    }
}
