// The playfield view on a bare window: composition from the game's read-only view, the window
// surface, and the boxes going into a background picture when there is one.
#include "shell/skin/PlayfieldView.h"
#include "platform/Widgets.h"
#include "render/Appearance.h"
#include "render/CellPictures.h"
#include "render/FieldDrawing.h"
#include "support/FakeHost.h"

#include <QPainter>
#include <QWidget>

namespace {

struct PlayfieldViewTest : GameFixture {
    TAppearance Look;
    QWidget Window;
    TImage* ImageBG = new TImage(&Window);
    TPlayfieldView View{Game, Look, Window, *ImageBG};

    PlayfieldViewTest() {
        Look.FigureSize = 16;
        Look.FieldWidth = 16 * 10 + 2;
        Look.FieldHeight = 16 * 20 + 2;
        Look.NextFS = 16;
        Look.NextWidth = Look.NextHeight = 16 * 7 + 2;
        Look.ClientWidthS = 500;
        Look.ClientHeightS = 400;
        View.MakeBoxes();
        View.SetPictures(LoadPictureA({}, {}, true, true, Look));
        Start(true);
    }
};

// The built-in pictures: the colours, then full life, losing life and bomb.
TEST_F(PlayfieldViewTest, PicturesCountColoursAndFaces) {
    EXPECT_EQ(View.ColorCount(), Look.MaxColorA);
    EXPECT_EQ(View.LastPerson(), Look.MaxColorA + PersonPictureCount);
    EXPECT_EQ(static_cast<int>(View.Pictures().size()), View.LastPerson());
}

// What the view composes is what the drawing functions make from the game's state.
TEST_F(PlayfieldViewTest, ComposesTheFieldAndNextBoxFromTheGame) {
    Fill({{0, 24}, {9, 24}}, 2);
    View.PaintField();
    View.PaintNext();
    TBitmap background, expected;
    InitBM(background, Look.FieldWidth, Look.FieldHeight, Look);
    InitBM(expected, Look.FieldWidth, Look.FieldHeight, Look);
    TBitmap nextBackground;
    InitBM(nextBackground, Look.NextWidth, Look.NextHeight, Look);
    PreparePlainBoxes(background, nextBackground, Look);
    ComposeField(expected, background, Game, View.Pictures(), View.LastPerson(), Look);
    EXPECT_EQ(View.FieldImage().Image(), expected.Image());
    EXPECT_FALSE(View.NextImage().Empty());

    // A stale image is composed again: a landed block shows after the next redraw request.
    Fill({{4, 24}}, 1);
    View.DrawField(); // not stale: unchanged
    EXPECT_EQ(View.FieldImage().Image(), expected.Image());
    View.PaintField();
    EXPECT_NE(View.FieldImage().Image(), expected.Image());
}

// Without a background picture the window surface holds its colour and the boxes are painted
// over it; with one, the boxes go into the picture.
TEST_F(PlayfieldViewTest, PaintsTheSurfaceOrDrawsIntoTheBackground) {
    Look.FieldLeft = 20;
    Look.FieldTop = 10;
    Look.NextLeft = 300; // apart from the field
    Look.NextTop = 10;
    View.PrepareScreen(RGB(1, 2, 3));
    View.PaintField();
    QImage surface(Look.ClientWidthS, Look.ClientHeightS,
                   QImage::Format_RGB32); // as a backing store
    {
        QPainter p(&surface);
        View.Paint(p, surface.rect());
    }
    EXPECT_EQ(surface.pixelColor(Look.ClientWidthS - 1, Look.ClientHeightS - 1), QColor(1, 2, 3));
    for (int y = 0; y < Look.FieldHeight; ++y)
        for (int x = 0; x < Look.FieldWidth; ++x)
            ASSERT_EQ(surface.pixel(20 + x, 10 + y), View.FieldImage().Image().pixel(x, y))
                << x << "," << y;

    View.SetBackground(TBitmap(Look.ClientWidthS, Look.ClientHeightS));
    EXPECT_TRUE(View.HasBackground());
    View.PaintField();
    EXPECT_EQ(ImageBG->Picture.Image().copy(20, 10, Look.FieldWidth, Look.FieldHeight),
              View.FieldImage().Image());
    EXPECT_EQ(ImageBG->Picture.Pixel(0, 0), clWhite);
}

// With a background picture both boxes are drawn into it, each at its place, and the picture
// stays as it was outside them.
TEST_F(PlayfieldViewTest, PictureModeDrawsTheBoxesIntoTheBackgroundPicture) {
    Look.FieldLeft = 20;
    Look.FieldTop = 10;
    Look.NextLeft = 300; // apart from the field
    Look.NextTop = 10;
    const TAppearance& l = Look;
    View.SetBackground(TBitmap(l.ClientWidthS, l.ClientHeightS));
    View.PaintField();
    View.PaintNext();
    const QImage& picture = ImageBG->Picture.Image();
    EXPECT_EQ(picture.copy(l.FieldLeft, l.FieldTop, l.FieldWidth, l.FieldHeight),
              View.FieldImage().Image());
    EXPECT_EQ(picture.copy(l.NextLeft, l.NextTop, l.NextWidth, l.NextHeight),
              View.NextImage().Image());
    // Outside the boxes the background stays as it was.
    EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::white));
}

} // namespace
