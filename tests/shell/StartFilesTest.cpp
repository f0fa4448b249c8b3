/*
 * Checks how a start picks its theme and language files: the command line is split into arguments,
 * these are weighed against stored boot settings and a default theme, and the data folder is
 * derived from the program's folder. The choice tests share a fixture that builds a temporary
 * folder tree, puts empty files in it and passes paths to ChooseStartFiles. Since those files have
 * no content, the expected choices rest on names and existence alone.
 */
#include "shell/settings/StartFiles.h"
#include "shell/settings/BootFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first entry is the program name and is skipped. Options are dropped without using up a
// place, so "--help a.ini -x b.ini" still gives a.ini and b.ini. After "--" even "--odd.ini" and
// "-" count as files, and an empty argument keeps its place, leaving b.ini as the language.
TEST(StartArguments, TakesTheFirstTwoPositionalArguments) {
    struct Case {
        QStringList args;
        QString theme, language;
    } cases[] = {
        {{"stakkato"}, "", ""},
        {{"stakkato", "a.ini"}, "a.ini", ""},
        {{"stakkato", "a.ini", "b.ini", "c.ini"}, "a.ini", "b.ini"},
        {{"stakkato", "--help", "a.ini", "-x", "b.ini"}, "a.ini", "b.ini"},
        {{"stakkato", "--", "--odd.ini", "-"}, "--odd.ini", "-"},
        {{"stakkato", "", "b.ini"}, "", "b.ini"},
    };
    for (const Case& c : cases) {
        const TStartArgs a = StartArguments(c.args);
        EXPECT_EQ(a.Theme, c.theme) << c.args.join(' ').toStdString();
        EXPECT_EQ(a.Language, c.language) << c.args.join(' ').toStdString();
    }
}

// "--seed=N" names the seed of the games; it is never taken for a file, and a value that is
// no number is left out.
TEST(StartArguments, ASeedOptionIsNoFile) {
    const TStartArgs seeded = StartArguments({"stakkato", "--seed=4242", "a.ini"});
    ASSERT_TRUE(seeded.Seed.has_value());
    EXPECT_EQ(*seeded.Seed, 4242u);
    EXPECT_EQ(seeded.Theme, "a.ini");
    // The last list differs from the others: there the value is a number, but "--" before it turns
    // the option into a positional argument.
    for (const QStringList& args :
         {QStringList{"stakkato", "--seed=x", "a.ini"}, QStringList{"stakkato", "--seed=", "a.ini"},
          QStringList{"stakkato", "a.ini"}, QStringList{"stakkato", "--", "--seed=3"}}) {
        const TStartArgs a = StartArguments(args);
        EXPECT_FALSE(a.Seed.has_value()) << args.join(' ').toStdString();
    }
    EXPECT_EQ(StartArguments({"stakkato", "--", "--seed=3"}).Theme, "--seed=3");
}

class StartFilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // File() does not create folders, so these must exist before a test body runs.
        for (const char* sub : {"settings", "data", "themes"})
            ASSERT_TRUE(QDir(Dir.path()).mkpath(sub));
    }
    // Opening for writing is enough to create the file, and it is closed when f goes out of scope.
    QString File(const QString& relative) const {
        const QString path = Dir.filePath(relative);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path;
    }
    // Only builds the path, so a test must pass a name it never gave to File().
    QString Missing(const QString& relative) const { return Dir.filePath(relative); }
    TStartFiles Choose(const QString& theme, const QString& language,
                       const TBootSettings& boot) const {
        return ChooseStartFiles({theme, language}, boot, Dir.filePath("settings"),
                                Dir.filePath("data"));
    }
    // Exists separates settings with empty values from a default TBootSettings, which the tests
    // use for a missing settings file.
    static TBootSettings Boot(const QString& theme, const QString& language) {
        TBootSettings boot;
        boot.Exists = true;
        boot.Theme = theme;
        boot.Language = language;
        return boot;
    }
    QString DefaultTheme() const { return Dir.filePath("data") + "/stakkato.ini"; }

    QTemporaryDir Dir;
};

