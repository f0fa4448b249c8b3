// The Theme and Language submenus filled from folders, and choosing from them.
#include "shell/themes/FileMenus.h"
#include "shell/skin/MainWidgets.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct FileMenusTest : ::testing::Test {
    QWidget Window;
    TMainWidgets W = CreateMainWidgets(Window);
    TFileMenus Menus{W};
    TTempFolder Root;
    QStringList Themes, Languages;

    void SetUp() override {
        Menus.OnTheme = [this](const QString& f) { Themes << f; };
        Menus.OnLanguage = [this](const QString& f) { Languages << f; };
    }
    QString Touch(const QString& relative) const {
        const QString path = Root.FilePath(relative);
        QDir().mkpath(QFileInfo(path).absolutePath());
        return Root.Write(relative, "[Stakkato]\n");
    }
    // Captions of the visible items of a menu, submenus as "name(children)".
    static QString Shape(QMenu* menu) {
        QStringList parts;
        for (QAction* a : menu->actions()) {
            if (!a->isVisible() || a->isSeparator())
                continue;
            parts << (a->menu() ? a->text() + u'(' + Shape(a->menu()) + u')' : a->text());
        }
        return parts.join(u',');
    }
};

TEST_F(FileMenusTest, BlueAndThemesRedFillTheThemeMenu) {
    Touch(QStringLiteral("Blue.ini"));
    Touch(QStringLiteral("Themes/Red.ini"));
    Touch(QStringLiteral("notes.txt"));
    EXPECT_TRUE(Menus.PathToMenu(Root.Path()));
    EXPECT_EQ(Shape(W.ThemeMI), QStringLiteral("Open,Save,Themes(Red),Blue"));
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(W.ThemeFolders[i]->menuAction()->isVisible()) << i;
    EXPECT_EQ(W.ThemeFolders[7]->actions().value(0)->statusTip(), QStringLiteral("Themes/Red"));
    EXPECT_EQ(W.ThemeMI->actions().last()->statusTip(), QStringLiteral("Blue"));

    W.ThemeFolders[7]->actions().value(0)->trigger();
    W.ThemeMI->actions().last()->trigger();
    EXPECT_EQ(Themes, QStringList({Root.FilePath(QStringLiteral("Themes/Red.ini")),
                                   Root.FilePath(QStringLiteral("Blue.ini"))}));
}

TEST_F(FileMenusTest, ManyFilesInAFolderMakeLetterGroupsTheRootStopsAt24) {
    for (int i = 0; i < 33; ++i)
        Touch(QStringLiteral("32/%1%2.ini").arg(QChar(i % 2 ? u'b' : u'A')).arg(i));
    for (int i = 0; i < 30; ++i)
        Touch(QStringLiteral("r%1.ini").arg(i));
    ASSERT_TRUE(Menus.PathToMenu(Root.Path()));
    QMenu* d32 = W.ThemeFolders[2];
    EXPECT_TRUE(d32->menuAction()->isVisible());
    ASSERT_EQ(d32->actions().size(), 2);
    EXPECT_EQ(d32->actions()[0]->text(), QStringLiteral("A"));
    EXPECT_EQ(d32->actions()[0]->menu()->actions().size(), 17);
    EXPECT_EQ(d32->actions()[1]->text(), QStringLiteral("b"));
    EXPECT_EQ(d32->actions()[1]->menu()->actions().size(), 16);
    EXPECT_EQ(W.ThemeMI->actions().size(), 2 + 8 + 24); // Open, Save, folders, 24 files
}

// The menus are filled once; later files need a new start, and a theme that has gone since
// does nothing when chosen.
TEST_F(FileMenusTest, FilledOnceAndVanishedFilesDoNothing) {
    const QString blue = Touch(QStringLiteral("Blue.ini"));
    Menus.ThemeMIClick(Root.Path(), QString());
    EXPECT_TRUE(Menus.ThemesLoaded());
    Touch(QStringLiteral("Green.ini"));
    Menus.ThemeMIClick(Root.Path(), QString());
    EXPECT_EQ(Shape(W.ThemeMI), QStringLiteral("Open,Save,Blue"));

    ASSERT_TRUE(QFile::remove(blue));
    W.ThemeMI->actions().last()->trigger();
    EXPECT_TRUE(Themes.isEmpty());
}

// The player's own themes follow the shipped ones and open by their full path, wherever the
// shipped root lies.
TEST_F(FileMenusTest, ThePlayersOwnThemesFollowTheShippedOnes) {
    Touch(QStringLiteral("Blue.ini"));
    TTempFolder own;
    own.Write(QStringLiteral("Mine.ini"), "[Stakkato]\n");
    Menus.ThemeMIClick(Root.Path(), QString());
    EXPECT_TRUE(Menus.UserThemesToMenu(own.Path() + u'/'));
    EXPECT_TRUE(Menus.UserThemesToMenu(own.Path() + u'/')); // listed once
    EXPECT_EQ(Shape(W.ThemeMI), QStringLiteral("Open,Save,Blue,Mine"));
    W.ThemeMI->actions().last()->trigger();
    EXPECT_EQ(Themes, QStringList{own.FilePath(QStringLiteral("Mine.ini"))});
    // No folder or an empty one adds nothing.
    EXPECT_FALSE(TFileMenus(W).UserThemesToMenu(QString()));
}

