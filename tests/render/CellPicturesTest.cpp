// Loading the cell pictures from files, drawing the built-in ones in append and replace mode,
// and the order of colours, person pictures and faces in the list.
#include "render/CellPictures.h"
#include "render/Appearance.h"
#include "support/BitmapFixtures.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary directory, deleted with its contents when the fixture is
// destroyed, so a picture written by one test cannot be loaded by another.
class CellPicturesTest : public ::testing::Test {
protected:
    QTemporaryDir Dir;

    // Writes a w x h PNG of one colour and returns its path.
    QString WritePicture(const QString& name, int w, int h, QColor color) {
        // RGB32 has no alpha channel, so these files contain no see-through pixels.
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(color);
        const QString path = Dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    static TAppearance Look(int F, int maxColors = 24, int style = 35) {
        TAppearance a;
        a.FigureSize = F;
        a.MaxColorA = maxColors;
        a.FigureGradient = style;
        return a;
    }

    // 33 figure keys with the given ones set.
    static QStringList FigureKeys(std::initializer_list<std::pair<int, QString>> set) {
        QStringList keys;
        for (int i = 0; i < 33; ++i)
            keys << QString();
        // Keys count from 1 and the list from 0, so number 5 goes into entry 4. Numbers must stay
        // within 1 to 33.
        for (const auto& [number, path] : set)
            keys[number - 1] = path;
        return keys;
    }
};

TEST_F(CellPicturesTest, ReplaceModeRedrawsLoadedPicturesInTheFirstBaseColours) {
    const int F = 10;
    // Keys 1, 2 and 4 load and close up into entries 0 to 2, which makes LastColor 3. Three
    // built-in faces follow, giving six pictures with the bomb last.
    TCellPictures set = LoadPictureA(FigureKeys({{1, WritePicture("a.png", F, F, Qt::gray)},
                                                 {2, WritePicture("b.png", F, F, Qt::gray)},
                                                 {4, WritePicture("c.png", F, F, Qt::gray)}}),
                                     {}, true, true, Look(F));
    ASSERT_EQ(set.LastColor, 3);
    const TBitmap bomb = set.PictureA.back();
    // Style 36 paints the whole cell in the colour.
    DrawFigure(set.PictureA, set.LastColor, 36, F, 24);
    // A colour count above zero makes DrawFigure repaint that many existing entries. Had it
    // appended instead, the list would have grown by 24.
    ASSERT_EQ(set.PictureA.size(), 6u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set.PictureA[static_cast<std::size_t>(i)].Pixel(F / 2, F / 2),
                  ColorOf(BaseColorA[static_cast<std::size_t>(i)]));
    EXPECT_EQ(set.PictureA.back().Image(), bomb.Image());
}

TEST_F(CellPicturesTest, ReplaceModeCyclesThroughTheBaseColoursAndLeavesPersonPicturesAlone) {
    const int F = 8;
    TPictureList pictures;
    for (int i = 0; i < 28; ++i)
        pictures.push_back(SolidBitmap(F, F, RGB(1, 2, 3)));
    // The first 26 entries count as colours but the last argument allows 24, so entry 24 wraps to
    // base colour 0 and entry 25 to base colour 1. Entries 26 and 27 lie past the colour count and
    // keep their fill.
    DrawFigure(pictures, 26, 36, F, 24);
    ASSERT_EQ(pictures.size(), 28u);
    EXPECT_EQ(pictures[23].Pixel(3, 3), ColorOf(BaseColorA[23]));
    EXPECT_EQ(pictures[24].Pixel(3, 3), ColorOf(BaseColorA[0]));
    EXPECT_EQ(pictures[25].Pixel(3, 3), ColorOf(BaseColorA[1]));
    EXPECT_EQ(pictures[26].Pixel(3, 3), RGB(1, 2, 3));
    EXPECT_EQ(pictures[27].Pixel(3, 3), RGB(1, 2, 3));
}

TEST_F(CellPicturesTest, TooManyColoursAreHeldToTheTable) {
    TPictureList pictures;
    // 99 is more than BaseColorA holds, so the count has to be cut to BaseColorCount or the table
    // would be read past its end.
    DrawFigure(pictures, 0, 0, 8, 99);
    EXPECT_EQ(pictures.size(), static_cast<std::size_t>(BaseColorCount));
}

TEST_F(CellPicturesTest, LoadPictureChecksTheSizeForEachKind) {
    // The rows sit on a limit or one step outside it. A cell must match the size passed in, here
    // 20 x 20. Digits may be 3 to 64 wide and 5 to 128 high, buttons 10 to 400 wide and 5 to 200
    // high, whatever that size is. Kind 7 is refused even at 20 x 20.
    const struct {
        int Kind, W, H;
        bool Accepted;
    } cases[] = {
        {pkCell, 20, 20, true},     {pkCell, 21, 20, false},    {pkCell, 20, 19, false},
        {pkDigit, 3, 5, true},      {pkDigit, 64, 128, true},   {pkDigit, 2, 20, false},
        {pkDigit, 65, 20, false},   {pkDigit, 10, 4, false},    {pkDigit, 10, 129, false},
        {pkButton, 10, 5, true},    {pkButton, 400, 200, true}, {pkButton, 9, 50, false},
        {pkButton, 401, 50, false}, {pkButton, 50, 201, false}, {7, 20, 20, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(testing::Message() << tc.Kind << ": " << tc.W << "x" << tc.H);
        const QString path =
            WritePicture(QString("p%1x%2.png").arg(tc.W).arg(tc.H), tc.W, tc.H, QColor(10, 20, 30));
        TBitmap out;
        EXPECT_EQ(LoadPicture(path, out, tc.Kind, 20), tc.Accepted);
        if (tc.Accepted) {
            EXPECT_EQ(out.Width(), tc.W);
            EXPECT_EQ(out.Height(), tc.H);
            // The far corner is read because it shows that the copy reached the last column and
            // row.
            EXPECT_EQ(out.Pixel(tc.W - 1, tc.H - 1), RGB(10, 20, 30));
        }
    }
}

TEST_F(CellPicturesTest, LoadPictureRefusesMissingAndBrokenFiles) {
    QFile broken(Dir.filePath("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The eight signature bytes are those of a real PNG but no valid chunk follows, so a check of
    // the header alone would accept the file.
    broken.write("\x89PNG\r\n\x1a\nnot really");
    broken.close();
    TBitmap out = SolidBitmap(3, 3, clWhite);
    for (const QString& name :
         {Dir.filePath("missing.png"), broken.fileName(), Dir.path(), QString()}) {
        EXPECT_FALSE(LoadPicture(name, out, pkCell, 3)) << name.toStdString();
        // The target starts as a 3 x 3 bitmap; a refused load must not replace it with an empty
        // one.
        EXPECT_EQ(out.Width(), 3);
    }
}

TEST_F(CellPicturesTest, SeeThroughPixelsOfAFileBecomeTheKeyColour) {
    QImage image(8, 8, QImage::Format_ARGB32);
    // The see-through pixels are stored as black, so finding clFuchsia there proves they were
    // replaced and not merely stripped of their alpha.
    image.fill(QColor(0, 0, 0, 0));
    image.setPixelColor(4, 4, QColor(200, 100, 50));
    const QString path = Dir.filePath("face.png");
    ASSERT_TRUE(image.save(path, "PNG"));
    TBitmap out;
    ASSERT_TRUE(LoadPicture(path, out, pkCell, 8));
    EXPECT_TRUE(out.Transparent);
    EXPECT_EQ(out.Pixel(0, 0), clFuchsia);
    EXPECT_EQ(out.Pixel(4, 4), RGB(200, 100, 50));
}

TEST_F(CellPicturesTest, WithoutFilesTheBuiltInColoursAndFacesAreDrawn) {
    // Either flag alone is enough to bring in all three faces: 24 + 3 = 27, 42 + 3 = 45, 45 + 3 =
    // 48. With both flags off the list ends at the colours and LastPerson is 0, not LastColor.
    const struct {
        int MaxColors;
        bool Person, Bombs;
        int LastPerson;
    } cases[] = {
        {24, true, true, 27},
        {42, true, false, 45},
        {45, false, true, 48},
        {24, false, false, 0},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.MaxColors);
        const TCellPictures set = LoadPictureA({}, {}, tc.Person, tc.Bombs, Look(16, tc.MaxColors));
        EXPECT_EQ(set.LastColor, tc.MaxColors);
        EXPECT_EQ(set.LastPerson, tc.LastPerson);
        EXPECT_EQ(set.PictureA.size(),
                  static_cast<std::size_t>(tc.LastPerson ? tc.LastPerson : tc.MaxColors));
        // Look defaults to style 35, whose black outline is one pixel wide, so the centre shows
        // the plain base colour.
        EXPECT_EQ(set.PictureA[0].Pixel(8, 8), ColorOf(BaseColorA[0]));
        if (tc.LastPerson) { // the bomb is the last picture, a transparent face
            EXPECT_TRUE(set.PictureA.back().Transparent);
        }
    }
}

TEST_F(CellPicturesTest, OnlyTheFigureFilesThatLoadBecomeColours) {
    const QString one = WritePicture("one.png", 16, 16, QColor(1, 1, 1));
    const QString five = WritePicture("five.png", 16, 16, QColor(5, 5, 5));
    const QString wide = WritePicture("wide.png", 17, 16, QColor(9, 9, 9));
    const QString low = WritePicture("low.png", 16, 15, QColor(9, 9, 9));
    // File 2 is one column too wide, 3 does not exist and 33 is one row short, so keys 1 and 5
    // remain. They are packed in key order, which puts key 5 at index 1, and the three faces bring
    // LastPerson to 2 + 3 = 5.
    const TCellPictures set = LoadPictureA(
        FigureKeys({{1, one}, {2, wide}, {3, Dir.filePath("none.png")}, {5, five}, {33, low}}), {},
        true, true, Look(16));
    EXPECT_EQ(set.LastColor, 2);
    EXPECT_EQ(set.LastPerson, 5);
    ASSERT_EQ(set.PictureA.size(), 5u);
    EXPECT_EQ(set.PictureA[0].Pixel(0, 0), RGB(1, 1, 1));
    EXPECT_EQ(set.PictureA[1].Pixel(0, 0), RGB(5, 5, 5));
}

TEST_F(CellPicturesTest, PersonFilesComeBeforeTheBuiltInFacesUnlessThreeLoad) {
    const QString a = WritePicture("a.png", 16, 16, QColor(11, 0, 0));
    const QString b = WritePicture("b.png", 16, 16, QColor(22, 0, 0));
    const QString c = WritePicture("c.png", 16, 16, QColor(33, 0, 0));
    const QString bad = WritePicture("bad.png", 15, 16, QColor(44, 0, 0));

    // The 15-pixel-wide file is skipped without ending the load, so b follows a directly. Two
    // person pictures are too few to displace the built-in faces: 24 + 2 + 3 = 29.
    const TCellPictures two = LoadPictureA({}, {a, bad, b}, true, false, Look(16));
    EXPECT_EQ(two.LastColor, 24);
    EXPECT_EQ(two.LastPerson, 24 + 5);
    ASSERT_EQ(two.PictureA.size(), 29u);
    EXPECT_EQ(two.PictureA[24].Pixel(0, 0), RGB(11, 0, 0));
    EXPECT_EQ(two.PictureA[25].Pixel(0, 0), RGB(22, 0, 0));
    EXPECT_EQ(two.PictureA[26].Pixel(0, 0), clFuchsia); // the built-in smiling face

    // Three loaded person files take the place of the built-in faces, even with the bomb flag on:
    // 24 + 3 = 27, and the last picture is c.
    const TCellPictures three = LoadPictureA({}, {a, b, c}, false, true, Look(16));
    EXPECT_EQ(three.LastPerson, 24 + 3);
    ASSERT_EQ(three.PictureA.size(), 27u);
    EXPECT_EQ(three.PictureA[26].Pixel(0, 0), RGB(33, 0, 0));
}

} // namespace
