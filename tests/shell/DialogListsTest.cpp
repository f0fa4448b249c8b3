// The lists in the main window's dialogs and windows scroll as a plain list does: what the
// window shows after a scroll is what the list paints afresh, in the Themes window, a file
// dialog and the score table. A dialog owned by a widget drawn in the scaling window's scene
// did not: Qt sent the scroll to the scene's item, so the old rows stayed on screen and new
// ones were painted over them. And no dialog or window we open is owned by such a widget.
#include "platform/IniFile.h"
#include "shell/screen/ScaledWindow.h"
#include "support/WindowFixture.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

namespace {

// What the window on screen shows of a widget: its part of the window's backing store.
QImage ShownPixels(QWidget& widget) {
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the widget paints when asked afresh, as a plain list on its own would show it.
QImage FreshPixels(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage FreshPixelsWithAlpha(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

bool ShowsWhatItPaints(QWidget& widget) {
    return QTest::qWaitFor([&] { return ShownPixels(widget) == FreshPixels(widget); }, 3000);
}

// Scrolls the view down by half a page, then to its end, and back home: after each step the
// window shows exactly what the list paints, and the first step changed what it shows.
void ExpectScrollsLikeAPlainList(QAbstractScrollArea& view) {
    QWidget& viewport = *view.viewport();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.window()));
    if (!ShowsWhatItPaints(viewport)) {
        ShownPixels(viewport).save("/tmp/dlgprobe/shown.png");
        FreshPixels(viewport).save("/tmp/dlgprobe/fresh.png");
    }
    ASSERT_TRUE(ShowsWhatItPaints(viewport)) << "before scrolling";
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list must be longer than its view";
    const QImage before = ShownPixels(viewport);
    bar->setValue(bar->pageStep() / 2);
    EXPECT_TRUE(ShowsWhatItPaints(viewport)) << "half a page down";
    EXPECT_TRUE(ShownPixels(viewport) != before) << "the scroll changed nothing on screen";
    bar->setValue(bar->maximum());
    EXPECT_TRUE(ShowsWhatItPaints(viewport)) << "at the end";
    bar->setValue(0);
    EXPECT_TRUE(ShowsWhatItPaints(viewport)) << "home again";
}

// Whether a window's owners include a widget drawn in a graphics scene.
bool OwnedByAProxiedWidget(const QWidget& window) {
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget())
        if (w->graphicsProxyWidget())
            return true;
    return false;
}

bool AnyDialogShown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            return true;
    return false;
}

void CloseDialogs() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(w) && w->isVisible())
            w->close();
}

class DialogListsTest : public MainWindowFixture {
protected:
    std::unique_ptr<TScaledWindow> Shown;

    void TearDown() override {
        Shown.reset();
        MainWindowFixture::TearDown();
    }
    // The program's start: the main window shown through the scaling window.
    void StartScaled(const QStringList& args = {}) {
        Form = std::make_unique<TMainForm>();
        Form->FormCreate(QStringList{QStringLiteral("stakkato")} + args);
        Shown = std::make_unique<TScaledWindow>(*Form, Form->WindowColor());
        Shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Shown.get()));
    }
    // Themes of the player's own, enough for the Themes window to scroll.
    void WriteUserThemes(int count) const {
        const QString folder = Settings.UserDataPath() + "/Stakkato/Themes/";
        QDir().mkpath(folder);
        for (int i = 0; i < count; ++i) {
            QFile f(folder + QStringLiteral("Theme%1.ini").arg(i, 2, 10, QChar(u'0')));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(QByteArray("[Stakkato]\nFigureSize=16\n[Field]\nColor=$") +
                    QByteArray::number(0x101010 * (i % 15 + 1), 16) + "\nGrid=0\n");
        }
    }
    static void ExpectNoWindowOwnedByAProxiedWidget(const char* opened) {
        // Menus are left out: they are drawn whole at each change, never scrolled.
        for (const QWidget* w : QApplication::topLevelWidgets())
            if (w->windowType() != Qt::Popup) {
                EXPECT_FALSE(OwnedByAProxiedWidget(*w))
                    << opened << ": " << qPrintable(w->objectName()) << " ("
                    << w->metaObject()->className() << ")";
            }
    }
};

} // namespace

TEST_F(DialogListsTest, TheThemesWindowScrollsLikeAPlainList) {
    WriteUserThemes(40);
    StartScaled();
    Form->ChooserMIClick();
    TThemeChooser* chooser = Form->Pieces().Chooser.data();
    ASSERT_NE(chooser, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return chooser->ThumbnailsDone(); }, 60000));
    ExpectScrollsLikeAPlainList(*chooser->List());
    ExpectNoWindowOwnedByAProxiedWidget("the Themes window");
}

TEST_F(DialogListsTest, TheScoreTableScrollsLikeAPlainList) {
    StartScaled();
    Form->ScoresMIClick();
    TScoreWindow* scores = Form->Pieces().ScoreWindow.data();
    ASSERT_NE(scores, nullptr);
    TScoreTable table;
    for (int r = 0; r < ScoreTableSize; ++r)
        table.Pages[0] << TScoreEntry{QStringLiteral("Player %1").arg(r),
                                      1000 - r * 10,
                                      r,
                                      1,
                                      QStringLiteral("2026-12-15T22:46:37"),
                                      0};
    scores->ShowTable(table, 0, 3);
    scores->resize(560, 200); // shorter than its ten rows
    auto* page = qobject_cast<QTableWidget*>(scores->Pages()->currentWidget());
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->isVisible());
    ExpectScrollsLikeAPlainList(*page);
    ExpectNoWindowOwnedByAProxiedWidget("the score table");
}

