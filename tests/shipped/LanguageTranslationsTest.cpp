// The shipped languages translate every text of the program, name their locale (so Qt's own
// dialogs speak the same language) and, for German, a guide of their own; the text table
// names every text that theme and language files carry.
#include "shipped/ShippedData.h"

#include "platform/IniFile.h"
#include "platform/QtTranslations.h"
#include "shell/texts/ShellTexts.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"
#include "theme/LanguageTexts.h"
#include "theme/ThemeKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

struct TShippedLanguage {
    const char* File;
    const char* Locale;
    // English texts that the language writes the same way: names, units, words it borrowed.
    std::vector<const char*> Same;
};

// Coordinates and names that read the same in every language.
const char* const SameEverywhere[] = {
    "Stakkato",        "Windows",         "X",         "Y",         "X (0-100%)", "Y (0-100%)",
    "X (-3840-+3840)", "Y (-2160-+2160)", "X (-8-+8)", "Y (-8-+8)", "%1 px, %2",  "ms",
};

const std::vector<TShippedLanguage>& Languages() {
    static const std::vector<TShippedLanguage> languages{
        {"Deutsch",
         "de",
         {"Start", "Pause", "Name", "Amethyst", "Ellipse", "Relief (0-2)", "Text", "Zen"}},
        {"Español", "es", {"Zen"}},
        {"Français",
         "fr",
         {"Pause", "Menu", "Style", "Score", "Date", "Angle (-90-+90)", "Direction (0-7)",
          "Contour (0-2)", "Mode", "Ultra (3 minutes)", "Zen"}},
        {"Italiano", "it", {"Menu", "Zen"}},
        {"Polski", "pl", {"Menu", "Relief (0-2)", "Zen"}},
        {"Português", "pt", {"Menu", "Linear", "Zen"}},
        {"Русский", "ru", {}},
    };
    return languages;
}

QString LanguagePath(const char* name) {
    return ShippedData(QStringLiteral("Languages/")) + QString::fromUtf8(name) +
           QStringLiteral(".ini");
}

bool QtTranslationShipped(const char* locale) {
    const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return QFileInfo::exists(dir + QStringLiteral("/qtbase_") + QLatin1String(locale) +
                             QStringLiteral(".qm"));
}

} // namespace

// Every key of the table, translated: a key left out shows English in the middle of the
// language, and a text copied unchanged is English too, unless the language writes it the
// same way (the lists above). Place holders stay, or the value would not be shown.
TEST(ShippedTranslations, EveryLanguageTranslatesEveryKey) {
    static const QRegularExpression placeHolder(QStringLiteral("%[0-9]"));
    for (const TShippedLanguage& language : Languages()) {
        SCOPED_TRACE(language.File);
        const TMemIniFile ini(LanguagePath(language.File));
        ASSERT_FALSE(ini.ReadFailed());
        EXPECT_EQ(ini.ReadString(QStringLiteral("Language"), QStringLiteral("Locale"), {}),
                  QLatin1String(language.Locale));
        QSet<QString> same;
        for (const char* s : SameEverywhere)
            same << QString::fromUtf8(s);
        for (const char* s : language.Same)
            same << QString::fromUtf8(s);
        for (const TTextTable& table : AllTextTables())
            for (const TTextKey& key : table) {
                const QString english = QString::fromUtf8(key.English);
                const QString text = ini.ReadString(QString::fromLatin1(key.Section),
                                                    QString::fromLatin1(key.Key), QString());
                SCOPED_TRACE(std::string(key.Section) + " " + key.Key);
                EXPECT_FALSE(text.trimmed().isEmpty());
                if (!same.contains(english)) {
                    EXPECT_NE(text, english) << "left in English";
                }
                QStringList wanted, found;
                for (const auto& m : placeHolder.globalMatch(english))
                    wanted << m.captured();
                for (const auto& m : placeHolder.globalMatch(text))
                    found << m.captured();
                wanted.sort();
                found.sort();
                EXPECT_EQ(found, wanted) << text.toStdString();
            }
    }
}

// The list of texts that language files have always carried is the theme key table's own:
// a caption or menu text added there must reach the English file and the translations.
TEST(ShippedTranslations, TheTextTableNamesEveryLanguageKeyOfTheThemeTable) {
    QStringList table, theme;
    for (const TTextKey& key : LanguageFileTexts)
        table << (QString::fromLatin1(key.Section) + u'/' + QString::fromLatin1(key.Key)).toLower();
    for (const TThemeKey& key : ThemeKeys())
        if (!key.IsStep() && key.Language)
            theme << (key.Section + u'/' + key.Key).toLower();
    table.sort();
    theme.sort();
    EXPECT_EQ(table, theme);
}

// The German guide ships beside the German file and is the one it names.
TEST(ShippedTranslations, GermanNamesItsOwnGuide) {
    const TMemIniFile ini(LanguagePath("Deutsch"));
    const QString guide = ini.ReadString(QStringLiteral("Language"), QStringLiteral("ReadMe"), {});
    EXPECT_EQ(guide, QStringLiteral("LiesMich.txt"));
    EXPECT_TRUE(QFileInfo(ShippedData(QStringLiteral("Languages/")) + guide).isFile());
}

namespace {

class ShippedLanguageWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;
    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [](const QString&) {};
    }
    static QString CancelText() {
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        return box.button(QDialogButtonBox::Cancel)->text();
    }
};

} // namespace

// With the German file, Qt's own buttons speak German too (the file, font, colour and message
// dialogs are made of them), and the locale follows.
TEST_F(ShippedLanguageWindow, GermanBringsQtsGermanDialogs) {
    if (!QtTranslationShipped("de"))
        GTEST_SKIP() << "Qt's German translations are not installed (qt6-translations-l10n)";
    Start({Write(QStringLiteral("t.ini"), "[Stakkato]\nFigureSize=16\n"), LanguagePath("Deutsch")});
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(Find<QAction>("RestartMI")->text(), QStringLiteral("Neu starten"));
}

// Switching at run time: German, then English; the menus and Qt's buttons (also those of a
// dialog already open) follow each time.
TEST_F(ShippedLanguageWindow, SwitchingLanguagesAtRunTime) {
    if (!QtTranslationShipped("de"))
        GTEST_SKIP() << "Qt's German translations are not installed (qt6-translations-l10n)";
    Start({Write(QStringLiteral("t.ini"), "[Stakkato]\nFigureSize=16\n")});
    QDialogButtonBox open(QDialogButtonBox::Cancel);
    QAction* restart = Find<QAction>("RestartMI");
    QAction* style = Find<QMenu>("StyleMI")->menuAction();
    ASSERT_EQ(CancelText(), QStringLiteral("Cancel"));

    Form->LoadLangFile(LanguagePath("Deutsch"));
    QCoreApplication::processEvents(); // Qt tells its widgets through posted events
    EXPECT_EQ(restart->text(), QStringLiteral("Neu starten"));
    EXPECT_EQ(style->text(), QStringLiteral("Stil"));
    EXPECT_EQ(CancelText(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(open.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));

    Form->LoadLangFile(LanguagePath("English"));
    QCoreApplication::processEvents();
    EXPECT_EQ(restart->text(), QStringLiteral("Restart"));
    EXPECT_EQ(style->text(), QStringLiteral("Style"));
    EXPECT_EQ(CancelText(), QStringLiteral("Cancel"));
    EXPECT_EQ(open.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(QLocale().language(), QLocale::English);
}
