// Every control of every window has a name a screen reader can say: walked through the
// accessible tree Qt gives assistive technology, window by window (one line of the table per
// window).
#include "bggenerator/BGGeneratorUnit.h"
#include "shell/desktop/GuideWindow.h"
#include "shell/input/KeysDialog.h"
#include "shell/play/ScoreWindow.h"
#include "shell/themes/ThemeChooser.h"
#include "shell/window/MainUnit.h"
#include "support/AccessibleTree.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the table: the name becomes the test's suffix, and the function must return a window
// already on screen, or null if none came up.
struct TWindowCase {
    const char* Name;
    // Opens the window (shown) over the main window; the test closes it.
    std::function<QWidget*(TMainForm&)> Open;
};

// The table is a static built on the first call, so the reference handed to the test instantiation
// stays valid for the whole run.
const std::vector<TWindowCase>& WindowCases() {
    static const std::vector<TWindowCase> cases = {
        {"MainWindow", [](TMainForm& f) -> QWidget* { return &f; }},
        {"PopupMenu",
         [](TMainForm& f) -> QWidget* {
             QMenu* menu = f.Pieces().W.StakkaPM;
             // popup() returns at once, while exec() would block here until the menu closed and
             // the tree could never be walked.
             menu->popup(f.mapToGlobal(QPoint(10, 10)));
             return menu;
         }},
        {"KeysDialog",
         [](TMainForm& f) -> QWidget* {
             auto* d = new TKeysDialog(f.Pieces().Input.Keys(), &f);
             // Nothing else deletes this dialog before its parent goes, so the close() at the end
             // of the test also frees it.
             d->setAttribute(Qt::WA_DeleteOnClose);
             d->show();
             return d;
         }},
        {"ScoreWindow",
         [](TMainForm& f) -> QWidget* {
             auto* w = new TScoreWindow(f.Pieces().Theme.Notices, &f);
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->show();
             return w;
         }},
        {"ThemesWindow",
         [](TMainForm& f) -> QWidget* {
             f.ChooserMIClick();
             return f.Pieces().Chooser.data();
         }},
        {"GuideWindow",
         [](TMainForm& f) -> QWidget* {
             auto* w = new TGuideWindow(&f);
             w->setAttribute(Qt::WA_DeleteOnClose);
             w->show();
             return w;
         }},
        {"Generator",
         [](TMainForm&) -> QWidget* {
             ShowBGGenerator(BGGeneratorStart{});
             return BGGeneratorForm;
         }},
        {"StatisticsWindow",
         [](TMainForm& f) -> QWidget* {
             f.Pieces().HistoryMenu->ShowStatistics();
             return f.Pieces().HistoryMenu->Statistics();
         }},
    };
    return cases;
}

class AccessibleNames : public MainWindowFixture,
                        public ::testing::WithParamInterface<TWindowCase> {};

TEST_P(AccessibleNames, EveryShownControlHasAName) {
    Start({});
    QWidget* window = GetParam().Open(*Form);
    // A null window ends the test here, before it is dereferenced below.
    ASSERT_NE(window, nullptr);
    // Lets the events queued by showing the window be handled before its accessible tree is read.
    QApplication::processEvents();
    const std::vector<std::string> unnamed = UnnamedControls(*window);
    for (const std::string& path : unnamed)
        ADD_FAILURE() << "no name: " << path;
    // An empty walk would find no unnamed control and pass, so at least three shown nodes are
    // required.
    EXPECT_GT(ShownNodes(*window).size(), 2u) << "the tree must be walked";
    // The main window case returns the fixture's own Form, which is left for the fixture to close.
    if (window != Form.get())
        window->close();
}

// The suffix must be unique and hold only letters, digits and underscores, as GoogleTest demands
// of parameter names.
INSTANTIATE_TEST_SUITE_P(EveryWindow, AccessibleNames, ::testing::ValuesIn(WindowCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
