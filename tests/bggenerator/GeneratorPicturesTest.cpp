// The generator window's picture commands offscreen: opening pictures within the limits,
// placing pictures at an offset, copy and paste, the paste commands following the clipboard,
// the multiplication, and saving with the question before a file is replaced.
#include "bggenerator/GeneratorWindowFixture.h"
#include "platform/PictureSave.h"
#include "platform/Widgets.h"
#include "render/EffectTestUtil.h"
#include "support/TempFiles.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QMimeData>
#include <QToolButton>

namespace {

class GeneratorPictures : public GeneratorWindowFixture {
protected:
    void SetUp() override {
        QGuiApplication::clipboard()->clear();
        GeneratorWindowFixture::SetUp();
    }
    void TearDown() override {
        GeneratorWindowFixture::TearDown();
        QGuiApplication::clipboard()->clear();
    }
    void Choose(const QString& name) {
        form->ChooseOpenPicture = [name] { return name; };
    }
    // A picture whose columns carry their number: red = x mod 256, green = x / 256.
    static QImage Columns(int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                image.setPixel(x, y, qRgb(x % 256, x / 256, 99));
        return image;
    }
    TTempFolder dir;
};

// Too large a picture does nothing; one within the limits becomes the working picture and its
// size goes into the size edits.
TEST_F(GeneratorPictures, OpenPictureTakesOnlyPicturesWithinTheLimits) {
    const TBitmap before = *BitmapBG;
    QImage big(4000, 3000, QImage::Format_RGB32);
    big.fill(Qt::green);
    const QString bigName = dir.FilePath(QStringLiteral("big.png"));
    ASSERT_TRUE(big.save(bigName));
    Choose(bigName);
    form->Open3TBClick();
    EXPECT_TRUE(SamePixels(*BitmapBG, before));
    EXPECT_EQ(form->WidthE->text(), QStringLiteral("320"));

    const QString name = dir.FilePath(QStringLiteral("vga.bmp"));
    ASSERT_TRUE(Columns(640, 480).save(name));
    Choose(name);
    form->Open3MI->trigger();
    EXPECT_EQ(form->WidthE->text(), QStringLiteral("640"));
    EXPECT_EQ(form->HeightE->text(), QStringLiteral("480"));
    ASSERT_EQ(BitmapBG->Width(), 640);
    EXPECT_EQ(BitmapBG->Pixel(300, 7), RGB(300 % 256, 1, 99));
    EXPECT_EQ(form->Image1->Picture.Pixel(300, 7), RGB(300 % 256, 1, 99));
}

// "Paste To" at X = -100 of a 300-pixel-wide picture puts its right 200 columns at the left
// edge and leaves the rest of the working picture alone; so does "Open picture To".
TEST_F(GeneratorPictures, PlacingAPictureCutsItAtTheEdges) {
    const TBitmap before = *BitmapBG;
    QGuiApplication::clipboard()->setImage(Columns(300, 50));
    ASSERT_TRUE(form->PasteToTB->isEnabled());
    form->XPasteToE->setText(QStringLiteral("-100"));
    form->YPasteToE->setText(QStringLiteral("10"));
    form->PasteToTB->click();
    ASSERT_EQ(BitmapBG->Width(), 320);
    EXPECT_EQ(BitmapBG->Pixel(0, 10), RGB(100, 0, 99));
    EXPECT_EQ(BitmapBG->Pixel(199, 59), RGB(299 % 256, 1, 99));
    EXPECT_EQ(BitmapBG->Pixel(200, 10), before.Pixel(200, 10));
    EXPECT_EQ(BitmapBG->Pixel(0, 9), before.Pixel(0, 9));
    EXPECT_EQ(BitmapBG->Pixel(0, 60), before.Pixel(0, 60));
    EXPECT_EQ(form->XPasteToE->text(), QStringLiteral("-100")); // not written back

    const QString name = dir.FilePath(QStringLiteral("piece.png"));
    ASSERT_TRUE(Columns(30, 5).save(name));
    Choose(name);
    form->XPasteToE->setText(QStringLiteral("310"));
    form->YPasteToE->setText(QStringLiteral("junk")); // default 0
    form->OpenToTB->click();
    EXPECT_EQ(BitmapBG->Pixel(310, 0), RGB(0, 0, 99));
    EXPECT_EQ(BitmapBG->Pixel(319, 4), RGB(9, 0, 99));
    EXPECT_EQ(form->Image1->Picture.Pixel(319, 4), RGB(9, 0, 99));
}

// Copy then paste gives the same picture; the paste of a larger one is no shrink.
TEST_F(GeneratorPictures, CopyThenPasteGivesTheSamePicture) {
    form->Colors4TB->setChecked(true);
    form->RefreshBM();
    const TBitmap picture = *BitmapBG;
    form->CopyMI->trigger();
    ASSERT_TRUE(form->PasteTB->isEnabled());
    form->RefreshGradient(1);
    ASSERT_FALSE(SamePixels(*BitmapBG, picture));
    form->PasteMI->trigger();
    EXPECT_TRUE(SamePixels(*BitmapBG, picture));
    EXPECT_TRUE(SamePixels(form->Image1->Picture, picture));
}

// Paste takes 16..3840 x 16..2160 only; a smaller picture leaves the working picture.
TEST_F(GeneratorPictures, PasteRefusesPicturesOutsideItsLimits) {
    const TBitmap before = *BitmapBG;
    QGuiApplication::clipboard()->setImage(Columns(15, 40));
    form->PasteTBClick();
    EXPECT_TRUE(SamePixels(*BitmapBG, before));
    QGuiApplication::clipboard()->setImage(Columns(16, 40));
    form->PasteTBClick();
    EXPECT_EQ(BitmapBG->Width(), 16);
    EXPECT_EQ(form->WidthE->text(), QStringLiteral("16"));
    EXPECT_EQ(form->HeightE->text(), QStringLiteral("40"));
}

// The paste commands follow the clipboard: text or nothing disables them, a picture enables
// them; invoked anyway they do nothing.
TEST_F(GeneratorPictures, PasteCommandsFollowTheClipboard) {
    const auto enabled = [this] {
        return std::array<bool, 3>{form->PasteTB->isEnabled(), form->PasteToTB->isEnabled(),
                                   form->PasteMI->isEnabled()};
    };
    EXPECT_EQ(enabled(), (std::array<bool, 3>{false, false, false}));
    QGuiApplication::clipboard()->setImage(Columns(20, 20));
    EXPECT_EQ(enabled(), (std::array<bool, 3>{true, true, true}));
    QGuiApplication::clipboard()->setText(QStringLiteral("no picture"));
    EXPECT_EQ(enabled(), (std::array<bool, 3>{false, false, false}));
    QGuiApplication::clipboard()->setImage(Columns(20, 20));
    QGuiApplication::clipboard()->clear();
    EXPECT_EQ(enabled(), (std::array<bool, 3>{false, false, false}));
    const TBitmap before = *BitmapBG;
    form->PasteMI->trigger();
    form->PasteToTBClick();
    EXPECT_TRUE(SamePixels(*BitmapBG, before));
}

// Saving: the filter decides the format and the extension, an existing file is replaced
// only when the user agrees, and a failed write is reported.
TEST_F(GeneratorPictures, SaveWritesTheFiltersFormatAndAsksBeforeReplacing) {
    const QString name = dir.FilePath(QStringLiteral("bg.png"));
    form->ChooseSavePicture = [name] {
        return std::optional<TBGGeneratorForm::TSaveChoice>({name, 4});
    };
    form->Save1MI->trigger();
    const QString gif = name + QStringLiteral(".gif");
    EXPECT_EQ(QImageReader(gif).format(), QByteArray("gif"));
    EXPECT_EQ(QImageReader(gif).size(), QSize(320, 200));

    QFile(gif).remove();
    dir.Write(QStringLiteral("bg.png.gif"), "keep me");
    QStringList asked;
    form->ConfirmReplace = [&asked](const QString& n) {
        asked << n;
        return false;
    };
    form->Save1TB->click();
    EXPECT_EQ(asked, QStringList{gif});
    QFile kept(gif);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    kept.close();
    form->ConfirmReplace = [](const QString&) { return true; };
    form->Save1TB->click();
    EXPECT_EQ(QImageReader(gif).format(), QByteArray("gif"));
    EXPECT_TRUE(errors.isEmpty());

    form->ChooseSavePicture = [this] {
        return std::optional<TBGGeneratorForm::TSaveChoice>(
            {dir.FilePath(QStringLiteral("missing/bg")), 1});
    };
    form->Save1TB->click();
    EXPECT_EQ(errors.size(), 1);
}

// The multiplication changes the working picture in place and the display with it.
TEST_F(GeneratorPictures, MultiplicationTilesTheWorkingPicture) {
    form->MultTB->click();
    for (int y = 0; y < 200; y += 7)
        EXPECT_EQ(BitmapBG->Pixel(0, y), BitmapBG->Pixel(319, y)) << y;
    EXPECT_TRUE(SamePixels(form->Image1->Picture, *BitmapBG));
}

// "Open texture" puts the chosen name into the texture edit and refreshes with it.
TEST_F(GeneratorPictures, OpenTextureRefreshesWithTheChosenFile) {
    const QString name = dir.FilePath(QStringLiteral("tex.bmp"));
    ASSERT_TRUE(Columns(16, 16).save(name));
    Choose(name);
    form->Colors4TB->setChecked(true); // a base that is the same at every refresh
    form->RefreshBM();
    const TBitmap plain = *BitmapBG;
    form->Open1MI->trigger();
    EXPECT_EQ(form->TextureE->text(), name);
    EXPECT_FALSE(SamePixels(*BitmapBG, plain));
}

} // namespace
