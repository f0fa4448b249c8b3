// Language files on the window: captions with their key-name defaults, menu texts, the
// settings file, and writing them back.
#include "platform/IniFile.h"
#include "platform/Widgets.h"
#include "shell/BootFile.h"
#include "shell/MainUnit.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

struct LanguageFileTest : MainWindowFixture {
    QStringList Told;
    void Prepare(TMainForm& form) override {
        form.ThemeApplier().Notify = [this](const QString& text) { Told << text; };
    }
    QString Theme() const {
        return Write(QStringLiteral("theme.ini"), "[Stakkato]\nFigureSize=16\n"
                                                  "[ButtonStart]\nCaption=Go\n"
                                                  "[TextHighScore]\nCaption=Best\n"
                                                  "[TextStakkato]\nCaption=Blocks\n"
                                                  "[PopupMenu]\nPause=Hold\nTheme=Looks\n"
                                                  "Open=Load\n");
    }
    QString Text(const char* name) const {
        if (auto* b = Form->findChild<TSpeedButton*>(QString::fromLatin1(name)))
            return b->text();
        if (auto* l = Form->findChild<TLabel*>(QString::fromLatin1(name)))
            return l->text();
        return Find<QAction>(name)->text();
    }
};

// A key the language file lacks: captions fall back to the key's name, not the theme's
// caption; menu texts keep the current text.
TEST_F(LanguageFileTest, MissingKeysGiveTheKeyNameForCaptionsAndKeepMenuTexts) {
    Start({Theme()});
    ASSERT_EQ(Text("StartSB"), QStringLiteral("Go"));
    Form->LoadLangFile(Write(QStringLiteral("lang.ini"), "[ButtonPause]\nCaption=Halt\n"
                                                         "[PopupMenu]\nStart=Los\nOpen=Oeffnen\n"
                                                         "Theme=\n"));
    struct TCase {
        const char* Component;
        const char* Expected;
    };
    const TCase cases[] = {
        {"StartSB", "Start"},   {"PauseSB", "Halt"},        {"HighScoreTL", "HighScore"},
        {"NameTL", "Stakkato"}, {"StartMI", "Los"},         {"PauseMI", "Hold"},
        {"ThemeMI", "Looks"},   {"OpenMI", "Oeffnen"},      {"Open2MI", "Oeffnen"},
        {"NoneMI", "None"},     {"LanguageMI", "Language"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Text(c.Component), QString::fromLatin1(c.Expected)) << c.Component;
}

// The language is remembered even when its file is not there; the same language again does
// not touch the settings file.
TEST_F(LanguageFileTest, RememberedOnceEvenWithoutAFile) {
    Start({Theme()});
    const QString missing = Files.FilePath(QStringLiteral("None.ini"));
    Form->LoadLangFile(missing);
    EXPECT_EQ(Form->LanguageFile(), missing);
    EXPECT_EQ(ReadBootFile().Language, missing);
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Go")); // no file: no text changes

    const QString lang = Write(QStringLiteral("lang.ini"), "[ButtonStart]\nCaption=Los\n");
    Form->LoadLangFile(lang);
    EXPECT_EQ(ReadBootFile().Language, lang);
    ASSERT_TRUE(QFile::remove(GetBootFile(false)));
    Form->LoadLangFile(lang); // same again: texts applied, settings untouched
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Los"));
    EXPECT_FALSE(QFile::exists(GetBootFile(false)));
}

// Saving writes the current captions and menu texts and keeps the file's other keys; loading
// the saved file into a fresh window gives the same texts.
TEST_F(LanguageFileTest, SaveThenLoadGivesTheSameTexts) {
    Start({Theme()});
    Form->LoadLangFile(Write(QStringLiteral("a.ini"), "[ButtonDown]\nCaption=Runter & weg\n"
                                                      "[TextScore]\nCaption=<b>Punkte</b>\n"
                                                      "[PopupMenu]\nNone=Keine\n"));
    const QString saved = Write(QStringLiteral("saved.ini"), "[Stakkato]\nFigureSize=24\n"
                                                             "[ButtonDown]\nLeft=7\n");
    ASSERT_TRUE(Form->SaveLangFile(saved));
    EXPECT_TRUE(Told.isEmpty());
    const char* const components[] = {"StartSB", "DownSB",  "ScoreTL", "HighScoreTL", "NameTL",
                                      "PauseMI", "ThemeMI", "OpenMI",  "NoneMI",      "CloseMI"};
    QStringList before;
    for (const char* c : components)
        before << Text(c);

    const TMemIniFile ini(saved);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("Stakkato"), QStringLiteral("FigureSize"), 0), 24);
    EXPECT_EQ(ini.ReadInteger(QStringLiteral("ButtonDown"), QStringLiteral("Left"), 0), 7);
    EXPECT_EQ(ini.ReadString(QStringLiteral("TextScore"), QStringLiteral("Caption"), {}),
              QStringLiteral("<b>Punkte</b>"));

    Start({Write(QStringLiteral("plain.ini"), "[Stakkato]\nFigureSize=16\n")});
    ASSERT_NE(Text("PauseMI"), QStringLiteral("Hold"));
    Form->LoadLangFile(saved);
    QStringList after;
    for (const char* c : components)
        after << Text(c);
    EXPECT_EQ(after, before);
}

