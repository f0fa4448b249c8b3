// The pictures of skinned buttons and value labels: which files count, when the states are
// painted, and what a painted state holds.
#include "theme/ControlPictures.h"

#include "platform/Canvas.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets a new fixture with the theme defaults and a button of 164 x 32 at (10, 20).
// Changes a test makes to Button or Value stay in force for its later checks, so the order of the
// steps within a test matters.
struct TControlPicturesFixture : ::testing::Test {
    QTemporaryDir Dir;
    TButtonEx Button = TThemeValues().Buttons[StartB];
    TLabelEx Value = TThemeValues().Values[0];

    TControlPicturesFixture() {
        Button.Look.Left = 10;
        Button.Look.Top = 20;
        Button.Look.Width = 164;
        Button.Look.Height = 32;
    }
    // The folder carries its own closing slash, and the other two folders stay empty, so the saved
    // pictures are found through this one alone.
    TPictureFolders Folders() const { return {Dir.path() + "/", {}, {}}; }
    QString Save(const QString& name, int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(QColor(9, 99, 199));
        // A failed save is reported but the name is still returned, so the picture count checked
        // later fails as well.
        EXPECT_TRUE(image.save(Dir.filePath(name)));
        return name;
    }
};

// The brush colour has to be set before SetSize, because the new area is filled with the brush in
// force at that moment.
TBitmap Uniform(int w, int h, TColor c) {
    TBitmap b;
    b.Canvas().Brush.Color = c;
    b.SetSize(w, h);
    return b;
}

} // namespace

TEST_F(TControlPicturesFixture, ThreeFilesMakeTheSkin) {
    Button.Figure = {Save("1.png", 90, 40), Save("2.png", 90, 40), Save("3.png", 90, 40)};
    Button.Generator = 1; // not needed: the files are enough
    const auto pictures = MakeButtonPictures(Button, nullptr, clGray, Folders());
    ASSERT_EQ(pictures.size(), 3u);
    // The picture keeps the 90 pixels of its file and is not stretched to the button's width of
    // 164.
    EXPECT_EQ(pictures[0].Width(), 90);
    EXPECT_EQ(pictures[0].Pixel(5, 5), RGB(9, 99, 199));

    // A picture outside 10-400 x 5-200 is skipped: two files and three painted states.
    Button.Figure[2] = Save("big.png", 401, 40);
    EXPECT_EQ(MakeButtonPictures(Button, nullptr, clGray, Folders()).size(), 5u);
    // Without the generator the three painted states drop out and the two accepted files remain: 5
    // - 3 = 2.
    Button.Generator = 0;
    EXPECT_EQ(MakeButtonPictures(Button, nullptr, clGray, Folders()).size(), 2u);
}

TEST_F(TControlPicturesFixture, StatesArePaintedOnlyWithSomethingToPaint) {
    const TBitmap background = Uniform(948, 711, RGB(100, 100, 100));
    Button.State[0].Gradient = Button.State[1].Gradient = 1;
    EXPECT_TRUE(MakeButtonPictures(Button, nullptr, clGray, Folders()).empty())
        << "a gradient in two states only";
    Button.Transparent = true;
    EXPECT_TRUE(MakeButtonPictures(Button, nullptr, clGray, Folders()).empty())
        << "nothing to copy without a background picture";
    // Now all three states have a gradient, with differing values 1, 1 and 3, and that is enough
    // without any background picture.
    Button.State[2].Gradient = 3;
    Button.Transparent = false;
    EXPECT_EQ(MakeButtonPictures(Button, nullptr, clGray, Folders()).size(), 3u);
    // Taking the third gradient away again leaves the transparent copy of the background as the
    // reason to paint, so the two conditions are checked apart.
    Button.State[2].Gradient = 0;
    Button.Transparent = true;
    EXPECT_EQ(MakeButtonPictures(Button, &background, clGray, Folders()).size(), 3u);
}

TEST_F(TControlPicturesFixture, APaintedStateCopiesTheBackgroundUnderTheButton) {
    TBitmap background = Uniform(948, 711, RGB(100, 100, 100));
    background.SetPixel(12, 22, RGB(0, 200, 0)); // (2, 2) of the button
    Button.Transparent = true;
    Button.Shadow = 0;
    // The frame colour occurs nowhere in the background, so finding it in the corner pixels shows
    // that the frame was drawn over the copy.
    const auto pictures = MakeButtonPictures(Button, &background, RGB(1, 2, 3), Folders());
    ASSERT_EQ(pictures.size(), 3u);
    const int expected[3] = {68, 100, 132}; // brightness -32, 0, +32
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(pictures[s].Width(), 164);
        EXPECT_EQ(pictures[s].Height(), 32);
        EXPECT_EQ(pictures[s].Pixel(3, 3), RGB(expected[s], expected[s], expected[s])) << s;
        EXPECT_EQ(pictures[s].Pixel(0, 0), RGB(1, 2, 3)) << "the frame";
        EXPECT_EQ(pictures[s].Pixel(163, 31), RGB(1, 2, 3)) << "the frame";
    }
    // The middle state has a brightness shift of 0, so the marked pixel arrives unchanged:
    // background (12, 22) less the button's corner (10, 20) is (2, 2).
    EXPECT_EQ(pictures[1].Pixel(2, 2), RGB(0, 200, 0));
    // The caption is drawn in the middle.
    int dark = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 40; x < 124; ++x)
            dark += GetRValue(pictures[1].Pixel(x, y)) < 50;
    EXPECT_GT(dark, 10);
}

TEST_F(TControlPicturesFixture, ValueLabelsTakeTenDigitsOrAShadowOnAPicture) {
    for (int d = 0; d < 9; ++d)
        Value.Figure[d] = Save(QString::number(d) + ".png", 12, 20);
    Value.Shadow = 2;
    Value.Contour = true;
    TValueSkin skin = MakeValueSkin(Value, true, Folders());
    EXPECT_FALSE(skin.DigitPictures) << "nine digits are not enough";
    // With digit pictures ruled out the shadow applies, and a shadow of 2 with the contour on
    // gives an extent one larger than the shadow's own value.
    EXPECT_EQ(skin.ShadowExtent, 3);
    EXPECT_EQ(MakeValueSkin(Value, false, Folders()).ShadowExtent, 0) << "no background";

    // The tenth file completes the set. Shadow and Contour are still on, yet the extent falls to 0
    // because digit pictures take their place.
    Value.Figure[9] = Save("9.png", 12, 20);
    skin = MakeValueSkin(Value, true, Folders());
    EXPECT_TRUE(skin.DigitPictures);
    EXPECT_EQ(skin.Digits.size(), 10u);
    EXPECT_EQ(skin.ShadowExtent, 0);

    // One digit that is a pixel too wide rules out the whole set, even though the other nine files
    // still load.
    Value.Figure[4] = Save("wide.png", 65, 20); // over 64 wide
    EXPECT_FALSE(MakeValueSkin(Value, true, Folders()).DigitPictures);
    Value.Look.Visible = false;
    EXPECT_FALSE(MakeValueSkin(Value, true, Folders()).Hidden()) << "a hidden label stays as is";
}
