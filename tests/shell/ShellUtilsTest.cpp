/*
 * Checks the desktop helpers at two levels. The path, file, window-position and target functions
 * are called on tables of inputs and judged by what they return, with real files in temporary
 * folders where existence matters. The functions that open something run under a fixture that
 * registers a recorder as Qt's URL handler, so their requests land in a list in call order instead
 * of starting an application. The last tests need a running QApplication, because they use widgets
 * and the clipboard.
 */
#include "shell/desktop/ShellUtils.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Creates an empty file and hands the path back, so a test file is made and named in one line. A
// failed open is reported but does not end the test.
QString Touch(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    return path;
}

// The slash is added just where it is missing, and an empty path stays empty: as "/" it would name
// the root folder.
TEST(ShellUtils, GetPathStr) {
    const struct {
        QString in, out;
    } cases[] = {{"/home/u/themes", "/home/u/themes/"},
                 {"/home/u/themes/", "/home/u/themes/"},
                 {"", ""},
                 {"rel", "rel/"},
                 {"/", "/"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetPathStr(c.in), c.out) << c.in.toStdString();
}

// CorrectFile goes by the last extension, in either case, and needs a file, so theme.ini.bak and
// the folder named folder.ini both fail it. FileOrDirectory asks for existence alone and accepts
// that folder.
TEST(ShellUtils, FileTests) {
    QTemporaryDir dir;
    const QString upper = Touch(dir.filePath("Theme.INI"));
    const QString lower = Touch(dir.filePath("theme.ini"));
    const QString text = Touch(dir.filePath("theme.txt"));
    const QString double_ext = Touch(dir.filePath("theme.ini.bak"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.ini"));
    const struct {
        QString path;
        bool correct, exists;
    } cases[] = {
        {upper, true, true},
        {lower, true, true},
        {text, false, true},
        {double_ext, false, true},
        {dir.filePath("missing.ini"), false, false},
        {dir.filePath("folder.ini"), false, true},
        {"", false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CorrectFile(c.path), c.correct) << c.path.toStdString();
        EXPECT_EQ(FileOrDirectory(c.path), c.exists) << c.path.toStdString();
    }
}

TEST(ShellUtils, GetFiles) {
    QTemporaryDir dir;
    for (const char* name : {"b.jpg", "a.JPG", "c.jpg", "d.png"})
        Touch(dir.filePath(name));
    // Its name matches the filter, so it would turn up in the lists below if folders were let
    // through.
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.jpg"));

    QStringList one;
    EXPECT_TRUE(GetFiles(dir.path(), one, "jpg", 1));
    EXPECT_EQ(one.size(), 1);

    QStringList all;
    EXPECT_TRUE(GetFiles(GetPathStr(dir.path()), all, "jpg", 200));
    all.sort(Qt::CaseInsensitive);
    EXPECT_EQ(all, QStringList({"a.JPG", "b.jpg", "c.jpg"})); // no folder, names only

    QStringList held{"x", "y"}; // the maximum counts what the list already holds
    GetFiles(dir.path(), held, "jpg", 3);
    EXPECT_EQ(held.size(), 3);

    QStringList none;
    EXPECT_FALSE(GetFiles(dir.path(), none, "gif", 10));
    EXPECT_FALSE(GetFiles(dir.filePath("missing"), none, "jpg", 10));
    QStringList kept{"x"};
    // The result tells whether the list holds anything at the end, not whether this call added a
    // name: the same missing folder gave false for the empty list above.
    EXPECT_TRUE(GetFiles(dir.filePath("missing"), kept, "jpg", 10));
    EXPECT_EQ(kept, QStringList{"x"});
}

// The second argument is the area in which a window counts as visible, the third the screen to
// centre on; nullopt means that the window stays where it is. A visible strip is enough for that:
// at x = -350 a window 400 wide still shows 50 pixels.
TEST(ShellUtils, MoveWindowPos) {
    const QRect screen(0, 0, 1920, 1080);
    const QPoint centre(760, 390); // a 400 x 300 window centred
    const struct {
        const char* label;
        QRect frame;
        bool force;
        std::optional<QPoint> expected;
    } cases[] = {
        {"inside", {100, 100, 400, 300}, false, std::nullopt},
        {"partly left", {-350, 100, 400, 300}, false, std::nullopt},
        {"partly below", {100, 1000, 400, 300}, false, std::nullopt},
        {"wholly left", {-500, 100, 400, 300}, false, centre},
        {"wholly above", {100, -400, 400, 300}, false, centre},
        {"wholly right", {2000, 100, 400, 300}, false, centre},
        {"forced", {100, 100, 400, 300}, true, centre},
        {"larger than screen", {-5000, 0, 2000, 1200}, false, QPoint(0, 0)},
    };
    // The centre is half the space left over: (1920 - 400) / 2 = 760 and (1080 - 300) / 2 = 390.
    // For the 2000 x 1200 window this would give (-40, -60), so the expected (0, 0) means the
    // position is held at the screen's top left corner.
    for (const auto& c : cases)
        EXPECT_EQ(MoveWindowPos(c.frame, screen, screen, c.force), c.expected) << c.label;

    // On a second screen right of the first the window is visible and stays.
    const QRect desktop(0, 0, 3840, 1080);
    EXPECT_EQ(MoveWindowPos({2500, 100, 400, 300}, desktop, screen, false), std::nullopt);
    // Centring is on the given screen, wherever it lies.
    EXPECT_EQ(MoveWindowPos({-900, 0, 400, 300}, desktop, QRect(1920, 0, 1920, 1080), false),
              QPoint(1920 + 760, 390));
}

TEST(ShellUtils, ShellTarget) {
    QTemporaryDir dir;
    const QString file = Touch(dir.filePath("ReadMe.txt"));
    const struct {
        const char* label;
        QString input;
        TShellTarget::Kind kind;
        QUrl url;
    } cases[] = {
        {"web", "https://example.org/game", TShellTarget::OpenUrl,
         QUrl("https://example.org/game")},
        {"mail", "mailto:someone@example.org?Subject=Stakkato", TShellTarget::OpenUrl,
         QUrl("mailto:someone@example.org?Subject=Stakkato")},
        {"file", file, TShellTarget::OpenUrl, QUrl::fromLocalFile(file)},
        {"folder", dir.path(), TShellTarget::OpenUrl, QUrl::fromLocalFile(dir.path())},
        {"missing file", dir.filePath("gone.txt"), TShellTarget::Nothing, {}},
        {"other scheme", "javascript:alert(1)", TShellTarget::Nothing, {}},
        {"unknown program", "no-such-program-stakkato", TShellTarget::Nothing, {}},
        {"windows program", "notepad.exe", TShellTarget::Nothing, {}},
        {"empty", "  ", TShellTarget::Nothing, {}},
    };
    for (const auto& c : cases) {
        const TShellTarget t = ShellTarget(c.input);
        EXPECT_EQ(t.What, c.kind) << c.label;
        EXPECT_EQ(t.Address, c.url) << c.label;
    }
    // A program on the search path is started by its full path, never through a shell.
    const TShellTarget sh = ShellTarget("sh");
    EXPECT_EQ(sh.What, TShellTarget::StartProgram);
    EXPECT_TRUE(QFileInfo(sh.Program).isAbsolute());
    // The text is taken whole as one program name, not split into a program and its arguments, so
    // it gives no target although "sh" alone does.
    EXPECT_EQ(ShellTarget("sh -c reboot").What, TShellTarget::Nothing);
}

// Catches what the helpers hand to the desktop instead of opening it.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> Opened;
public slots:
    // Must stay a slot named Open: the handler is registered by that name and Qt finds it through
    // the meta-object, which is also why the moc output is included at the end.
    void Open(const QUrl& url) { Opened.append(url); }
};

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No session bus: the file-manager calls take their fallback, and nothing real opens.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/stakkato-test-bus");
        for (const char* scheme : {"file", "https", "mailto"})
            QDesktopServices::setUrlHandler(scheme, &Recorder, "Open");
    }
    // URL handlers belong to the whole process while Recorder lives for one test, so they are
    // removed before it goes.
    void TearDown() override {
        for (const char* scheme : {"file", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(scheme);
    }
    UrlRecorder Recorder;
    QTemporaryDir Dir;
};

TEST_F(DesktopTest, OpenAndShowOnlyWhatExists) {
    const QString theme = Touch(Dir.filePath("Blue.ini"));
    const QString readMe = Touch(Dir.filePath("ReadMe.txt"));
    EXPECT_TRUE(ShellOpen(readMe)); // the desktop took it
    EXPECT_TRUE(ShellOpen("https://example.org/"));
    ShellOpenEx(readMe); // no theme file: nothing
    ShellOpenEx(theme);
    SelectFileInExplorer(theme);
    ShowProperties(theme);
    SelectFileInExplorer(Dir.filePath("gone.ini"));
    ShowProperties(Dir.filePath("gone.ini"));
    EXPECT_FALSE(ShellOpen(Dir.filePath("gone.txt"))); // nothing to open
    const QUrl folder = QUrl::fromLocalFile(Dir.path());
    // Nine calls leave five entries. The text file given to ShellOpenEx and the three missing
    // paths add none; the two folder entries are the fallbacks of SelectFileInExplorer and
    // ShowProperties, which open the folder holding the theme.
    EXPECT_EQ(Recorder.Opened,
              QList<QUrl>({QUrl::fromLocalFile(readMe), QUrl("https://example.org/"),
                           QUrl::fromLocalFile(theme), folder, folder}));
}

TEST_F(DesktopTest, ContextMenu) {
    EXPECT_EQ(CreateICM(nullptr, Dir.filePath("gone.ini")), nullptr);
    ShowICM(nullptr, QPoint(10, 10), Dir.filePath("gone.ini")); // returns at once

    const QString theme = Touch(Dir.filePath("Blue.ini"));
    std::unique_ptr<QMenu> menu(CreateICM(nullptr, theme));
    ASSERT_NE(menu, nullptr);
    QStringList texts;
    QAction* copy = nullptr;
    QAction* open = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->isSeparator())
            continue;
        texts.append(a->text());
        if (a->text() == "Copy path")
            copy = a;
        if (a->text() == "Open")
            open = a;
    }
    EXPECT_EQ(texts, QStringList({"Open", "Show in folder", "Properties", "Copy path"}));
    ASSERT_TRUE(copy && open);
    copy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), theme);
    open->trigger();
    // A single entry also shows that building the menu and copying the path opened nothing.
    EXPECT_EQ(Recorder.Opened, QList<QUrl>{QUrl::fromLocalFile(theme)});
}