// Installed theme packages follow the player's theme files, each by its folder's name; a
// folder without a theme.ini and the installer's hidden folders are no themes. A package
// installed while the menu is filled joins it at once, once.
TEST_F(FileMenusTest, InstalledPackagesAreListedByTheirFolders) {
    TTempFolder own;
    for (const char* folder : {"Ocean", "Empty", ".install-x", "Aurora"})
        QDir(own.Path()).mkpath(QString::fromLatin1(folder));
    own.Write(QStringLiteral("Mine.ini"), "[Stakkato]\n");
    own.Write(QStringLiteral("Ocean/theme.ini"), "[Stakkato]\n");
    own.Write(QStringLiteral("Empty/notes.ini"), "[Stakkato]\n");
    own.Write(QStringLiteral(".install-x/theme.ini"), "[Stakkato]\n");
    EXPECT_TRUE(Menus.UserThemesToMenu(own.Path() + u'/'));
    EXPECT_EQ(Shape(W.ThemeMI), QStringLiteral("Open,Save,Mine,Ocean"));
    W.ThemeMI->actions().last()->trigger();
    EXPECT_EQ(Themes, QStringList{own.FilePath(QStringLiteral("Ocean/theme.ini"))});

    const QString added = own.Write(QStringLiteral("Aurora/theme.ini"), "[Stakkato]\n");
    Menus.AddUserTheme(added, QStringLiteral("Aurora"));
    Menus.AddUserTheme(added, QStringLiteral("Aurora"));
    EXPECT_EQ(Shape(W.ThemeMI), QStringLiteral("Open,Save,Mine,Ocean,Aurora"));
}

// The player sees which theme and language are in use: exactly those items are ticked, found
// by the file they lead to, and "None" when no language file is in use.
TEST_F(FileMenusTest, TheThemeAndLanguageInUseAreTicked) {
    Touch(QStringLiteral("Blue.ini"));
    Touch(QStringLiteral("Themes/Red.ini"));
    const QString german = Touch(QStringLiteral("Languages/Deutsch.ini"));
    Touch(QStringLiteral("Languages/English.ini"));
    ASSERT_TRUE(Menus.PathToMenu(Root.Path()));
    ASSERT_TRUE(Menus.LangToMenu(Root.Path()));
    auto ticked = [](QMenu* menu) {
        QStringList names;
        for (QAction* a : menu->findChildren<QAction*>())
            if (a->isChecked())
                names << a->text();
        names.sort();
        return names;
    };
    // Reached through another spelling of its path.
    Menus.TickCurrent(Root.Path() + QStringLiteral("/Themes/../Themes/Red.ini"), german);
    EXPECT_EQ(ticked(W.ThemeMI), QStringList{QStringLiteral("Red")});
    EXPECT_EQ(ticked(W.LanguageMI), QStringList{QStringLiteral("Deutsch")});
    Menus.TickCurrent(Root.FilePath(QStringLiteral("Blue.ini")), QString());
    EXPECT_EQ(ticked(W.ThemeMI), QStringList{QStringLiteral("Blue")});
    EXPECT_EQ(ticked(W.LanguageMI), QStringList{QStringLiteral("None")});
    Menus.TickCurrent(Root.FilePath(QStringLiteral("gone.ini")), german);
    EXPECT_TRUE(ticked(W.ThemeMI).isEmpty());
}

TEST_F(FileMenusTest, NothingFoundSearchesAgainNextTime) {
    EXPECT_FALSE(Menus.PathToMenu(Root.Path()));
    EXPECT_FALSE(Menus.ThemesLoaded());
    Touch(QStringLiteral("Late.ini"));
    Menus.ThemeMIClick(Root.Path(), QString());
    EXPECT_EQ(Shape(W.ThemeMI), QStringLiteral("Open,Save,Late"));
}

TEST(GetSubIndex, FindsTheProgramFolderInThePath) {
    struct TCase {
        const char* Path;
        bool Found;
        const char* Root;
    };
    const TCase cases[] = {
        {"/games/Stakkato/Themes/Blue.ini", true, "/games/Stakkato/"},
        {"/Stakkato/Blue.ini", true, "/Stakkato/"},
        {"/a/Stakkato/b/Stakkato/c.ini", true, "/a/Stakkato/"},
        {"/games/stakkato/Blue.ini", false, ""}, // case matters
        {"/games/StakkatoX/Blue.ini", false, ""},
        {"", false, ""},
    };
    for (const TCase& c : cases) {
        int index = -1;
        const QString path = QString::fromLatin1(c.Path);
        EXPECT_EQ(GetSubIndex(path, index), c.Found) << c.Path;
        if (c.Found) {
            EXPECT_EQ(path.left(index), QString::fromLatin1(c.Root)) << c.Path;
        }
    }
}

// With no themes in the program's folder, the menus come from the folder named after the
// program in the path of the theme in use.
TEST_F(FileMenusTest, WithoutThemesBesideTheProgramTheThemesRootIsUsed) {
    const QString blue = Touch(QStringLiteral("Stakkato/Themes/Blue.ini"));
    Touch(QStringLiteral("Stakkato/Languages/Deutsch.ini"));
    const QString empty = Root.FilePath(QStringLiteral("program"));
    QDir().mkpath(empty);
    Menus.ThemeMIClick(empty, blue);
    EXPECT_EQ(Menus.ThemeRoot(), Root.FilePath(QStringLiteral("Stakkato/")));
    EXPECT_EQ(Shape(W.ThemeMI), QStringLiteral("Open,Save,Themes(Blue)"));

    Menus.LanguageMIClick(empty, blue);
    EXPECT_EQ(Shape(W.LanguageMI), QStringLiteral("Open,Save,Languages(Deutsch),None"));
    W.LanguagesMI->actions().value(0)->trigger();
    Menus.LangClick(W.NoneMI->statusTip());
    EXPECT_EQ(Languages,
              QStringList({Root.FilePath(QStringLiteral("Stakkato/Languages/Deutsch.ini")),
                           Root.FilePath(QStringLiteral("Stakkato/Languages/None.ini"))}));
}

} // namespace
