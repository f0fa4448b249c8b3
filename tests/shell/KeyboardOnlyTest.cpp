// Every dialog and window can be worked without a mouse: Tab walks its controls in a closed
// order, the control with the focus is drawn differently from the same control without it,
// Escape closes the window and Enter does its main work. One line of the table per window.
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/ColorPanel.h"
#include "shell/desktop/GuideWindow.h"
#include "shell/input/KeysDialog.h"
#include "shell/play/NameDialog.h"
#include "shell/play/ScoreWindow.h"
#include "shell/themes/ThemeChooser.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct TKeyboardCase {
    const char* Name;
    // Opens the window over the main window, shown.
    std::function<QWidget*(TMainForm&)> Open;
    // Works the window's main task with keys alone and says whether it was done; the window
    // may be gone afterwards.
    std::function<bool(QWidget&, TMainForm&)> Enter;
};

void Press(QWidget& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
    QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
    QApplication::processEvents();
}

QWidget* Opened(QWidget* w) {
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    w->activateWindow();
    return w;
}

const std::vector<TKeyboardCase>& KeyboardCases() {
    static const std::vector<TKeyboardCase> cases = {
        {"KeysDialog",
         [](TMainForm& f) -> QWidget* {
             return Opened(new TKeysDialog(f.Pieces().Input.Keys(), &f));
         },
         [](QWidget& w, TMainForm&) {
             // The first key cell of the first action, a new key for it, then Tab to the
             // buttons and Enter: the dialog accepts with the key.
             auto& d = static_cast<TKeysDialog&>(w);
             auto* table = w.findChild<QTableWidget*>(QStringLiteral("KeysTable"));
             table->setFocus();
             table->setCurrentCell(0, 0);
             Press(w, Qt::Key_Right);
             Press(w, Qt::Key_Right);
             Press(w, Qt::Key_Return); // choose this cell
             Press(w, Qt::Key_X);      // the new key
             const bool taken = d.Keys()
                                    .Keys(ActionAt(0))
                                    .contains(TKeyMap::Normalized(Qt::Key_X, Qt::NoModifier));
             bool accepted = false;
             QObject::connect(&d, &QDialog::accepted, [&] { accepted = true; });
             Press(w, Qt::Key_Tab);
             Press(w, Qt::Key_Return);
             return taken && accepted;
         }},
        {"ScoreWindow",
         [](TMainForm& f) -> QWidget* {
             return Opened(new TScoreWindow(f.Pieces().Theme.Notices, &f));
         },
         [](QWidget& w, TMainForm&) {
             QPointer<QWidget> alive(&w);
             Press(w, Qt::Key_Return);
             return !alive || !alive->isVisible();
         }},
        {"ThemesWindow",
         [](TMainForm& f) -> QWidget* {
             f.ChooserMIClick();
             return f.Pieces().Chooser.data();
         },
         [](QWidget& w, TMainForm&) {
             auto& chooser = static_cast<TThemeChooser&>(w);
             QString opened;
             chooser.OnOpen = [&](const QString& file) { opened = file; };
             auto* list = w.findChild<QListWidget*>(QStringLiteral("ThemeList"));
             if (!list || list->count() == 0)
                 return false;
             list->setFocus();
             Press(w, Qt::Key_Home);
             Press(w, Qt::Key_Right);
             Press(w, Qt::Key_Return);
             return !opened.isEmpty();
         }},
        {"NameQuestion",
         [](TMainForm& f) -> QWidget* {
             // Its clock is far past the gate that keeps held game keys out.
             static qint64 now = 0;
             return TNameDialog::Ask(
                 &f, QStringLiteral("Best scores"), QStringLiteral("Your name:"),
                 QStringLiteral("Ann"), QRect(), [] { return now += 100000; },
                 [](const std::optional<QString>&) {});
         },
         [](QWidget& w, TMainForm&) {
             auto& d = static_cast<TNameDialog&>(w);
             QString name;
             QObject::connect(&d, &QInputDialog::textValueSelected,
                              [&](const QString& text) { name = text; });
             QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Bo"));
             Press(w, Qt::Key_Return);
             return name.endsWith(QStringLiteral("Bo"));
         }},
        {"GuideWindow", [](TMainForm& f) -> QWidget* { return Opened(new TGuideWindow(&f)); },
         [](QWidget& w, TMainForm&) {
             auto* find = w.findChild<QLineEdit*>();
             auto* text = w.findChild<QPlainTextEdit*>();
             if (!find || !text)
                 return false;
             text->setPlainText(QStringLiteral("one\ntwo\nthree"));
             Press(w, Qt::Key_F, Qt::ControlModifier);
             QTest::keyClicks(find, QStringLiteral("thr"));
             Press(w, Qt::Key_Return);
             return text->textCursor().selectedText() == QStringLiteral("thr");
         }},
        {"Generator",
         [](TMainForm&) -> QWidget* {
             ShowBGGenerator(BGGeneratorStart{});
             BGGeneratorForm->activateWindow();
             return BGGeneratorForm;
         },
         [](QWidget& w, TMainForm&) {
             // A colour panel chosen with the keys asks for its colour.
             auto& form = static_cast<TBGGeneratorForm&>(w);
             bool asked = false;
             form.ChooseColor = [&](TColor) {
                 asked = true;
                 return std::optional<TColor>();
             };
             auto* panel = w.findChild<TColorPanel*>();
             if (!panel || panel->focusPolicy() == Qt::NoFocus)
                 return false;
             panel->setFocus();
             Press(w, Qt::Key_Space);
             return asked;
         }},
        {"StatisticsWindow",
         [](TMainForm& f) -> QWidget* {
             f.Pieces().HistoryMenu->ShowStatistics();
             return f.Pieces().HistoryMenu->Statistics();
         },
         [](QWidget& w, TMainForm&) {
             // Another period chosen with the arrow keys (it starts at the last, all games),
             // then Enter closes the window.
             auto* period = w.findChild<QComboBox*>(QStringLiteral("PeriodFilter"));
             if (!period)
                 return false;
             period->setFocus();
             const int before = period->currentIndex();
             Press(w, Qt::Key_Up);
             const bool chosen = period->currentIndex() != before;
             QPointer<QWidget> alive(&w);
             Press(w, Qt::Key_Return);
             return chosen && (!alive || !alive->isVisible());
         }},
    };
    return cases;
}

