/*
 * Checks how picture files, picture folders and background folders named in a theme are turned
 * into paths. Each test builds a small tree in a temporary folder and places the same name in
 * several folders, so the result shows which one is searched first. The theme's folder comes
 * before the program's, and a name found nowhere is still returned relative, not joined to either
 * folder. The two folder functions differ in their ending: ResolvePicturesPath closes a path with
 * a slash, GetFullFolder does not.
 */
#include "theme/PicturePaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A failed assertion leaves only this helper, not the test that called it, so the test goes on and
// its own checks run too.
void Touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}
} // namespace

TEST(PicturePaths, FirstExistingOfPicturesThemeAndProgramFolder) {
    QTemporaryDir root;
    const QString pictures = root.filePath(QStringLiteral("pics/"));
    const QString theme = root.filePath(QStringLiteral("theme/"));
    const QString program = root.filePath(QStringLiteral("program/"));
    for (const QString& folder : {pictures, theme, program})
        QDir().mkpath(folder);
    // Each of the first two names lies in two neighbouring folders of the search order and the
    // third only in the last, so a.png, b.png and c.png each have their first match in a different
    // folder.
    Touch(pictures + QStringLiteral("a.png"));
    Touch(theme + QStringLiteral("a.png"));
    Touch(theme + QStringLiteral("b.png"));
    Touch(program + QStringLiteral("b.png"));
    Touch(program + QStringLiteral("c.png"));

    EXPECT_EQ(GetFullName(QStringLiteral("a.png"), pictures, theme, program), pictures + "a.png");
    EXPECT_EQ(GetFullName(QStringLiteral("b.png"), pictures, theme, program), theme + "b.png");
    EXPECT_EQ(GetFullName(QStringLiteral("c.png"), pictures, theme, program), program + "c.png");
    // Nowhere: the name as given; an empty picture folder is skipped.
    EXPECT_EQ(GetFullName(QStringLiteral("d.png"), pictures, theme, program), "d.png");
    EXPECT_EQ(GetFullName(QStringLiteral("c.png"), QString(), theme, program), program + "c.png");
}

TEST(PicturePaths, PictureFolderRelativeToThemeThenProgram) {
    QTemporaryDir root;
    const QString theme = root.filePath(QStringLiteral("theme/"));
    const QString program = root.filePath(QStringLiteral("program/"));
    QDir().mkpath(theme + QStringLiteral("both"));
    QDir().mkpath(program + QStringLiteral("both"));
    QDir().mkpath(program + QStringLiteral("only"));

    EXPECT_EQ(ResolvePicturesPath(QStringLiteral("both"), theme, program), theme + "both/");
    // The name already ends in a slash and must not get a second one.
    EXPECT_EQ(ResolvePicturesPath(QStringLiteral("only/"), theme, program), program + "only/");
    EXPECT_EQ(ResolvePicturesPath(QStringLiteral("none"), theme, program), "none/");
    EXPECT_EQ(ResolvePicturesPath(root.path(), theme, program), root.path() + "/");
    // An empty name stays empty: adding the slash here would turn it into the root folder.
    EXPECT_EQ(ResolvePicturesPath(QString(), theme, program), QString());
}

// A relative folder of background pictures must not depend on the folder the program was
// started in: a shipped theme names its folder relative to the program's data.
TEST(PicturePaths, BackgroundFolderRelativeToThemeThenProgram) {
    QTemporaryDir root;
    const QString theme = root.filePath(QStringLiteral("theme/"));
    const QString program = root.filePath(QStringLiteral("program/"));
    QDir().mkpath(theme + QStringLiteral("both"));
    QDir().mkpath(program + QStringLiteral("both"));
    QDir().mkpath(program + QStringLiteral("only/deep"));

    EXPECT_EQ(GetFullFolder(QStringLiteral("both"), theme, program), theme + "both");
    EXPECT_EQ(GetFullFolder(QStringLiteral("only/deep"), theme, program), program + "only/deep");
    EXPECT_EQ(GetFullFolder(QStringLiteral("none"), theme, program), "none");
    // An absolute path that exists is returned as it is, without the theme or program folder in
    // front.
    EXPECT_EQ(GetFullFolder(root.path(), theme, program), root.path());
    EXPECT_EQ(GetFullFolder(QString(), theme, program), QString());
}
