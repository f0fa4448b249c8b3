// The keyboard after a menu or dialog of ours: once it closes, the game's keys reach the main
// window again (shown scaled, as the program shows it), without a click.
#include "shell/screen/ScaledWindow.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Opens a popup menu, a submenu or the score table over the scaled main window, closes it by key,
// then types P and looks whether the falling timer stopped. StartScaled builds the form and the
// scaled window around it, and has to run before PopupMenu and PTypedPauses, which use both. The
// loop in the test builds and drops the pair for each case, so a game paused by one case is not
// carried into the next.
class WindowFocusTest : public MainWindowFixture {
public:
    std::unique_ptr<TScaledWindow> Shown;

    void TearDown() override {
        // Shown was built on a reference to the form, so it goes before the fixture's own
        // teardown.
        Shown.reset();
        MainWindowFixture::TearDown();
    }
    void StartScaled() {
        Form = std::make_unique<TMainForm>();
        Form->FormCreate(QStringList{QStringLiteral("stakkato")});
        Shown = std::make_unique<TScaledWindow>(*Form, Form->Pieces().Skin.WindowColor());
        Shown->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Shown.get()));
        Shown->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Shown.get()));
    }
    // P typed on the window on screen, as the window system delivers it: true when the game
    // paused.
    bool PTypedPauses() {
        // Without a running game the timer would be off already, and the result would read as a
        // pause that P never caused.
        EXPECT_TRUE(Form->Game.FallingT.Enabled()); // a game runs
        // The key goes to the native window, not to a chosen widget, so Qt's own focus decides who
        // receives it.
        QTest::keyClick(Shown->windowHandle(), Qt::Key_P);
        QApplication::processEvents();
        return !Form->Game.FallingT.Enabled();
    }
    QMenu* PopupMenu() {
        auto* menu = Find<QMenu>("StakkaPM");
        // popup() returns at once, where exec() would block until the menu closed and no key could
        // be typed.
        menu->popup(Shown->mapToGlobal(QPoint(40, 40)));
        EXPECT_TRUE(QTest::qWaitForWindowExposed(menu));
        return menu;
    }
    static void Type(QWidget* window, Qt::Key key) {
        QTest::keyClick(window->windowHandle(), key);
        QApplication::processEvents();
    }
};

struct TClosingCase {
    const char* What;
    std::function<void(WindowFocusTest&, TMainForm&)> OpenAndClose;
};

} // namespace

TEST_F(WindowFocusTest, GameKeysWorkAgainOnceAMenuOrDialogClosed) {
    const TClosingCase cases[] = {
        {"the popup menu walked with Down and closed with Escape",
         [](WindowFocusTest& t, TMainForm&) {
             QMenu* menu = t.PopupMenu();
             Type(menu, Qt::Key_Down);
             Type(menu, Qt::Key_Escape);
         }},
        {"Language > None chosen with Return",
         [](WindowFocusTest& t, TMainForm& form) {
             QMenu* menu = t.PopupMenu();
             auto* language = form.findChild<QMenu*>(QStringLiteral("LanguageMI"));
             ASSERT_NE(language, nullptr);
             // Makes the submenu's entry the current one, so that Right opens it wherever it
             // stands in the menu.
             menu->setActiveAction(language->menuAction());
             Type(menu, Qt::Key_Right);
             ASSERT_TRUE(QTest::qWaitForWindowExposed(language));
             auto* none = form.findChild<QAction*>(QStringLiteral("NoneMI"));
             language->setActiveAction(none);
             // The spy has to listen before Return is typed, or the one trigger would be missed.
             QSignalSpy chosen(none, &QAction::triggered);
             Type(language, Qt::Key_Return);
             EXPECT_EQ(chosen.count(), 1);
         }},
        {"the score table closed with Escape",
         [](WindowFocusTest&, TMainForm& form) {
             form.Pieces().Items->ShowScores();
             TScoreWindow* scores = form.Pieces().Items->Scores();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(scores));
             scores->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(scores));
             Type(scores, Qt::Key_Escape);
         }},
    };
    for (const TClosingCase& c : cases) {
        SCOPED_TRACE(c.What);
        StartScaled();
        c.OpenAndClose(*this, *Form);
        // An open popup takes the keys itself, so P is typed only once none is left.
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QTest::qWait(20); // the closing's own queued work
        EXPECT_TRUE(PTypedPauses());
        Shown.reset();
        Form.reset();
    }
}
