// The built-in person and bomb faces: transparent magenta around a disc, eyes only at the sizes
// that have them, and pupils and mouths where they are laid out.
#include "render/Faces.h"
#include "support/BitmapFixtures.h"

#include <gtest/gtest.h>

namespace {

TPictureList Faces(int F) {
    TPictureList faces;
    DrawFaces(faces, F);
    return faces;
}

bool HasWhite(const TBitmap& p) {
    for (int y = 0; y < p.Height(); ++y)
        for (int x = 0; x < p.Width(); ++x)
            if (p.Pixel(x, y) == clWhite)
                return true;
    return false;
}

TEST(Faces, AreTransparentOutsideTheDiscAndHaveEyesOnlyAtTheirSizes) {
    const struct {
        int F;
        bool Eyes;
    } cases[] = {{16, true}, {24, true},  {32, true},  {40, true},
                 {8, false}, {20, false}, {33, false}, {64, false}};
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.F);
        const TPictureList faces = Faces(tc.F);
        ASSERT_EQ(faces.size(), 3u);
        const int F = tc.F;
        for (const TBitmap& face : faces) {
            EXPECT_EQ(face.Width(), F);
            EXPECT_TRUE(face.Transparent);
            EXPECT_EQ(face.TransparentColor, clFuchsia);
            for (auto [x, y] : {std::pair{0, 0}, {F - 1, 0}, {0, F - 1}, {F - 1, F - 1}})
                EXPECT_EQ(face.Pixel(x, y), clFuchsia) << x << "," << y;
            EXPECT_NE(face.Pixel(F / 2, F / 2), clFuchsia);
        }
        // At 16 the eyes are three pixels wide and may be all outline, so look at 24 and up;
        // the smiling face has no white mouth that could be mistaken for eyes.
        if (F != 16) {
            EXPECT_EQ(HasWhite(faces[0]), tc.Eyes);
        }
    }
}

TEST(Faces, PupilsAndMouthsAtSize32) {
    const TPictureList faces = Faces(32);
    // After fourteen rings of +5 the feature pen is the colour +70 -128, clamped.
    const TColor yellowPen = RGB(172, 142, 0);
    const TColor redPen = RGB(142, 0, 0);
    EXPECT_EQ(faces[0].Pixel(9, 10), clBlack); // pupil centres
    EXPECT_EQ(faces[1].Pixel(9, 8), clBlack);
    EXPECT_EQ(faces[2].Pixel(9, 9), clBlack);
    EXPECT_EQ(faces[0].Pixel(21, 10), clBlack);
    for (int x = 12; x < 18; ++x) {
        EXPECT_EQ(faces[0].Pixel(x, 22), yellowPen) << "smile " << x;
        EXPECT_EQ(faces[1].Pixel(x, 20), yellowPen) << "frown " << x;
    }
    // The bomb's mouth is a white box outlined with the pen.
    EXPECT_EQ(faces[2].Pixel(7, 20), redPen);
    EXPECT_EQ(faces[2].Pixel(15, 21), clWhite);
    EXPECT_EQ(faces[2].Pixel(23, 22), redPen);
}

TEST(Faces, MouthsAtSize16AreBlack) {
    const TPictureList faces = Faces(16);
    for (int x : {6, 7}) {
        EXPECT_EQ(faces[0].Pixel(x, 11), clBlack);
        EXPECT_EQ(faces[1].Pixel(x, 8), clBlack);
    }
    for (int x = 4; x < 11; ++x)
        EXPECT_EQ(faces[2].Pixel(x, 9), clBlack);
}

TEST(Faces, SizeZeroGivesEmptyPicturesWithoutFailing) {
    const TPictureList faces = Faces(0);
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_TRUE(faces[0].Empty());
}

} // namespace
