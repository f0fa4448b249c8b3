// The Tools menu: its file items follow what exists, each program item offers the first
// installed program of its kind and starts it with no shell, Restart and Path, and the
// window's own minimize, close and menu buttons.
#include "platform/Widgets.h"
#include "shell/desktop/ToolPrograms.h"
#include "shell/settings/BootFile.h"
#include "support/RecordingDesktop.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace {

class ToolsWindow : public MainWindowFixture {
protected:
    TDesktopLog Log;
    QString Theme, Lang;
    QByteArray SavedPath = qgetenv("PATH");

    void Prepare(TMainForm& form) override {
        form.Pieces().Desktop = std::make_unique<TRecordingDesktop>(Log);
        form.Pieces().Applier.Notify = [](const QString&) {};
    }
    void TearDown() override {
        qputenv("PATH", SavedPath);
        MainWindowFixture::TearDown();
    }
    void StartWithFiles() {
        Theme = Write("look.ini", "[Stakkato]\nGameType=1\n");
        Lang = Write("words.ini", "[ButtonStart]\nCaption=Los\n");
        Start({Theme, Lang});
        Log.Calls.clear();
    }
    QAction* Item(const char* name) { return Find<QAction>(name); }
    // A folder of fake programs, the only one on the search path.
    QString FakePrograms(const QString& bin, const QStringList& names) {
        const QString folder = Files.FilePath(bin);
        QDir().mkpath(folder);
        for (const QString& name : names) {
            QFile f(folder + "/" + name);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            f.close();
            f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("PATH", folder.toLocal8Bit());
        return folder;
    }
};

} // namespace

// Why: the theme, language and settings items open exactly those files, and only when they
// exist; Restart needs a usable theme.
TEST_F(ToolsWindow, FileItemsFollowWhatExists) {
    StartWithFiles();
    Form->SaveBootFile();
    Form->ToolsMIClick();
    EXPECT_TRUE(Item("ThemeMI2")->isEnabled());
    EXPECT_EQ(Item("ThemeMI2")->statusTip(), Theme);
    EXPECT_TRUE(Item("RestartMI")->isEnabled());
    EXPECT_TRUE(Item("LanguageMI2")->isEnabled());
    EXPECT_EQ(Item("LanguageMI2")->statusTip(), Lang);
    const bool bootExists = QFile::exists(GetBootFile(false));
    EXPECT_EQ(Item("BootMI")->isEnabled(), bootExists);

    Item("ThemeMI2")->trigger();
    Item("LanguageMI2")->trigger();
    EXPECT_EQ(Log.Calls, QStringList({"open " + Theme, "open " + Lang}));

    QFile::remove(Theme);
    QFile::remove(Lang);
    QFile::remove(GetBootFile(false));
    Form->ToolsMIClick();
    EXPECT_FALSE(Item("ThemeMI2")->isEnabled());
    EXPECT_FALSE(Item("RestartMI")->isEnabled());
    EXPECT_FALSE(Item("LanguageMI2")->isEnabled());
    EXPECT_FALSE(Item("BootMI")->isEnabled());
}

// Why: each program item starts the first installed program of its kind, by its path and with
// no arguments; a kind with nothing installed is disabled.
TEST_F(ToolsWindow, ProgramItemsStartTheFirstInstalledProgram) {
    StartWithFiles();
    const QStringList editors = ToolPrograms()[0].Candidates;
    const QStringList calculators = ToolPrograms()[2].Candidates;
    // The second editor of the list and the last calculator are "installed".
    const QString folder = FakePrograms("bin", {editors[1], calculators.last(), "not-a-tool"});
    Form->ToolsMIClick();
    const char* names[] = {"notepadMI", "MSPaintMI", "CalcMI", "MagnifyMI"};
    const bool enabled[] = {true, false, true, false};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Item(names[i])->isEnabled(), enabled[i]) << names[i];
    EXPECT_EQ(Item("notepadMI")->text(), QStringLiteral("Text editor"));
    EXPECT_EQ(Item("MagnifyMI")->text(), QStringLiteral("Magnifier"));

    Item("notepadMI")->trigger();
    Item("CalcMI")->trigger();
    EXPECT_EQ(Log.Calls, QStringList({"start " + folder + "/" + editors[1] + " in ",
                                      "start " + folder + "/" + calculators.last() + " in "}));

    // The first of the list wins when several are installed.
    const QString other = FakePrograms("bin2", {editors[0], editors[1]});
    Form->ToolsMIClick();
    EXPECT_EQ(Item("notepadMI")->statusTip(), other + "/" + editors[0]);
    EXPECT_FALSE(Item("CalcMI")->isEnabled()); // the calculator went from the path
}

// Why: Restart starts a new instance with the theme and language as arguments (no shell) in
// the theme's folder; when that fails the window stays. Path shows the program's file.
TEST_F(ToolsWindow, RestartAndPath) {
    StartWithFiles();
    Item("RestartMI")->trigger();
    const QString program = QCoreApplication::applicationFilePath();
    EXPECT_EQ(Log.Calls,
              QStringList({"start " + program + " " + Theme + " " + Lang + " in " + Files.Path()}));
    EXPECT_TRUE(Form->isVisible());

    Log.Calls.clear();
    Item("PathMI")->trigger();
    EXPECT_EQ(Log.Calls, QStringList({"select " + program}));

    Log.Calls.clear();
    Log.StartSucceeds = true;
    Item("RestartMI")->trigger();
    EXPECT_EQ(Log.Calls.size(), 1);
    EXPECT_FALSE(Form->isVisible()); // the new instance takes over
}

// Why: a switch must not leave the old process behind without a window. Once the new instance
// has started, the application's event loop ends with status 0, and what closing saves (a
// risen high score) is saved on the way.
TEST_F(ToolsWindow, ASwitchEndsTheProgramAfterSavingTheHighScore) {
    StartWithFiles(); // game type 1
    Form->Game.HighScore = 4321;
    Log.StartSucceeds = true;
    QTimer::singleShot(0, Form.get(), [this] { Item("RestartMI")->trigger(); });
    // Without the fix the loop would run on; the watchdog ends it with another status.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(7); });
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(Log.Calls.size(), 1);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(ReadBootFile().HighScoreA[0], 4321);
}

// Why: the window's own buttons minimize, close and open the menu; a Ctrl-click on the close
// button belongs to moving it and must not close the window.
TEST_F(ToolsWindow, WindowButtons) {
    Theme = Write("buttons.ini", "[ButtonMinimize]\nVisible=1\n[ButtonClose]\nVisible=1\n"
                                 "[ButtonMenu]\nVisible=1\n");
    Start({Theme});
    auto* close = Find<TSpeedButton>("CloseSB");
    ASSERT_TRUE(close->isVisible());
    QTest::mouseClick(close, Qt::LeftButton, Qt::ControlModifier, QPoint(5, 5));
    EXPECT_TRUE(Form->isVisible());

    auto* menuButton = Find<TSpeedButton>("MenuSB");
    Form->Pieces().Editor.Drag().Mouse_Down = true;
    QTest::mouseClick(menuButton, Qt::LeftButton, {}, QPoint(5, 5));
    auto* menu = Find<QMenu>("StakkaPM");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(Form->Pieces().Editor.Drag().Mouse_Down);
    menu->hide();

    QTest::mouseClick(Find<TSpeedButton>("MinimizeSB"), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Form->windowState() & Qt::WindowMinimized);
    Form->showNormal();

    QTest::mouseClick(close, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(Form->isVisible());
}