// A file that cannot be written, or is there but cannot be read whole, stays as it was, and
// the player is told.
TEST_F(LanguageFileTest, AFailedSaveLeavesTheFileAndTellsThePlayer) {
    Start({Theme()});
    const QString folder = Files.FilePath(QStringLiteral("folder.ini"));
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(Form->SaveLangFile(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(Told.size(), 1);

    const QString big = Write(QStringLiteral("big.ini"), "[Stakkato]\nKeep=1\n");
    QFile file(big);
    ASSERT_TRUE(file.resize(TMemIniFile::MaxFileSize + 1));
    EXPECT_FALSE(Form->SaveLangFile(big));
    EXPECT_EQ(QFileInfo(big).size(), TMemIniFile::MaxFileSize + 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.read(20), QByteArray("[Stakkato]\nKeep=1\n\0\0", 20));
    EXPECT_EQ(Told.size(), 2);
    EXPECT_TRUE(Told[1].contains(big));
}

// Why: "None" means no language. The theme's own captions and menu texts must come back at
// once, not at the next start, and the settings file must store no language rather than a
// file named after the translated text ("Keine.ini"), which does not exist.
TEST_F(LanguageFileTest, NoneBringsBackTheThemesOwnTextsAndStoresNoLanguage) {
    Start({Theme()});
    Form->LoadLangFile(Write(QStringLiteral("de.ini"),
                             "[ButtonStart]\nCaption=Los\n[TextHighScore]\nCaption=Rekord\n"
                             "[PopupMenu]\nPause=Anhalten\nOpen=Oeffnen\nNone=Keine\n"));
    ASSERT_EQ(Text("StartSB"), QStringLiteral("Los"));
    ASSERT_EQ(Text("NameTL"), QStringLiteral("Stakkato")); // the key's name, not the theme's
    ASSERT_EQ(Text("NoneMI"), QStringLiteral("Keine"));

    emit Find<QMenu>("LanguageMI")->aboutToShow();
    Find<QAction>("NoneMI")->trigger();
    struct TCase {
        const char* Component;
        const char* Expected;
    };
    const TCase theThemes[] = {
        {"StartSB", "Go"},  {"HighScoreTL", "Best"}, {"NameTL", "Blocks"}, {"PauseMI", "Hold"},
        {"OpenMI", "Load"}, {"Open2MI", "Load"},     {"NoneMI", "None"},   {"ThemeMI", "Looks"},
    };
    for (const TCase& c : theThemes)
        EXPECT_EQ(Text(c.Component), QString::fromLatin1(c.Expected)) << c.Component;
    EXPECT_TRUE(Form->LanguageFile().isEmpty());
    const TMemIniFile boot(GetBootFile(false));
    EXPECT_EQ(boot.ReadString(QStringLiteral("Boot"), QStringLiteral("Language"),
                              QStringLiteral("unset")),
              QString());

    // The next start takes the theme and the (empty) language from the settings file.
    Start({});
    EXPECT_EQ(Form->ThemeFile(), Theme());
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Go"));
    EXPECT_EQ(Text("PauseMI"), QStringLiteral("Hold"));
}

} // namespace
