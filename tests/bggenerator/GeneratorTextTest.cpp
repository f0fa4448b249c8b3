// The generator window's text layer offscreen: preview on the display only, "Finish" into
// the working picture until the next refresh, the edits read and written back, clicks that
// place the text, dragging that pans, the status bar, and the state kept between windows.
#include "bggenerator/GeneratorWindowFixture.h"
#include "bggenerator/PictureCommands.h"
#include "platform/Widgets.h"
#include "render/EffectTestUtil.h"
#include "support/TempFiles.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

class GeneratorText : public GeneratorWindowFixture {
protected:
    void SetUp() override {
        GeneratorWindowFixture::SetUp();
        form->Colors4TB->setChecked(true); // the same base at every refresh
        form->TextE->setText(QStringLiteral("Hello"));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(20);
        form->FontDialog = f;
        form->RefreshBM();
        plain = *BitmapBG;
    }
    const TBitmap& Shown() const { return form->Image1->Picture; }
    TBitmap plain;
};

TEST_F(GeneratorText, PreviewDrawsOnTheDisplayOnlyAndFinishBurnsIn) {
    EXPECT_TRUE(SamePixels(Shown(), plain)); // preview off: nothing drawn
    form->PreviewTB->click();
    EXPECT_FALSE(SamePixels(Shown(), plain));
    EXPECT_TRUE(SamePixels(*BitmapBG, plain));
    const TBitmap preview = Shown();

    form->FinishTB->click();
    EXPECT_FALSE(SamePixels(*BitmapBG, plain));
    // The text is in the picture now, as the preview showed it, and shown; the next preview
    // draws it once more on top (the shadow darkens twice).
    EXPECT_TRUE(SamePixels(*BitmapBG, preview));
    EXPECT_TRUE(SamePixels(Shown(), *BitmapBG));
    Enter(form->TextE, QStringLiteral("Hello"));
    EXPECT_FALSE(SamePixels(Shown(), *BitmapBG));

    form->PreviewTB->click(); // off: the display shows the working picture
    EXPECT_TRUE(SamePixels(Shown(), *BitmapBG));
    form->RefreshBM(); // the finished text is gone
    EXPECT_TRUE(SamePixels(*BitmapBG, plain));
}

// With the preview off, Enter only shows the picture again; "Finish" still draws.
TEST_F(GeneratorText, WithThePreviewOffEnterShowsThePictureAndFinishStillDraws) {
    Enter(form->TextE, QStringLiteral("Other"));
    EXPECT_TRUE(SamePixels(Shown(), plain));
    form->FinishTB->click();
    EXPECT_FALSE(SamePixels(*BitmapBG, plain));
    EXPECT_TRUE(SamePixels(Shown(), *BitmapBG));
}

// An empty text draws nothing, but the edits are still read and written back (BTE excepted).
TEST_F(GeneratorText, EditsAreClampedAndWrittenBack) {
    form->PreviewTB->setChecked(true);
    form->TextE->setText(QString());
    form->OrientationE->setText(QStringLiteral("200"));
    form->ShadowXE->setText(QStringLiteral("20"));
    form->ShadowSE->setText(QStringLiteral("x"));
    form->ReliefTE->setText(QStringLiteral("-3"));
    form->BTE->setText(QStringLiteral("999"));
    form->CWE->setText(QStringLiteral("7"));
    Enter(form->ShadowE, QStringLiteral("-300"));
    EXPECT_TRUE(SamePixels(Shown(), plain));
    EXPECT_EQ(form->OrientationE->text(), QStringLiteral("180"));
    EXPECT_EQ(form->ShadowXE->text(), QStringLiteral("8"));
    EXPECT_EQ(form->ShadowSE->text(), QStringLiteral("1"));
    EXPECT_EQ(form->ReliefTE->text(), QStringLiteral("0"));
    EXPECT_EQ(form->BTE->text(), QStringLiteral("999"));
    EXPECT_EQ(form->CWE->text(), QStringLiteral("2"));
    EXPECT_EQ(form->ShadowE->text(), QStringLiteral("-255"));
    EXPECT_EQ(ContourWidth, 2);
    // An unusable contour width keeps the previous one.
    Enter(form->CWE, QStringLiteral("?"));
    EXPECT_EQ(form->CWE->text(), QStringLiteral("2"));
}

