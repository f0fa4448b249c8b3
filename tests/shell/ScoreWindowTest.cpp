// The score table's window on its own: dates in the language's locale, a full page shown
// without scrolling, and pages named as the Themes window names the game types.
#include "shell/play/ScoreWindow.h"
#include "platform/IniFile.h"
#include "platform/QtTranslations.h"
#include "platform/TextTable.h"
#include "shell/texts/ChooserTexts.h"
#include "theme/ThemeMessages.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString Languages = QStringLiteral(STAKKATO_DATA_DIR "Languages/");
const QString Date = QStringLiteral("2027-01-03T13:52:12");

std::array<QString, NoticeTextCount> EnglishNotices() {
    std::array<QString, NoticeTextCount> texts;
    for (int i = 0; i < NoticeTextCount; ++i)
        texts[i] = QString::fromLatin1(NoticeKeys[i]);
    return texts;
}

TScoreTable FullTable(int gameType) {
    TScoreTable table;
    for (int r = 0; r < ScoreTableSize; ++r)
        table.Pages[gameType] << TScoreEntry{
            QStringLiteral("Player %1").arg(r), 1000 - r * 10, r, 1, Date, gameType};
    return table;
}

// The language as the program takes it up: its texts, and its locale as the default one.
void UseLanguage(const QString& file) {
    const TMemIniFile ini(Languages + file);
    UseQtTranslations(ini.ReadString(QStringLiteral("Language"), QStringLiteral("Locale"), {}));
    TTexts::Current().Load(ini, AllTextTables());
}

struct TDateCase {
    const char* File;
    const char* Locale; // what the language file names
    const char* Shown;  // 2027-01-03 13:52 in that locale's short format
};

// The date cell of every shipped language: the locale's short date and time, never the
// file's ISO 8601.
TEST(ScoreWindow, DatesShowInTheLanguagesLocale) {
    const TDateCase cases[] = {
        {"English.ini", "en", "1/3/27 1:52 PM"},     {"Deutsch.ini", "de", "03.01.27 13:52"},
        {"Français.ini", "fr", "03/01/2027 13:52"},  {"Español.ini", "es", "3/1/27 13:52"},
        {"Italiano.ini", "it", "03/01/27 13:52"},    {"Polski.ini", "pl", "3.01.2027 13:52"},
        {"Português.ini", "pt", "03/01/2027 13:52"}, {"Русский.ini", "ru", "03.01.2027 13:52"},
    };
    for (const TDateCase& c : cases) {
        const QString file = QString::fromUtf8(c.File);
        SCOPED_TRACE(file.toStdString());
        EXPECT_EQ(TMemIniFile(Languages + file)
                      .ReadString(QStringLiteral("Language"), QStringLiteral("Locale"), {}),
                  QString::fromLatin1(c.Locale));
        UseLanguage(file);
        TScoreWindow window(EnglishNotices(), nullptr);
        window.ShowTable(FullTable(0), 0, -1);
        const QTableWidget* page = window.Page(0);
        const QString shown = page->item(0, 5)->text();
        EXPECT_EQ(shown.toStdString(), std::string(c.Shown));
        EXPECT_EQ(shown,
                  QLocale(QString::fromLatin1(c.Locale))
                      .toString(QDateTime::fromString(Date, Qt::ISODate), QLocale::ShortFormat));
    }
}

// A date the file does not hold as ISO 8601 shows as it is.
TEST(ScoreWindow, ATextThatIsNoDateShowsAsItIs) {
    EXPECT_EQ(ShownDate(QStringLiteral("yesterday")), QStringLiteral("yesterday"));
    EXPECT_EQ(ShownDate(QString()), QString());
}

// A full page in every game type fits the window as it opens: the view's viewport holds all
// ten rows and needs no vertical scroll bar.
TEST(ScoreWindow, TenRowsShowWithoutScrolling) {
    for (int t = 0; t < GameTypeCount; ++t) {
        SCOPED_TRACE(t);
        TScoreWindow window(EnglishNotices(), nullptr);
        window.ShowTable(FullTable(t), t, ScoreTableSize - 1);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTableWidget* page = window.Page(t);
        ASSERT_TRUE(page->isVisible());
        ASSERT_EQ(page->rowCount(), ScoreTableSize);
        const int last = ScoreTableSize - 1;
        EXPECT_EQ(page->rowViewportPosition(0), 0);
        EXPECT_LE(page->rowViewportPosition(last) + page->rowHeight(last),
                  page->viewport()->height());
        EXPECT_EQ(page->verticalScrollBar()->maximum(), 0);
        EXPECT_FALSE(page->verticalScrollBar()->isVisible());
    }
}

// The pages carry the game types' names of the Themes window, in every shipped language.
TEST(ScoreWindow, PagesAreNamedAsTheThemesWindowNamesTheGameTypes) {
    TScoreWindow english(EnglishNotices(), nullptr);
    QStringList names;
    for (int t = 0; t < GameTypeCount; ++t)
        names << english.Pages()->tabText(t);
    EXPECT_EQ(names, (QStringList{"Full", "Plain", "Custom"}));

    for (const char* file : {"Deutsch.ini", "Français.ini", "Español.ini", "Italiano.ini",
                             "Polski.ini", "Português.ini", "Русский.ini"}) {
        SCOPED_TRACE(file);
        UseLanguage(QString::fromUtf8(file));
        TScoreWindow window(EnglishNotices(), nullptr);
        for (int t = 0; t < GameTypeCount; ++t)
            EXPECT_EQ(window.Pages()->tabText(t).toLower(), ChooserTexts::GameType(t).toLower());
    }
}

} // namespace
