// The player's folders below the data folder, and new files that never take an existing name.
#include "platform/PlayerFolders.h"
#include "support/TempFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TEST(PlayerFolders, BelowTheUsersDataFolderAndMadeWhenAsked) {
    TRedirectedSettings settings;
    const QString expected = settings.UserDataPath() + QStringLiteral("/Stakkato/Backgrounds/");
    EXPECT_EQ(PlayerDataFolder(QStringLiteral("Backgrounds"), false), expected);
    EXPECT_FALSE(QFileInfo::exists(expected));
    EXPECT_EQ(PlayerDataFolder(QStringLiteral("Backgrounds"), true), expected);
    EXPECT_TRUE(QFileInfo(expected).isDir());
}

// Why: a new picture or theme of the player's must never replace one that is there.
TEST(PlayerFolders, NewFreeFileTakesTheFirstNameNoFileHas) {
    struct Case {
        QStringList existing;
        QString expected;
    };
    const Case cases[] = {
        {{}, QStringLiteral("Sea background.ini")},
        {{QStringLiteral("Sea background.ini")}, QStringLiteral("Sea background 2.ini")},
        {{QStringLiteral("Sea background.ini"), QStringLiteral("Sea background 2.ini")},
         QStringLiteral("Sea background 3.ini")},
        // A gap is filled; another extension is another name.
        {{QStringLiteral("Sea background.ini"), QStringLiteral("Sea background 3.ini"),
          QStringLiteral("Sea background 2.png")},
         QStringLiteral("Sea background 2.ini")},
    };
    for (const Case& c : cases) {
        TTempFolder dir;
        for (const QString& name : c.existing)
            dir.Write(name, name.toUtf8());
        const QString made =
            NewFreeFile(dir.Path(), QStringLiteral("Sea background"), QStringLiteral("ini"));
        EXPECT_EQ(made, dir.FilePath(c.expected)) << c.expected.toStdString();
        EXPECT_TRUE(QFileInfo(made).isFile());
        EXPECT_EQ(QFileInfo(made).size(), 0);
        for (const QString& name : c.existing) {
            QFile file(dir.FilePath(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), name.toUtf8()) << name.toStdString();
        }
    }
    // A folder that is not there gives no name, and is not made.
    TTempFolder dir;
    EXPECT_TRUE(NewFreeFile(dir.FilePath(QStringLiteral("gone")), QStringLiteral("a"),
                            QStringLiteral("ini"))
                    .isEmpty());
    EXPECT_FALSE(QFileInfo::exists(dir.FilePath(QStringLiteral("gone"))));
}