class KeyboardOnly : public MainWindowFixture, public ::testing::WithParamInterface<TKeyboardCase> {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        // Two of the player's own themes, for the Themes window to list.
        const QString user = Settings.UserDataPath() + "/Stakkato/Themes/";
        QDir().mkpath(user);
        for (const char* name : {"A.ini", "B.ini"}) {
            QFile f(user + name);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("[Stakkato]\nFigureSize=16\n");
        }
    }
    QWidget* OpenWindow() {
        QWidget* w = GetParam().Open(*Form);
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            QApplication::setActiveWindow(w);
            QApplication::processEvents();
        }
        return w;
    }
};

std::string Named(const QWidget* w) {
    return w ? (w->objectName().isEmpty() ? w->metaObject()->className()
                                          : w->objectName().toStdString())
             : "none";
}

// Tab walks the controls in a closed order, Shift+Tab walks it back, and each control shows
// that it has the focus.
TEST_P(KeyboardOnly, TabWalksEveryControlInAClosedOrderWithVisibleFocus) {
    Start({});
    QWidget* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    if (!QApplication::focusWidget() || QApplication::focusWidget()->window() != window)
        window->nextInFocusChain()->setFocus(Qt::TabFocusReason);
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr) << "nothing has the focus";
    ASSERT_EQ(first->window(), window);
    std::vector<QWidget*> order{first};
    for (int i = 0; i < 200; ++i) {
        Press(*window, Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        ASSERT_EQ(now->window(), window) << "the focus left the window at " << Named(now);
        if (now == first)
            break;
        ASSERT_EQ(std::count(order.begin(), order.end(), now), 0)
            << Named(now) << " comes twice before the order closes";
        order.push_back(now);
    }
    EXPECT_EQ(QApplication::focusWidget(), first) << "Tab never comes back to the first control";
    EXPECT_GE(order.size(), 2u);
    Press(*window, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), order.back()) << "Shift+Tab goes back";

    // The focus shows: the window around each control looks different while it has the focus.
    const auto around = [window](QWidget* w) {
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        return window->grab(r.adjusted(-4, -4, 4, 4)).toImage();
    };
    for (QWidget* w : order) {
        w->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage focused = around(w);

        window->setFocus(); // the window itself: no control has the focus
        if (QApplication::focusWidget() == w)
            (w == order.front() ? order.back() : order.front())->setFocus();
        QApplication::processEvents();
        const QImage unfocused = around(w);

        EXPECT_NE(focused, unfocused) << Named(w) << " shows no focus";
    }
    window->close();
}

TEST_P(KeyboardOnly, EscapeClosesTheWindow) {
    Start({});
    QPointer<QWidget> window = OpenWindow();
    ASSERT_TRUE(window);
    Press(*window, Qt::Key_Escape);
    EXPECT_TRUE(!window || !window->isVisible()) << "Escape leaves the window open";
    if (window)
        window->close();
}

TEST_P(KeyboardOnly, EnterDoesTheMainWork) {
    Start({});
    QPointer<QWidget> window = OpenWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(GetParam().Enter(*window, *Form));
    if (window)
        window->close();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, KeyboardOnly, ::testing::ValuesIn(KeyboardCases()),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