// A click puts the text's corner at the clicked point while the preview is on and Center up;
// with Center down the text stays centred.
TEST_F(GeneratorText, ClickPlacesTheTextUnlessItIsCentred) {
    form->PreviewTB->click();
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(100, 40));
    EXPECT_EQ(form->XTE->text(), QStringLiteral("100"));
    EXPECT_EQ(form->YTE->text(), QStringLiteral("40"));
    const TBitmap at100 = Shown();

    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(319, 199));
    // Clamped so that the middle of the text stays inside: at most W - TextW / 2.
    EXPECT_EQ(form->XTE->text().toInt(), 320 - TextW / 2);
    EXPECT_EQ(form->YTE->text().toInt(), 200 - TextH / 2);
    EXPECT_GT(TextW, 20);

    form->CenterTB->click();
    EXPECT_EQ(form->XTE->text().toInt(), CenterX);
    EXPECT_EQ(CenterX, (320 - TextW - TextRelief - ContourWidth) / 2);
    QTest::mouseClick(form->Image1, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(form->XTE->text().toInt(), CenterX);
    EXPECT_FALSE(SamePixels(Shown(), at100));
}

// The status bar shows the position and the colour under the cursor.
TEST_F(GeneratorText, StatusBarShowsPositionAndColour) {
    form->Image1MouseMove(QPoint(12, 34));
    const TColor c = plain.Pixel(12, 34);
    EXPECT_EQ(form->StatusPanel0->text(), QStringLiteral("12, 34"));
    EXPECT_EQ(form->StatusPanel1->text(),
              QStringLiteral("%1, %2, %3").arg(GetRValue(c)).arg(GetGValue(c)).arg(GetBValue(c)));
    form->Image1MouseMove(QPoint(5000, 5)); // beyond the picture: unchanged
    EXPECT_EQ(form->StatusPanel0->text(), QStringLiteral("12, 34"));
}

// Dragging keeps the grabbed point under the cursor; releasing is a click.
TEST_F(GeneratorText, DragPansTheView) {
    Enter(form->WidthE, QStringLiteral("3000"));
    Enter(form->HeightE, QStringLiteral("2000"));
    form->show();
    QApplication::processEvents();
    QScrollBar* h = form->ScrollBox1->horizontalScrollBar();
    QScrollBar* v = form->ScrollBox1->verticalScrollBar();
    ASSERT_GT(h->maximum(), 200);
    ASSERT_GT(v->maximum(), 200);
    h->setValue(100);
    v->setValue(100);
    form->Image1MouseDown(Qt::LeftButton, QPoint(400, 300));
    form->Image1MouseMove(QPoint(350, 260));
    EXPECT_EQ(h->value(), 150);
    EXPECT_EQ(v->value(), 140);
    form->Image1MouseUp(Qt::LeftButton, QPoint(350, 260));
    EXPECT_FALSE(MouseDown1);
    form->Image1MouseMove(QPoint(300, 200)); // no button: no panning
    EXPECT_EQ(h->value(), 150);
    form->Image1MouseDown(Qt::RightButton, QPoint(400, 300));
    EXPECT_FALSE(MouseDown1);
}

// The text position and measurements live on when the window is closed and opened again.
TEST_F(GeneratorText, TextStateSurvivesTheWindow) {
    form->PreviewTB->click();
    Enter(form->CWE, QStringLiteral("2"));
    delete form;
    SetUp();
    EXPECT_EQ(ContourWidth, 2);
    EXPECT_EQ(form->CWE->text(), QStringLiteral("1")); // the control starts from its design
    EXPECT_NE(TextW, 0);
    // The remembered contour width is the default of an unusable CWE.
    form->CWE->setText(QStringLiteral("none"));
    form->PreviewTB->click();
    EXPECT_EQ(form->CWE->text(), QStringLiteral("2"));
}

// A composition with text, saved as PNG and opened again, shows the same pixels. Runs both
// offscreen and under Xvfb (where the screen's fonts and depth are real).
TEST_F(GeneratorText, CompositionWithTextSurvivesPngAndOpenAgain) {
    form->PreviewTB->click();
    form->Border2TB->click();
    form->FinishTB->click();
    const TBitmap composed = *BitmapBG;
    ASSERT_FALSE(SamePixels(composed, plain));
    TTempFolder dir;
    const QString name = dir.FilePath(QStringLiteral("composition"));
    form->ChooseSavePicture = [name] {
        return std::optional<TBGGeneratorForm::TSaveChoice>({name, 1});
    };
    form->Save1TB->click();
    form->RefreshGradient(1);
    form->PreviewTB->click(); // off
    form->ChooseOpenPicture = [name] { return name + QStringLiteral(".png"); };
    form->Open3TB->click();
    EXPECT_TRUE(SamePixels(*BitmapBG, composed));
    EXPECT_TRUE(SamePixels(Shown(), composed));
}

} // namespace