// The file dialog the main window opens (Ctrl+O, a theme to open), in a folder of 60 themes.
TEST_F(DialogListsTest, AFileDialogScrollsLikeAPlainList) {
    for (int i = 0; i < 60; ++i)
        Write(QStringLiteral("theme%1.ini").arg(i, 2, 10, QChar(u'0')), "[Stakkato]\n");
    StartScaled();
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->isVisible())
                dialog = d;
        if (!dialog)
            return;
        seen = true;
        dialog->setDirectory(Files.Path());
        dialog->resize(600, 300);
        // Its list or its detail view, whichever it shows.
        QAbstractItemView* files = nullptr;
        for (auto* view : dialog->findChildren<QAbstractItemView*>())
            if (view->isVisible() && (view->objectName() == QStringLiteral("listView") ||
                                      view->objectName() == QStringLiteral("treeView")))
                files = view;
        if (files &&
            QTest::qWaitFor([&] { return files->model()->rowCount(files->rootIndex()) == 60; },
                            10000)) {
            ExpectScrollsLikeAPlainList(*files);
        } else {
            ADD_FAILURE() << "the dialog did not show the folder's 60 themes";
        }
        ExpectNoWindowOwnedByAProxiedWidget("a file dialog");
        dialog->reject();
    });
    Find<QAction>("OpenMI")->trigger();
    EXPECT_TRUE(seen);
}

// The window on screen of a see-through theme is transparent itself; the dialogs it owns are
// not (a style of its own reaching them would leave a table without a background).
TEST_F(DialogListsTest, TheDialogsOfASeeThroughWindowKeepTheirBackground) {
    StartScaled({Write(QStringLiteral("see-through.ini"),
                       "[Stakkato]\nColor=$00336699\nBorder=0\nTransparent=1\n"
                       "TransparentColor=$00336699\n")});
    ASSERT_TRUE(Shown->testAttribute(Qt::WA_TranslucentBackground));
    Form->ScoresMIClick();
    TScoreWindow* scores = Form->Pieces().ScoreWindow.data();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(scores));
    const QImage dialog = FreshPixelsWithAlpha(*scores);
    const QImage table = FreshPixelsWithAlpha(
        *qobject_cast<QAbstractScrollArea*>(scores->Pages()->currentWidget())->viewport());
    EXPECT_EQ(qAlpha(dialog.pixel(2, dialog.height() - 3)), 255);
    EXPECT_EQ(qAlpha(table.pixel(table.width() / 2, table.height() - 3)), 255);
}

// Every dialog the main window opens, each checked while it is open: none is owned by the
// widget drawn in the scaling window's scene, including a notice from start-up, made before
// there was a window to show it over.
TEST_F(DialogListsTest, NoDialogOrWindowOfOursIsOwnedByTheScaledContent) {
    { // a settings file too large to be read: the player is told at start
        QDir().mkpath(Settings.SettingsFolder());
        QFile boot(Settings.SettingsFolder() + QStringLiteral("/boot.ini"));
        ASSERT_TRUE(boot.open(QIODevice::WriteOnly));
        ASSERT_TRUE(boot.resize(TMemIniFile::MaxFileSize + 1));
    }
    StartScaled();
    ASSERT_TRUE(QTest::qWaitFor(AnyDialogShown));
    ExpectNoWindowOwnedByAProxiedWidget("the start-up notice");
    CloseDialogs();

    const std::pair<const char*, std::function<void(TMainForm&)>> openers[] = {
        {"the Themes window", [](TMainForm& f) { f.ChooserMIClick(); }},
        {"the score table", [](TMainForm& f) { f.ScoresMIClick(); }},
        {"the keys", [](TMainForm& f) { f.KeysMIClick(); }},
        {"the font dialog", [](TMainForm& f) { f.Pieces().Editor.ShowFontDialog(); }},
        {"a notice", [](TMainForm& f) { f.Pieces().Applier.Notify(QStringLiteral("A notice")); }},
        {"the name for the score table",
         [](TMainForm& f) {
             f.Game.Score = 900;
             f.Game.EndGame();
         }},
    };
    std::vector<std::string> files;
    for (const char* item : {"OpenMI", "SaveMI", "Open2MI", "Save2MI"})
        files.push_back(std::string("the file dialog of ") + item);
    int checked = 0;
    auto check = [&](const char* what, const std::function<void()>& open) {
        const int before = checked;
        QTimer::singleShot(0, [&checked, what] {
            ++checked;
            EXPECT_TRUE(QTest::qWaitFor(AnyDialogShown)) << what << " opened nothing";
            ExpectNoWindowOwnedByAProxiedWidget(what);
            // A modal one is closed here, or the opener would not return.
            if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                modal->reject();
        });
        open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return checked > before; })) << what;
        CloseDialogs();
    };
    for (const auto& [what, open] : openers)
        check(what, [&, open = open] { open(*Form); });
    const char* items[] = {"OpenMI", "SaveMI", "Open2MI", "Save2MI"};
    for (std::size_t i = 0; i < files.size(); ++i)
        check(files[i].c_str(), [&, i] { Find<QAction>(items[i])->trigger(); });
    EXPECT_EQ(checked, int(std::size(openers) + files.size()));
}
