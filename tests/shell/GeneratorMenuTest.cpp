// The main window opens the background generator from its Tools menu and with Ctrl+F1, only
// once, with its own size, the theme's texture and duotone colours, and closes it when it
// closes.
#include "bggenerator/BGGeneratorUnit.h"
#include "bggenerator/ColorPanel.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class TGeneratorMenuTest : public MainWindowFixture {
protected:
    void TearDown() override {
        delete BGGeneratorForm.data();
        MainWindowFixture::TearDown();
    }
    // The window opened here; cleared when it frees itself.
    QPointer<TBGGeneratorForm> BGGeneratorForm;
};

} // namespace

TEST_F(TGeneratorMenuTest, MenuAndShortcutOpenOneGeneratorWithTheThemesTexture) {
    const QString texture = Write(QStringLiteral("grain.png"), QByteArray());
    const QString theme = Write(QStringLiteral("t.ini"), "[Pictures]\nTexture=grain.png\n"
                                                         "TextureTransparency=300\n"
                                                         "TextureRelief=1\n"
                                                         "FinalGradientR1=10\n"
                                                         "FinalGradientG1=20\n"
                                                         "FinalGradientB1=30\n"
                                                         "FinalGradientR2=200\n"
                                                         "FinalGradientG2=210\n"
                                                         "FinalGradientB2=220\n");
    Start({theme});
    QAction* item = Find<QAction>("BGGeneratorMI");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Background generator"));
    EXPECT_EQ(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F1));
    EXPECT_TRUE(Form->actions().contains(item)); // acts while the menu is closed

    ASSERT_EQ(BGGeneratorCount, 0);
    item->trigger();
    ASSERT_EQ(BGGeneratorCount, 1);
    BGGeneratorForm = ::BGGeneratorForm;
    EXPECT_EQ(BGGeneratorForm->WidthE->text(), QString::number(Form->width()));
    EXPECT_EQ(BGGeneratorForm->HeightE->text(), QString::number(Form->height()));
    EXPECT_EQ(BGGeneratorForm->TextureE->text(), QFileInfo(texture).absoluteFilePath());
    // The theme's value is shown as the theme has it, then clamped by the first refresh.
    EXPECT_EQ(BGGeneratorForm->TransparencyE->text(), QStringLiteral("254"));
    EXPECT_EQ(BGGeneratorForm->ReliefE->text(), QStringLiteral("1"));
    // The duotone colours of the picture area, red first.
    EXPECT_EQ(BGGeneratorForm->Color1P3->Color(), RGB(10, 20, 30));
    EXPECT_EQ(BGGeneratorForm->Color2P3->Color(), RGB(200, 210, 220));

    item->trigger(); // a second time: the same window
    EXPECT_EQ(BGGeneratorCount, 1);
    EXPECT_EQ(::BGGeneratorForm, BGGeneratorForm.data());

    // Closing the main window closes the generator too.
    Form->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(BGGeneratorForm.isNull());
    EXPECT_EQ(BGGeneratorCount, 0);
}

// A theme that sets one duotone value: the others keep the theme format's defaults, orange
// and yellow.
TEST_F(TGeneratorMenuTest, DuotoneColoursTheThemeLeavesOutAreItsDefaults) {
    Start({Write(QStringLiteral("plain.ini"), "[Pictures]\nFinalGradientG2=7\n")});
    Find<QAction>("BGGeneratorMI")->trigger();
    BGGeneratorForm = ::BGGeneratorForm;
    ASSERT_FALSE(BGGeneratorForm.isNull());
    EXPECT_EQ(BGGeneratorForm->Color1P3->Color(), RGB(255, 128, 0));
    EXPECT_EQ(BGGeneratorForm->Color2P3->Color(), RGB(255, 7, 0));
}