TEST_F(StartFilesTest, UsableCommandLineThemeIsTakenWithItsLanguage) {
    // The upper-case ending shows that the check for ini ignores case.
    const QString theme = File("themes/Red.INI");
    const TStartFiles f = Choose(theme, "no-such-language.ini",
                                 Boot(File("themes/Stored.ini"), File("themes/Lang.ini")));
    EXPECT_EQ(f.Theme, theme);
    EXPECT_EQ(f.Language, "no-such-language.ini"); // unchanged, not the stored one
    // Nothing is marked as loaded, so both become the stored defaults.
    EXPECT_TRUE(f.LoadedFile.isEmpty());
    EXPECT_TRUE(f.LangFile.isEmpty());
}

TEST_F(StartFilesTest, UnusableCommandLineThemeFallsBackToTheStoredOne) {
    const QString stored = File("themes/Stored.ini");
    // One argument for each way to be unusable: an existing file with the wrong ending, a missing
    // ini and an empty name.
    for (const QString& arg : {File("themes/Red.txt"), Missing("themes/Gone.ini"), QString()}) {
        const TStartFiles f = Choose(arg, {}, Boot(stored, {}));
        EXPECT_EQ(f.Theme, stored) << arg.toStdString();
        // Unlike a theme from the command line, the stored one is also reported as loaded.
        EXPECT_EQ(f.LoadedFile, stored);
    }
}

TEST_F(StartFilesTest, StoredBareNameIsFoundInTheSettingsFolder) {
    const QString inSettings = File("settings/Mine.ini");
    const TStartFiles f = Choose({}, {}, Boot("Mine.ini", {}));
    EXPECT_EQ(QDir::cleanPath(f.Theme), QDir::cleanPath(inSettings));
}

TEST_F(StartFilesTest, WithoutAUsableThemeTheDefaultIsUsedEvenIfMissing) {
    // This file must exist, so that its row fails by the ending and not by absence.
    File("themes/Stored.txt");
    struct Case {
        const char* label;
        TBootSettings boot;
    } cases[] = {
        {"no settings file", TBootSettings{}},
        {"no stored theme", Boot({}, {})},
        {"stored theme gone", Boot(Missing("themes/Gone.ini"), {})},
        {"stored theme no ini", Boot(Dir.filePath("themes/Stored.txt"), {})},
        {"bare name not in settings", Boot("Gone.ini", {})},
    };
    for (const Case& c : cases) {
        // The command line theme is missing in each row, which hands the choice to the stored one.
        // The default is never created either, yet it is returned.
        const TStartFiles f = Choose(Missing("Nope.ini"), {}, c.boot);
        EXPECT_EQ(f.Theme, DefaultTheme()) << c.label;
        EXPECT_EQ(f.LoadedFile, DefaultTheme()) << c.label;
    }
}

TEST_F(StartFilesTest, StoredLanguageOnlyWhenTheCommandLineOneIsUnusable) {
    const QString argLanguage = File("themes/Arg.ini");
    const QString storedLanguage = File("themes/Stored-lang.ini");
    struct Case {
        const char* label;
        QString argument;
        TBootSettings boot;
        QString expected;
    } cases[] = {
        {"usable argument kept", argLanguage, Boot({}, storedLanguage), argLanguage},
        {"missing argument", Missing("x.ini"), Boot({}, storedLanguage), storedLanguage},
        {"no argument", {}, Boot({}, storedLanguage), storedLanguage},
        {"stored taken unchecked", {}, Boot({}, "None.ini"), "None.ini"},
        {"no settings file", Missing("x.ini"), TBootSettings{}, Missing("x.ini")},
    };
    for (const Case& c : cases) {
        // The theme stays empty, because a usable one would keep its language argument unchanged
        // and leave LangFile empty. A stored language is not checked for existence, and without
        // settings the missing argument itself comes back.
        const TStartFiles f = Choose({}, c.argument, c.boot);
        EXPECT_EQ(f.Language, c.expected) << c.label;
        EXPECT_EQ(f.LangFile, c.expected) << c.label; // a normal start rewrites nothing
    }
}

TEST(DataPath, BuildTreeOrInstalledTree) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("bin"));
    const QString bin = dir.filePath("bin");
    // With no stakkato.ini beside the program, the path goes up from bin and into share.
    EXPECT_EQ(DataPathFor(bin), dir.path() + "/share/stakkato/");
    QFile theme(bin + "/stakkato.ini");
    ASSERT_TRUE(theme.open(QIODevice::WriteOnly));
    EXPECT_EQ(DataPathFor(bin), bin + "/");
    // A slash already at the end is not doubled.
    EXPECT_EQ(DataPathFor(bin + "/"), bin + "/");
}

} // namespace
