// The generator window offscreen: one window at most, the controls in their tool bars with
// their hints, refreshes from the controls, layer switches and Enter, the colour panels
// (with the colour dialog replaced, so nothing modal opens).
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/ColorPanel.h"
#include "bggenerator/GeneratorWindowFixture.h"
#include "platform/Widgets.h"
#include "render/EffectTestUtil.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Drives a real generator window through clicks, the Return key and directly emitted signals, then
// compares what the edits, buttons and colour panels show with the pixels of the shared working
// picture. Each test starts from the window the fixture opened at 320 x 200, and the fixture
// deletes whatever `form` points to afterwards, so a test that closes the window has to store the
// new one there. The checks inside a test build on each other: sizes, colours and switched layers
// carry over from one step to the next, so reordering steps changes the expected values.
class GeneratorWindow : public GeneratorWindowFixture {};

// Collects object names in the order the actions were added to the bar. Entries without a widget
// or without an object name, such as separators, are skipped, so the order checks and the tool tip
// check see named controls alone.
QStringList Names(QToolBar* bar) {
    QStringList names;
    for (QAction* a : bar->actions())
        if (QWidget* w = bar->widgetForAction(a); w && !w->objectName().isEmpty())
            names << w->objectName();
    return names;
}

} // namespace

TEST_F(GeneratorWindow, OpensOnceWithTheMainWindowsSizesAndColours) {
    EXPECT_EQ(BGGeneratorCount, 1);
    // A second call with default start values must neither open another window nor reset the first
    // one: the 320 and 200 checked below still come from the fixture's start values.
    ShowBGGenerator(BGGeneratorStart{});
    EXPECT_EQ(BGGeneratorCount, 1);
    EXPECT_EQ(BGGeneratorForm, form);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Background generator"));
    EXPECT_TRUE(form->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(form->parentWidget(), nullptr); // its own taskbar entry
    EXPECT_EQ(form->WidthE->text(), QStringLiteral("320"));
    EXPECT_EQ(form->HeightE->text(), QStringLiteral("200"));
    EXPECT_EQ(form->WidthEE->text(), QStringLiteral("640"));
    EXPECT_EQ(form->StripWidthE->text(), QStringLiteral("130"));
    EXPECT_EQ(form->TransparencyE->text(), QStringLiteral("32")); // no theme texture
    EXPECT_EQ(form->ReliefE->text(), QStringLiteral("0"));
    EXPECT_EQ(form->Color1P3->Color(), RGB(1, 2, 3));
    EXPECT_EQ(form->Color2P3->Color(), RGB(4, 5, 6));
    ASSERT_TRUE(BitmapBG);
    EXPECT_EQ(BitmapBG->Width(), 320);
    EXPECT_EQ(form->Image1->size(), QSize(320, 200));
}

// A newcomer learns each control from its tool tip: every control of every tool bar says in
// words what it does below its short hint, and an edit with a range names it in words.
TEST_F(GeneratorWindow, EveryControlExplainsItselfInItsToolTip) {
    // Counts the edits whose hint holds a range, so the test cannot pass merely because the
    // pattern stopped matching.
    int edits = 0;
    for (QToolBar* bar : {form->ToolBar1, form->ToolBar2, form->ToolBar3, form->ToolBar4})
        for (const QString& name : Names(bar)) {
            auto* control = bar->findChild<QWidget*>(name);
            ASSERT_NE(control, nullptr) << qPrintable(name);
            const QStringList lines = control->toolTip().split(u'\n');
            // Exactly one line break is allowed: hint, then help text. The assertion also protects
            // the access to `lines[1]` below.
            ASSERT_EQ(lines.size(), 2) << qPrintable(name);
            EXPECT_FALSE(lines[0].isEmpty()) << qPrintable(name);
            EXPECT_GE(lines[1].size(), 20) << qPrintable(name);
            // "Width (16-3840)": the help says "from 16 to 3840".
            const QRegularExpression range(QStringLiteral("\\((\\S+?)-(\\S+?)%?\\)"));
            // The first group takes at least one character before it looks for the separating
            // hyphen, so a negative lower limit works: "(-255-255)" would give "-255" and "255".
            // An optional percent sign stays outside the second group, so "(0-100%)" would give
            // "100".
            const QRegularExpressionMatch m = range.match(lines[0]);
            // A range in the hint of something other than a line edit is not held to this wording.
            if (m.hasMatch() && qobject_cast<QLineEdit*>(control)) {
                ++edits;
                EXPECT_TRUE(lines[1].contains(QStringLiteral("from ") + m.captured(1)))
                    << qPrintable(name + u' ' + lines[1]);
                EXPECT_TRUE(lines[1].contains(QStringLiteral(" to ") + m.captured(2)))
                    << qPrintable(name + u' ' + lines[1]);
            }
        }
    EXPECT_GT(edits, 20);
}

// The expected strings list every named control of the first three bars, so adding, renaming or
// moving one there means changing them; for the fourth bar the number of controls is enough.
TEST_F(GeneratorWindow, ToolBarsHoldTheirControlsInOrder) {
    EXPECT_EQ(
        Names(form->ToolBar1).join(' '),
        QStringLiteral("Save1TB CopyTB UseBgTB Refresh1TB WidthE HeightE MultTB Border1TB ColorBP "
                       "BorderE Color1P1 Color2P1 Color3P1 Color4P1 Colors4TB Open1TB "
                       "TransparencyE ReliefE TextureE"));
    EXPECT_EQ(Names(form->ToolBar2).join(' '),
              QStringLiteral("Open2TB Save2TB Refresh2TB Color1P2 Color2P2 Color3P2 Colors3TB "
                             "RadialTB XE YE LinearTB DoubleTB DirectionE Border2TB Border2W1E "
                             "Border2B1E Border2W2E Border2B2E Border2W3E Border2B3E Border2W4E "
                             "Border2B4E SmoothnessE Border2B5E Border2B6E Border2B7E"));
    EXPECT_EQ(Names(form->ToolBar3).join(' '),
              QStringLiteral("EllipseTB BrightnessEE WidthEE HeightEE XEE YEE AngleEE StripTB "
                             "StripBrightnessE StripWidthE StripXE StripYE StripAngleE Color1P3 "
                             "Color2P3 GradientTB"));
    EXPECT_EQ(Names(form->ToolBar4).size(), 24);
    // The short hint first; the words below it come from the help table.
    EXPECT_EQ(form->SmoothnessE->toolTip().section(u'\n', 0, 0),
              QStringLiteral("Smoothness (0-50)"));
    EXPECT_EQ(form->WidthE->maxLength(), 5);
    EXPECT_EQ(form->BorderE->maxLength(), 3);
    EXPECT_EQ(form->TransparencyE->maxLength(), 4);
    // The numeric edit is right-aligned, while the one for the texture's file name is not.
    EXPECT_TRUE(form->WidthE->alignment() & Qt::AlignRight);
    EXPECT_FALSE(form->TextureE->alignment() & Qt::AlignRight);
    EXPECT_EQ(form->Color1P1->size(), QSize(23, 22));
    EXPECT_EQ(form->Color1P1->Color(), RGB(0, 192, 0));
    EXPECT_TRUE(form->Colors3TB->isChecked());
    EXPECT_TRUE(form->RadialTB->isChecked());
    EXPECT_TRUE(form->TextE->isEnabled() && form->PreviewTB->isEnabled() &&
                form->Save2MI->isEnabled());
    EXPECT_EQ(form->Refresh1MI->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(form->Refresh2MI->shortcut(), QKeySequence(Qt::SHIFT | Qt::Key_R));
}

// Values outside the range are pulled to the nearest limit and the edit shows the result: 8
// becomes 16, 5000 becomes 2160, and a relief of 7 becomes 2. The width is also checked on the
// picture itself, to show that the refresh used the corrected value.
TEST_F(GeneratorWindow, EnterRefreshesAndWritesTheUsedValuesBack) {
    Enter(form->WidthE, QStringLiteral("8"));
    EXPECT_EQ(form->WidthE->text(), QStringLiteral("16"));
    EXPECT_EQ(BitmapBG->Width(), 16);
    Enter(form->HeightE, QStringLiteral("5000"));
    EXPECT_EQ(form->HeightE->text(), QStringLiteral("2160"));
    Enter(form->ReliefE, QStringLiteral("7"));
    EXPECT_EQ(form->ReliefE->text(), QStringLiteral("2"));
    // Not a number: the picture area's client size.
    Enter(form->WidthE, QStringLiteral("abc"));
    EXPECT_EQ(form->WidthE->text().toInt(),
              std::clamp(form->ScrollBox1->viewport()->width(), 16, 3840));
}

TEST_F(GeneratorWindow, FourColourPanelsAndRefreshTwo) {
    Enter(form->WidthE, QStringLiteral("40"));
    Enter(form->HeightE, QStringLiteral("30"));
    // The fixture's replacement for the colour dialog returns `chosen`, so it must be set before
    // the signal is emitted.
    chosen = RGB(200, 100, 40);
    emit form->Color1P1->RightClicked();
    EXPECT_EQ(form->Color1P1->Color(), RGB(200, 100, 40));
    // The second panel takes half of each channel: 200, 100, 40 gives 100, 50, 20. The fourth
    // takes the chosen colour unchanged.
    EXPECT_EQ(form->Color2P1->Color(), RGB(100, 50, 20));
    EXPECT_EQ(form->Color4P1->Color(), RGB(200, 100, 40));
    EXPECT_TRUE(form->Colors4TB->isChecked());
    EXPECT_EQ(Pixel(0, 0), RGB(200, 100, 40)); // the top-left colour exactly

    // Right click on Color2P2: its neighbours take three quarters.
    emit form->Color2P2->RightClicked();
    // Three quarters of each channel of 200, 100, 40 is 150, 75, 30. `chosen` still holds the
    // colour from the step before.
    EXPECT_EQ(form->Color1P2->Color(), RGB(150, 75, 30));
    EXPECT_EQ(form->Color3P2->Color(), RGB(150, 75, 30));
    EXPECT_EQ(form->GradientType, 1);

    // A cancelled dialog changes nothing.
    chosen.reset();
    emit form->Color1P2->Clicked();
    EXPECT_EQ(form->Color1P2->Color(), RGB(150, 75, 30));

    // Enter in the direction selects the linear mode.
    Enter(form->DirectionE, QStringLiteral("9"));
    // The direction 9 is held to 7.
    EXPECT_EQ(form->DirectionE->text(), QStringLiteral("7"));
    EXPECT_TRUE(form->LinearTB->isChecked());
    EXPECT_FALSE(form->RadialTB->isChecked());
    // Using a centre edit switches back from linear to radial, and 150 is held to 100.
    Enter(form->XE, QStringLiteral("150"));
    EXPECT_EQ(form->XE->text(), QStringLiteral("100"));
    EXPECT_TRUE(form->RadialTB->isChecked());

    form->Refresh1TB->click();
    EXPECT_EQ(form->GradientType, 0);
}

TEST_F(GeneratorWindow, LayersSwitchedOnPaintOverAndOffRefresh) {
    // The four-colour base comes out the same at every refresh; without it the comparison with
    // `base` after switching the layer off would not hold.
    form->Colors4TB->setChecked(true);
    Enter(form->WidthE, QStringLiteral("60"));
    Enter(form->HeightE, QStringLiteral("40"));
    const TBitmap base = *BitmapBG;

    form->Border2TB->click();
    EXPECT_FALSE(SamePixels(*BitmapBG, base));
    form->Border2TB->click(); // off: a refresh without it
    EXPECT_TRUE(SamePixels(*BitmapBG, base));

    Enter(form->AngleEE, QStringLiteral("100"));
    // Enter in one of the ellipse edits also switches the ellipse layer on, without a click on its
    // button.
    EXPECT_TRUE(form->EllipseTB->isChecked());
    EXPECT_EQ(form->AngleEE->text(), QStringLiteral("90"));
    EXPECT_EQ(form->WidthEE->text(), QStringLiteral("120")); // 640 held to twice the width
    Enter(form->WidthEE, QStringLiteral("5"));
    EXPECT_EQ(form->WidthEE->text(), QStringLiteral("16"));

    // Border 1 paints a frame; Enter with 150 is held to half the smaller side.
    form->EllipseTB->click();
    Enter(form->BorderE, QStringLiteral("150"));
    // Half the smaller side of 60 x 40 is 20. Frames of 20 from the top and the bottom meet in the
    // middle, so the whole picture is black, which is why the pixel at 30, 20 can serve as the
    // probe below.
    EXPECT_EQ(form->BorderE->text(), QStringLiteral("20"));
    EXPECT_TRUE(form->Border1TB->isChecked());
    EXPECT_EQ(Pixel(19, 19), clBlack);
    EXPECT_EQ(Pixel(0, 39), clBlack);

    // Switching border 1 off leaves the frame until the next refresh.
    form->Border1TB->click();
    EXPECT_EQ(Pixel(30, 20), clBlack);
    form->Refresh1TB->click();
    EXPECT_NE(Pixel(30, 20), clBlack);

    // The duotone command recolours the current picture.
    form->Color1P3->SetColor(RGB(0, 0, 255));
    form->Color2P3->SetColor(RGB(0, 0, 255));
    form->GradientTB->click();
    EXPECT_EQ(Pixel(30, 20), RGB(0, 0, 255));
}

TEST_F(GeneratorWindow, ClosingFreesTheWindowAndAllowsANewOne) {
    // The guarded pointer turns null when the window is destroyed, which a plain pointer could not
    // show.
    QPointer<TBGGeneratorForm> old(form);
    form->close();
    // Closing schedules the deletion, and no event loop runs here to carry it out, so the deferred
    // deletes are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(BGGeneratorCount, 0);
    ShowBGGenerator(BGGeneratorStart{});
    EXPECT_EQ(BGGeneratorCount, 1);
    // The old pointer dangles now; the fixture's TearDown deletes `form`, so it must point to the
    // new window. The replaced dialogs went with the old window, so nothing after this may open
    // one.
    form = BGGeneratorForm;
    EXPECT_EQ(form->BorderE->text(), QStringLiteral("1")); // design values again
}

TEST_F(GeneratorWindow, RightClickOnTheColourButtonsRestoresTheDesignColours) {
    form->Color1P1->SetColor(RGB(1, 1, 1));
    form->Color4P1->SetColor(RGB(2, 2, 2));
    // The state is remembered rather than assumed, because the right click has to leave the button
    // as it was, whichever way that is.
    const bool down = form->Colors4TB->isChecked();
    emit form->Colors4TB->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(form->Color1P1->Color(), RGB(0, 192, 0));
    EXPECT_EQ(form->Color4P1->Color(), RGB(255, 0, 0));
    EXPECT_EQ(form->Colors4TB->isChecked(), down); // not pressed or released
    // Each restore also selects the matching gradient type: 0 for the four-colour buttons, 1 for
    // the three-colour ones.
    EXPECT_EQ(form->GradientType, 0);

    form->Color3P2->SetColor(RGB(3, 3, 3));
    emit form->Colors3TB->customContextMenuRequested(QPoint(1, 1));
    EXPECT_EQ(form->Color3P2->Color(), RGB(128, 0, 0));
    EXPECT_EQ(form->GradientType, 1);
}

// Clicking the button that is already down releases it and presses the other, so one of the two is
// down after each click. The sequence starts with radial pressed, as the window opens.
TEST_F(GeneratorWindow, RadialAndLinearStayOpposite) {
    form->LinearTB->click();
    EXPECT_TRUE(form->LinearTB->isChecked());
    EXPECT_FALSE(form->RadialTB->isChecked());
    form->LinearTB->click();
    EXPECT_TRUE(form->RadialTB->isChecked());
    form->RadialTB->click();
    EXPECT_FALSE(form->RadialTB->isChecked());
    EXPECT_TRUE(form->LinearTB->isChecked());
    EXPECT_EQ(form->GradientType, 1);
}

TEST_F(GeneratorWindow, MenuRefreshesSetTheGradientTypeAndShortcutsBelongToTheWindow) {
    // The second refresh comes first so that the following 0 is a real change from 1.
    form->Refresh2MI->trigger();
    EXPECT_EQ(form->GradientType, 1);
    form->Refresh1MI->trigger();
    EXPECT_EQ(form->GradientType, 0);
    for (QAction* a : form->PopupMenu1->actions()) {
        if (!a->isSeparator()) {
            // A shortcut works in the window without the popup being open only if the action is
            // added to the window too, not just to the menu.
            EXPECT_TRUE(form->actions().contains(a)) << a->text().toStdString();
        }
    }
    EXPECT_FALSE(form->Magnify1->isEnabled()); // no magnifier given
}

TEST_F(GeneratorWindow, DoubleClickOnThePictureMaximisesAndRestores) {
    // The window opens maximised, so it is restored first to give the double click something to
    // change.
    form->showNormal();
    ASSERT_FALSE(form->isMaximized());
    QTest::mouseDClick(form->Image1, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(form->isMaximized());
    // The second double click goes to the scroll area's viewport instead of the picture, so both
    // places are shown to switch the state, one in each direction.
    QTest::mouseDClick(form->ScrollBox1->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(form->isMaximized());
}
