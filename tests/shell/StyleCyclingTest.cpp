// Switching the visual style with the keys and from the menu.
#include "platform/StyleManager.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

namespace {

struct StyleCyclingTest : MainWindowFixture {
    // Returns every ticked name, not just the first, so a comparison with a one-name list fails
    // both when no item is ticked and when two are.
    QStringList Ticked() const {
        QStringList names;
        for (QAction* item : Form->Pieces().Applier.StyleItems())
            if (item->isChecked())
                names << item->text();
        return names;
    }
};

TEST_F(StyleCyclingTest, KeysStepThroughTheSortedStylesAndWrap) {
    Start({Write(QStringLiteral("t.ini"), "[Stakkato]\nFigureSize=16\n")});
    const QStringList names = Form->Pieces().Applier.StyleNames();
    // The cases below index names up to 3 and need the first and last styles to differ.
    ASSERT_GE(names.size(), 12);
    EXPECT_EQ(TStyleManager::ActiveStyle(), QStringLiteral("Carbon")); // the default
    QStringList sorted = names;
    sorted.sort(Qt::CaseInsensitive);
    EXPECT_EQ(names, sorted);

    struct TCase {
        int Key;
        Qt::KeyboardModifiers Modifiers;
        QString From, To;
    };
    // Plus, equals and period step forward, minus and comma back; from the last name plus wraps to
    // names[0], and from names[0] minus wraps to the last.
    const TCase cases[] = {
        {Qt::Key_Plus, Qt::KeypadModifier, names.last(), names.first()},
        {Qt::Key_Minus, Qt::KeypadModifier, names.first(), names.last()},
        {Qt::Key_Plus, Qt::KeypadModifier, names[0], names[1]},
        {Qt::Key_Equal, Qt::NoModifier, names[1], names[2]},
        {Qt::Key_Period, Qt::NoModifier, names[2], names[3]},
        {Qt::Key_Comma, Qt::NoModifier, names[3], names[2]},
        {Qt::Key_Minus, Qt::NoModifier, names[2], names[1]},
        {Qt::Key_Plus, Qt::ControlModifier, names[1], names[1]}, // Ctrl: another table
    };
    for (const TCase& c : cases) {
        // Each case sets its own starting style, so one failed step does not shift the cases after
        // it.
        ASSERT_TRUE(TStyleManager::TrySetStyle(c.From));
        Form->FormKey(c.Key, c.Modifiers);
        EXPECT_EQ(TStyleManager::ActiveStyle(), c.To) << c.From.toStdString() << " " << c.Key;
        // The tick is compared only where the key should change the style; the Ctrl case checks
        // just that the style stays.
        if (c.From != c.To) {
            EXPECT_EQ(Ticked(), QStringList{c.To});
        }
    }
}

} // namespace
