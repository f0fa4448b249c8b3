#include "shell/themes/FileDrop.h"
#include "shell/window/MainUnit.h"
#include "support/TempFiles.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {
QString Touch(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write("[Stakkato]\n");
    return path;
}
} // namespace

TEST(FileDrop, OnlyUsableIniFilesAllowADrop) {
    QTemporaryDir dir;
    const QString theme = Touch(dir, QStringLiteral("Dark.INI"));
    const QString picture = Touch(dir, QStringLiteral("back.png"));
    const QString missing = dir.filePath(QStringLiteral("gone.ini"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture), QUrl(QStringLiteral("https://example.org/a.ini")),
                  QUrl::fromLocalFile(theme)});
    const QStringList names = GetFileNames(&data);
    EXPECT_EQ(names, (QStringList{picture, theme})); // remote addresses are no files
    EXPECT_TRUE(DropAllowed(names));
    EXPECT_FALSE(DropAllowed({picture, missing}));
    EXPECT_FALSE(DropAllowed({}));

    QMimeData text;
    text.setText(theme);
    EXPECT_TRUE(GetFileNames(&text).isEmpty());
    EXPECT_TRUE(GetFileNames(nullptr).isEmpty());
}

TEST(FileDrop, SwitchingToAFileThatIsNoThemeKeepsTheWindow) {
    TRedirectedSettings settings;
    QTemporaryDir config;
    TMainForm form;
    form.FormCreate({QStringLiteral("stakkato")});
    form.show();
    EXPECT_FALSE(form.ReadIniFile(config.filePath(QStringLiteral("missing.ini"))));
    EXPECT_FALSE(form.ReadIniFile(Touch(config, QStringLiteral("notes.txt"))));
    EXPECT_TRUE(form.isVisible());
}
