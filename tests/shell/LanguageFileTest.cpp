// Language files on the window: captions with their key-name defaults, menu texts, the
// settings file, and writing them back.
#include "platform/IniFile.h"
#include "platform/Widgets.h"
#include "shell/settings/BootFile.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"
#include "theme/ThemeReader.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

struct LanguageFileTest : MainWindowFixture {
    QStringList Told;
    void Prepare(TMainForm& form) override {
        form.Pieces().Applier.Notify = [this](const QString& text) { Told << text; };
    }
    static QByteArray ThemeText() {
        return "[Stakkato]\nFigureSize=16\n"
               "[ButtonStart]\nCaption=Go\n"
               "[TextHighScore]\nCaption=Best\n"
               "[TextStakkato]\nCaption=Blocks\n"
               "[PopupMenu]\nPause=Hold\nTheme=Looks\n"
               "Open=Load\n";
    }
    QString Theme() const { return Write(QStringLiteral("theme.ini"), ThemeText()); }
    QString Text(const char* name) const {
        if (auto* b = Form->findChild<TSpeedButton*>(QString::fromLatin1(name)))
            return b->text();
        if (auto* l = Form->findChild<TLabel*>(QString::fromLatin1(name)))
            return l->text();
        return Find<QAction>(name)->text();
    }
};

// The language is remembered even when its file is not there; the same language again does
// not touch the settings file.
TEST_F(LanguageFileTest, RememberedOnceEvenWithoutAFile) {
    Start({Theme()});
    const QString missing = Files.FilePath(QStringLiteral("None.ini"));
    Form->LoadLangFile(missing);
    EXPECT_EQ(Form->Pieces().LangFile, missing);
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

// "None" asks for the file named after its (translated) text in the language folder, which
// normally is not there: no text changes, and that name is remembered.
TEST_F(LanguageFileTest, NoneNamesItsOwnTextInTheLanguageFolder) {
    Start({Theme()});
    QMenu* language = Find<QMenu>("LanguageMI");
    emit language->aboutToShow();
    Find<QAction>("NoneMI")->trigger();
    const QString none = Form->Pieces().LangFile;
    EXPECT_TRUE(none.endsWith(QStringLiteral("/Languages/None.ini"))) << none.toStdString();
    EXPECT_EQ(ReadBootFile().Language, none);
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Go"));

    Form->LoadLangFile(Write(QStringLiteral("de.ini"), "[PopupMenu]\nNone=Keine\n"));
    Find<QAction>("NoneMI")->trigger();
    EXPECT_EQ(Form->Pieces().LangFile, none.chopped(8) + QStringLiteral("Keine.ini"));
}

} // namespace

// Theme and language files are read up to a size far above any real one (a few kilobytes) and
// far below what would hold up the start: a larger file is not read, its defaults apply, and
// it is not written over.
TEST_F(LanguageFileTest, ThemeAndLanguageFilesAreReadUpToTheirSizeLimit) {
    auto padded = [&](const QString& name, const QByteArray& text, qint64 size) {
        QByteArray bytes = text + ';' + QByteArray(size - text.size() - 2, 'x') + '\n';
        EXPECT_EQ(bytes.size(), size);
        return Write(name, bytes);
    };
    const QByteArray theme = "[ButtonStart]\nCaption=Go\n[PopupMenu]\nPause=Hold\n";
    Start({padded(QStringLiteral("at-limit.ini"), theme, MaxThemeFileSize)});
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Go"));
    Start({padded(QStringLiteral("over-limit.ini"), theme, MaxThemeFileSize + 1)});
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Start"));

    const QByteArray language = "[ButtonStart]\nCaption=Los\n";
    Form->LoadLangFile(padded(QStringLiteral("lang-at-limit.ini"), language, MaxThemeFileSize));
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Los"));
    const QString big = padded(QStringLiteral("lang-over-limit.ini"), "[ButtonStart]\nCaption=Zu\n",
                               MaxThemeFileSize + 1);
    Form->LoadLangFile(big);
    EXPECT_EQ(Text("StartSB"), QStringLiteral("Start")); // a missing caption gives the key's name
    EXPECT_FALSE(Form->SaveLangFile(big));
    EXPECT_EQ(QFileInfo(big).size(), MaxThemeFileSize + 1);
}
