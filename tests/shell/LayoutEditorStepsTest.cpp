// The layout editor on its own, over a bare window: the steps of place, size and font stay
// within their limits, only shown buttons and labels take a font, and the font list and dialog
// act on the selected control. The window tests prove that the keys reach these commands.
#include "platform/Widgets.h"
#include "shell/input/LayoutEditor.h"

#include <QListWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

class LayoutEditorSteps : public ::testing::Test {
protected:
    QWidget Window;
    TSpeedButton* Button = new TSpeedButton(QStringLiteral("StartSB"), 0, &Window);
    TLabel* Label = new TLabel(QStringLiteral("ScoreTL"), 0, &Window);
    std::optional<QFont> Answer; // what the font dialog answers
    int Asked = 0;
    TLayoutEditor Editor{Window, [] { return QSize(300, 200); },
                         [this](const QFont&) {
                             ++Asked;
                             return Answer;
                         }};

    LayoutEditorSteps() {
        Window.resize(300, 200);
        Button->setGeometry(10, 10, 100, 40);
        Label->setText(QStringLiteral("Score"));
        Label->move(10, 100);
        Window.show();
    }
    void Select(QWidget* control) { Editor.Drag().SetControl(control); }
};

// Why: the keys move and size one pixel at a time and stop at the window's edges and at the
// size limits; a hidden control stays where it is.
TEST_F(LayoutEditorSteps, PlaceAndSizeStepWithinTheirLimits) {
    Select(Button);
    struct Case {
        QRect Before;
        int Dx, Dy, Dw, Dh;
        QRect After;
    };
    const Case cases[] = {
        {{1, 5, 100, 40}, -1, 0, 0, 0, {0, 5, 100, 40}},
        {{0, 5, 100, 40}, -1, 0, 0, 0, {0, 5, 100, 40}},
        {{199, 5, 100, 40}, +1, 0, 0, 0, {200, 5, 100, 40}},
        {{200, 5, 100, 40}, +1, 0, 0, 0, {200, 5, 100, 40}},
        {{5, 159, 100, 40}, 0, +1, 0, 0, {5, 160, 100, 40}},
        {{5, 160, 100, 40}, 0, +1, 0, 0, {5, 160, 100, 40}},
        {{5, 5, 32, 40}, 0, 0, -1, 0, {5, 5, 32, 40}},
        {{5, 5, 100, 16}, 0, 0, 0, -1, {5, 5, 100, 16}},
        {{5, 5, 100, 40}, 0, 0, +1, +1, {5, 5, 101, 41}},
    };
    for (const Case& c : cases) {
        Button->setGeometry(c.Before);
        if (c.Dx || c.Dy)
            Editor.MoveControl(c.Dx, c.Dy);
        else
            Editor.SizeControl(c.Dw, c.Dh);
        EXPECT_EQ(Button->geometry(), c.After) << c.Before.x() << "," << c.Before.y();
    }
    Button->hide();
    Button->setGeometry(5, 5, 100, 40);
    Editor.MoveControl(+1, +1);
    Editor.SizeControl(+1, +1);
    EXPECT_EQ(Button->geometry(), QRect(5, 5, 100, 40));
}

// Why: a label fits its text to a new font and a button keeps its size; the size stays within
// 8 and 80 points; a hidden control keeps its font.
TEST_F(LayoutEditorSteps, FontStepsBoldAndItalicChangeOnlyAShownButtonOrLabel) {
    Select(Label);
    QFont f = Label->font();
    f.setPointSize(79);
    Label->setFont(f);
    const int width = Label->width();
    Editor.StepFontSize(+1);
    Editor.StepFontSize(+1);
    EXPECT_EQ(Label->font().pointSize(), 80);
    EXPECT_GT(Label->width(), width);
    Editor.SwitchBold();
    Editor.SwitchItalic();
    EXPECT_TRUE(Label->font().bold());
    EXPECT_TRUE(Label->font().italic());

    Select(Button);
    const QRect place = Button->geometry();
    f = Button->font();
    f.setPointSize(8);
    Button->setFont(f);
    Editor.StepFontSize(-1);
    Editor.SwitchBold();
    EXPECT_EQ(Button->font().pointSize(), 8);
    EXPECT_TRUE(Button->font().bold());
    EXPECT_EQ(Button->geometry(), place);

    Button->hide();
    const QFont kept = Button->font();
    Editor.StepFontSize(+1);
    Editor.SwitchItalic();
    Editor.ShowFontDialog();
    EXPECT_EQ(Button->font(), kept);
    EXPECT_EQ(Asked, 0); // no dialog for a hidden control
}

// Why: the font list opens under the selected control and a click sets its font; a second
// call or Escape hides it; the dialog applies only a confirmed font.
TEST_F(LayoutEditorSteps, FontListAndDialogActOnTheSelectedControl) {
    Select(Button);
    EXPECT_FALSE(Editor.HideFontList()); // nothing shown yet
    Editor.ShowListBox();
    QListWidget* list = Editor.FontList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->geometry().topLeft(), QPoint(10, 50));
    ASSERT_GT(list->count(), 0);
    const QString family = list->item(list->count() - 1)->text();
    Editor.ListBoxClick(family);
    EXPECT_EQ(Button->font().family(), family);
    EXPECT_TRUE(Editor.HideFontList());
    EXPECT_FALSE(list->isVisible());
    Editor.ShowListBox();
    Editor.ShowListBox();
    EXPECT_FALSE(list->isVisible());

    const QFont before = Button->font();
    Editor.ShowFontDialog();
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(Button->font(), before);
    QFont chosen(QStringLiteral("Courier"));
    chosen.setPointSize(15);
    Answer = chosen;
    Editor.ShowFontDialog();
    EXPECT_EQ(Button->font().pointSize(), 15);
}

} // namespace
