/*
 * Checks how dropped files are sorted and delivered, from the raw mime data up to the callbacks.
 * The first test feeds mime data to GetFileNames and its result to DropAllowed, the second calls
 * the form's ReadIniFile directly, and the third sends drag and drop events to a plain widget and
 * records what reaches the two callbacks. The files are small real ones in temporary folders,
 * because whether a file exists affects the outcome.
 */
#include "shell/themes/FileDrop.h"
#include "shell/window/MainUnit.h"
#include "support/TempFiles.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>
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
    // The upper-case suffix makes the later DropAllowed check also prove that the match ignores
    // case.
    const QString theme = Touch(dir, QStringLiteral("Dark.INI"));
    const QString picture = Touch(dir, QStringLiteral("back.png"));
    const QString missing = dir.filePath(QStringLiteral("gone.ini"));

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(picture), QUrl(QStringLiteral("https://example.org/a.ini")),
                  QUrl::fromLocalFile(theme)});
    // The picture stays in the list, in its original place: this step drops only what is not a
    // local file, and judging the kind of file is left to DropAllowed.
    const QStringList names = GetFileNames(&data);
    EXPECT_EQ(names, (QStringList{picture, theme})); // remote addresses are no files
    // One usable file is enough; the picture beside it does not veto the drop.
    EXPECT_TRUE(DropAllowed(names));
    EXPECT_FALSE(DropAllowed({picture, missing}));
    EXPECT_FALSE(DropAllowed({}));

    QMimeData text;
    text.setText(theme);
    // The text is the path of an existing theme, yet it yields nothing, since names are taken from
    // URLs only.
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
    // Touch writes the same theme header here as into the .ini files, so the contents alone do not
    // make a file acceptable.
    EXPECT_FALSE(form.ReadIniFile(Touch(config, QStringLiteral("notes.txt"))));
    EXPECT_TRUE(form.isVisible());
}

// The drop target on a bare window: only usable files are taken; with Shift each is a language
// file, else the themes are tried in order until one opens.
TEST(FileDrop, DroppedFilesAreLanguagesWithShiftElseTheFirstThemeThatOpens) {
    QTemporaryDir dir;
    const QString picture = Touch(dir, QStringLiteral("back.png"));
    const QString first = Touch(dir, QStringLiteral("first.ini"));
    const QString second = Touch(dir, QStringLiteral("second.ini"));
    QWidget window;
    window.setAcceptDrops(true);
    TFileDropTarget target(window);
    QStringList languages, themes;
    QString opens; // the theme that opens
    target.OnLanguage = [&](const QString& file) { languages << file; };
    target.OnTheme = [&](const QString& file) {
        themes << file;
        return file == opens;
    };
    // Delivery is synchronous, so the mime data on the stack outlives its events and the recorded
    // lists are complete when this returns.
    const auto send = [&](const QStringList& files, QEvent::Type type, Qt::KeyboardModifiers keys) {
        QMimeData data;
        QList<QUrl> urls;
        for (const QString& file : files)
            urls << QUrl::fromLocalFile(file);
        data.setUrls(urls);
        if (type == QEvent::DragEnter) {
            QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, keys);
            QCoreApplication::sendEvent(&window, &enter);
            return enter.isAccepted();
        }
        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&window, &enter); // a drop follows its drag
        QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, keys);
        QCoreApplication::sendEvent(&window, &drop);
        return drop.isAccepted();
    };

    EXPECT_FALSE(send({picture}, QEvent::DragEnter, Qt::NoModifier));
    ASSERT_TRUE(send({picture, first, second}, QEvent::DragEnter, Qt::NoModifier));

    send({picture, first, second}, QEvent::Drop, Qt::ShiftModifier);
    EXPECT_EQ(languages, (QStringList{first, second}));
    EXPECT_TRUE(themes.isEmpty());

    languages.clear();
    opens = first; // the window is then closing: the second is not tried
    send({picture, first, second}, QEvent::Drop, Qt::NoModifier);
    EXPECT_EQ(themes, (QStringList{first}));
    // Languages is not cleared here, so the last check covers both drops made without Shift.
    themes.clear();
    opens = second;
    send({picture, first, second}, QEvent::Drop, Qt::NoModifier);
    EXPECT_EQ(themes, (QStringList{first, second}));
    EXPECT_TRUE(languages.isEmpty());
}
