// The layout editor alone, on a plain window with a button and a label: every change of place,
// size or font it or its drag makes counts as unsaved until the look is saved, a step that
// changes nothing does not, and leaving unsaved edits behind goes as the player answers.
#include "shell/input/LayoutEditor.h"
#include "platform/Widgets.h"

#include <QApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

namespace {

struct LayoutEditorTest : ::testing::Test {
    QWidget Window;
    TSpeedButton* Button = new TSpeedButton(QStringLiteral("StartSB"), 0, &Window);
    TLabel* Label = new TLabel(QStringLiteral("ScoreTL"), 0, &Window);
    std::optional<QFont> FontAnswer;
    TLayoutEditor Editor{Window, [] { return QSize(400, 300); },
                         [this](const QFont&) { return FontAnswer; }};

    LayoutEditorTest() {
        Window.resize(400, 300);
        Button->setGeometry(100, 100, 80, 30);
        Label->setText(QStringLiteral("Score"));
        Label->move(20, 20);
        Editor.Drag().EnableLayoutDrag(Button);
        Editor.Drag().EnableLayoutDrag(Label);
        Editor.Drag().SetControl(Button);
        Window.show();
    }
    void Mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers mods) {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, buttons, mods);
        QApplication::sendEvent(w, &e);
    }
    void Drag(QWidget* w, QPoint by, Qt::KeyboardModifiers mods) {
        Mouse(w, QEvent::MouseButtonPress, {3, 3}, Qt::LeftButton, mods);
        Mouse(w, QEvent::MouseMove, QPoint(3, 3) + by, Qt::LeftButton, mods);
        Mouse(w, QEvent::MouseButtonRelease, {3, 3}, Qt::NoButton, mods);
    }
    // A family the control does not have yet.
    static QString OtherFamily(const QWidget* c) {
        return c->font().family() == QStringLiteral("Courier") ? QStringLiteral("Serif")
                                                               : QStringLiteral("Courier");
    }
};

} // namespace

// Why: each of these is a change the saved theme would carry; leaving the window without
// saving must know about every one of them.
TEST_F(LayoutEditorTest, EveryChangeOfPlaceSizeOrFontIsUnsaved) {
    struct Case {
        const char* Name;
        std::function<void(LayoutEditorTest&)> Edit;
    };
    const std::vector<Case> cases{
        {"Ctrl + drag of the label",
         [](LayoutEditorTest& t) {
             t.Drag(t.Label, {20, 10}, Qt::ControlModifier);
         }},
        {"moved one pixel", [](LayoutEditorTest& t) { t.Editor.MoveControl(+1, 0); }},
        {"made wider", [](LayoutEditorTest& t) { t.Editor.SizeControl(+1, 0); }},
        {"a larger font", [](LayoutEditorTest& t) { t.Editor.StepFontSize(+1); }},
        {"bold", [](LayoutEditorTest& t) { t.Editor.SwitchBold(); }},
        {"italic", [](LayoutEditorTest& t) { t.Editor.SwitchItalic(); }},
        {"a font from the list",
         [](LayoutEditorTest& t) { t.Editor.ListBoxClick(OtherFamily(t.Button)); }},
        {"a font from the dialog",
         [](LayoutEditorTest& t) {
             QFont font = t.Button->font();
             font.setPointSize(font.pointSize() + 3);
             t.FontAnswer = font;
             t.Editor.ShowFontDialog();
         }},
    };
    for (const Case& c : cases) {
        Editor.Saved();
        ASSERT_FALSE(Editor.Edited()) << c.Name;
        c.Edit(*this);
        EXPECT_TRUE(Editor.Edited()) << c.Name;
    }
}

// Why: a question after something that changed nothing would cry wolf; a language change is
// not the player's layout either.
TEST_F(LayoutEditorTest, StepsThatChangeNothingAreNotEdits) {
    struct Case {
        const char* Name;
        std::function<void(LayoutEditorTest&)> Step;
    };
    const std::vector<Case> cases{
        {"a drag without Ctrl",
         [](LayoutEditorTest& t) {
             t.Drag(t.Button, {20, 10}, {});
         }},
        {"a Ctrl-click without a move",
         [](LayoutEditorTest& t) {
             t.Drag(t.Button, {0, 0}, Qt::ControlModifier);
         }},
        {"a move against the window's edge",
         [](LayoutEditorTest& t) {
             t.Button->move(0, 0);
             t.Editor.MoveControl(-1, 0);
         }},
        {"narrower than the narrowest",
         [](LayoutEditorTest& t) {
             t.Button->resize(32, 30);
             t.Editor.SizeControl(-1, 0);
         }},
        {"the font dialog declined", [](LayoutEditorTest& t) { t.Editor.ShowFontDialog(); }},
        {"the font dialog with the same font",
         [](LayoutEditorTest& t) {
             t.FontAnswer = t.Button->font();
             t.Editor.ShowFontDialog();
         }},
        {"the family the control has",
         [](LayoutEditorTest& t) { t.Editor.ListBoxClick(t.Button->font().family()); }},
        {"the font list shown and hidden",
         [](LayoutEditorTest& t) {
             t.Editor.ShowListBox();
             t.Editor.HideFontList();
         }},
        {"a hidden control",
         [](LayoutEditorTest& t) {
             t.Button->hide();
             t.Editor.MoveControl(+1, 0);
             t.Editor.SwitchBold();
             t.Button->show();
         }},
        {"a new caption", [](LayoutEditorTest& t) { t.Label->setText(QStringLiteral("Punkte")); }},
    };
    for (const Case& c : cases) {
        c.Step(*this);
        EXPECT_FALSE(Editor.Edited()) << c.Name;
    }
}

// Why: Save keeps the window only when saving failed, Discard lets it go, Cancel keeps it;
// with nothing unsaved nobody is asked at all.
TEST_F(LayoutEditorTest, LeavingUnsavedEditsGoesAsThePlayerAnswers) {
    struct Case {
        const char* Name;
        bool Edited;
        TUnsavedChoice Answer;
        bool SaveSucceeds;
        bool Leaves;
        int Saves;
    };
    const Case cases[] = {
        {"nothing unsaved", false, TUnsavedChoice::Cancel, false, true, 0},
        {"Save, saved", true, TUnsavedChoice::Save, true, true, 1},
        {"Save, not saved", true, TUnsavedChoice::Save, false, false, 1},
        {"Discard", true, TUnsavedChoice::Discard, false, true, 0},
        {"Cancel", true, TUnsavedChoice::Cancel, true, false, 0},
    };
    for (const Case& c : cases) {
        Editor.Saved();
        if (c.Edited)
            Editor.SwitchBold();
        int questions = 0, saves = 0;
        const bool leaves = Editor.MayLeave(
            [&] {
                ++questions;
                return c.Answer;
            },
            [&] {
                ++saves;
                return c.SaveSucceeds;
            });
        EXPECT_EQ(leaves, c.Leaves) << c.Name;
        EXPECT_EQ(questions, c.Edited ? 1 : 0) << c.Name;
        EXPECT_EQ(saves, c.Saves) << c.Name;
    }
}