TEST(ShellUtils, WinControlToBufferCopiesTheClientArea) {
    QWidget w;
    w.resize(37, 21);
    QPalette p = w.palette();
    p.setColor(QPalette::Window, QColor(200, 30, 60));
    w.setPalette(p);
    w.setAutoFillBackground(true);
    QGuiApplication::clipboard()->clear();
    WinControlToBuffer(&w);
    const QImage image = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(image.isNull());
    // The exact size shows that no window frame is in the picture.
    EXPECT_EQ(image.size(), QSize(37, 21));
    EXPECT_EQ(image.pixelColor(18, 10), QColor(200, 30, 60));
    WinControlToBuffer(nullptr); // harmless
}

TEST(ShellUtils, ShowWindowExBringsBackAMinimizedWindow) {
    QWidget w;
    w.resize(100, 80);
    w.showMinimized();
    ShowWindowEx(&w, true, true);
    EXPECT_FALSE(w.isMinimized());
    EXPECT_TRUE(w.isVisible());

    // The two calls work as a pair through the widget's updatesEnabled flag; without the second
    // the window would stay unpainted.
    BeginScreenUpdate(&w);
    EXPECT_FALSE(w.updatesEnabled());
    EndScreenUpdate(&w);
    EXPECT_TRUE(w.updatesEnabled());
}

} // namespace

#include "ShellUtilsTest.moc"
