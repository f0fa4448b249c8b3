// The theme as the window shows it: buttons and labels placed and dressed, the background
// picture with the captions painted into it, skinned buttons that keep working, and values
// drawn with digit pictures.
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "shell/skin/SkinnedButton.h"
#include "shell/window/MainUnit.h"
#include "support/WindowFixture.h"

#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct ThemeWiringTest : MainWindowFixture {
    // A picture file of one colour in the theme's folder; returns its bare name.
    QByteArray Png(const QString& name, QSize size, QColor color) const {
        QImage image(size, QImage::Format_RGB32);
        image.fill(color);
        EXPECT_TRUE(image.save(Files.FilePath(name)));
        return name.toUtf8();
    }
    void StartTheme(const QByteArray& text) { Start({Write(QStringLiteral("t.ini"), text)}); }

    // Ten digit pictures, 20 high: the digit 1 is 10 wide, the others 14.
    static QColor DigitColor(int d) { return QColor(20 * d, 200, 255 - 20 * d); }
    QByteArray DigitKeys() const {
        QByteArray keys;
        for (int d = 0; d < 10; ++d)
            keys +=
                "Figure" + QByteArray::number(d) + "=" +
                Png(QStringLiteral("d%1.png").arg(d), QSize(d == 1 ? 10 : 14, 20), DigitColor(d)) +
                "\n";
        return keys;
    }
    // A generated background: red, green, blue and yellow corners.
    static QByteArray GradientBackground() {
        return "[Pictures]\nGradient=4\nGradientR1=255\nGradientG2=255\nGradientB3=255\n"
               "GradientR4=255\nGradientG4=255\n";
    }

    static QColor Pixel(const TBitmap& bitmap, int x, int y) {
        return bitmap.Image().pixelColor(x, y);
    }
    bool Shown(const char* name) const { return !Find<QWidget>(name)->isHidden(); }
};

bool Near(QColor a, QColor b, int tolerance = 8) {
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

// Without keys every control stands where the default layout puts it, with its name as caption.
TEST_F(ThemeWiringTest, AnEmptyThemeGivesTheDefaultLayout) {
    StartTheme("");
    struct TCase {
        const char* Name;
        QRect Geometry;
        bool Visible;
    };
    const TCase cases[] = {
        {"StartSB", QRect(709, 376, 164, 32), true}, {"UpSB", QRect(751, 448, 80, 32), true},
        {"RightSB", QRect(793, 484, 80, 32), true},  {"SpaceSB", QRect(709, 556, 164, 32), true},
        {"MenuSB", QRect(116, 556, 80, 32), false},  {"CloseSB", QRect(793, 592, 80, 32), false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(Find<TSpeedButton>(c.Name)->geometry(), c.Geometry) << c.Name;
        EXPECT_EQ(Shown(c.Name), c.Visible) << c.Name;
    }
    EXPECT_EQ(Find<TSpeedButton>("MinimizeSB")->text(), QStringLiteral("Minimize"));
    EXPECT_FALSE(Shown("HighScoreTL"));
    EXPECT_FALSE(Shown("NameTL"));
    EXPECT_FALSE(Shown("HighScoreVL"));
    EXPECT_TRUE(Shown("ScoreVL"));
    EXPECT_EQ(Form->Pieces().Editor.Control(), Find<QWidget>("StartSB"));
    EXPECT_TRUE(Form->findChildren<TSkinnedButton*>().isEmpty());
    EXPECT_FALSE(Form->Pieces().View.HasBackground());
}

TEST_F(ThemeWiringTest, ButtonsAndLabelsTakeTheirKeys) {
    StartTheme("[Stakkato]\nColor=$00112233\n"
               "[ButtonPause]\nWidth=10\nHeight=40\nLeft=5000\nTop=7\nFontName=Serif\n"
               "Size=100\nBold=1\nColor=255\nCaption=Hold\n"
               "[ButtonClose]\nVisible=1\n"
               "[TextLines]\nLeft=-5\nTop=20\nSize=80\nItalic=1\nColor=65280\n"
               "[TextLevel]\nVisible=0\n"
               "[ValueHighScore]\nVisible=1\nLeft=100\nTop=200\nFormat=5\nSize=4\n");
    auto* pause = Find<TSpeedButton>("PauseSB");
    EXPECT_EQ(pause->geometry(), QRect(948 - 32, 7, 32, 40));
    EXPECT_EQ(pause->text(), QStringLiteral("Hold"));
    EXPECT_EQ(pause->font().family(), QStringLiteral("Serif"));
    EXPECT_EQ(pause->font().pointSize(), 32);
    EXPECT_TRUE(pause->font().bold());
    EXPECT_FALSE(pause->font().italic());
    EXPECT_EQ(pause->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
    EXPECT_TRUE(Shown("CloseSB"));

    auto* lines = Find<TLabel>("LinesTL");
    EXPECT_EQ(lines->pos(), QPoint(0, 20));
    EXPECT_EQ(lines->font().pointSize(), 64);
    EXPECT_TRUE(lines->font().italic());
    EXPECT_EQ(lines->palette().color(QPalette::WindowText), QColor(0, 255, 0));
    EXPECT_GE(lines->width(), lines->fontMetrics().horizontalAdvance(QStringLiteral("Lines")));
    EXPECT_FALSE(Shown("LevelTL"));

    auto* high = Find<TLabel>("HighScoreVL");
    EXPECT_TRUE(Shown("HighScoreVL"));
    EXPECT_EQ(high->pos(), QPoint(100, 200));
    EXPECT_EQ(high->font().pointSize(), 8);
    EXPECT_EQ(high->text(), QStringLiteral("00500")); // the value's own number format
    EXPECT_EQ(Find<TLabel>("ScoreVL")->text(), QStringLiteral("0"));

    EXPECT_EQ(Form->Pieces().Look.WindowColor, TColor(0x00112233));
}

// Layout editing starts on the start button, or on the score when the theme hides it.
TEST_F(ThemeWiringTest, TheFirstControlSkipsAHiddenStartButton) {
    StartTheme("[ButtonStart]\nVisible=0\n");
    EXPECT_EQ(Form->Pieces().Editor.Control(), Find<QWidget>("ScoreTL"));
    StartTheme("[ButtonStart]\nVisible=0\n[TextScore]\nVisible=0\n");
    EXPECT_EQ(Form->Pieces().Editor.Control(), Find<QWidget>("ScoreVL"));
    StartTheme("[ButtonStart]\nVisible=0\n[TextScore]\nVisible=0\n[ValueScore]\nVisible=0\n");
    EXPECT_EQ(Form->Pieces().Editor.Control(), Find<QWidget>("StartSB"));
}

TEST_F(ThemeWiringTest, AGeneratedBackgroundCarriesTheWindowAndTheBoxes) {
    StartTheme(GradientBackground() + "[TextScore]\nShadow=1\n[TextLines]\nCaption=Rows\n");
    ASSERT_TRUE(Form->Pieces().View.HasBackground());
    EXPECT_TRUE(Shown("ImageBG"));
    const TBitmap& background = *Form->Pieces().View.BackgroundPicture();
    const TAppearance& l = Form->Pieces().Look;
    ASSERT_EQ(background.Width(), l.ClientWidthS);
    const int right = l.ClientWidthS - 1, bottom = l.ClientHeightS - 1;
    EXPECT_TRUE(Near(Pixel(background, 0, 0), Qt::red)) << Pixel(background, 0, 0).name().data();
    EXPECT_TRUE(Near(Pixel(background, right, 0), Qt::green));
    EXPECT_TRUE(Near(Pixel(background, 0, bottom), Qt::blue));
    EXPECT_TRUE(Near(Pixel(background, right, bottom), Qt::yellow));

    // The caption with a shadow is part of the picture now; the plain one stays a label.
    EXPECT_FALSE(Shown("ScoreTL"));
    EXPECT_TRUE(Form->Pieces().Theme.Texts[0].Painted);
    EXPECT_TRUE(Shown("LinesTL"));
    EXPECT_EQ(Find<TLabel>("LinesTL")->text(), QStringLiteral("Rows"));

    // The see-through field shows the background where nothing lies.
    Form->PaintField();
    const QPoint inField(l.FieldLeft + l.FigureSize / 2, l.FieldTop + l.FigureSize / 2);
    EXPECT_EQ(Pixel(Form->Pieces().View.FieldImage(), inField.x() - l.FieldLeft,
                    inField.y() - l.FieldTop),
              Pixel(background, inField.x(), inField.y()));
    EXPECT_EQ(Find<TImage>("ImageBG")->Picture.Image().pixelColor(inField),
              Pixel(background, inField.x(), inField.y()));
}

// With a background picture the see-through colour is looked for in the picture.
TEST_F(ThemeWiringTest, TheSeeThroughColourMakesHolesInTheBackgroundPicture) {
    QImage picture(948, 711, QImage::Format_RGB32);
    picture.fill(Qt::green);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixelColor(x, y, Qt::magenta);
    ASSERT_TRUE(picture.save(Files.FilePath(QStringLiteral("bg.png"))));
    StartTheme("[Stakkato]\nTransparent=1\nTransparentColor=$00FF00FF\n"
               "[Pictures]\nBackground=bg.png\n");
    ASSERT_TRUE(Form->Pieces().View.HasBackground());
    const QRegion shape = Form->mask();
    EXPECT_FALSE(shape.contains(QPoint(20, 15)));
    EXPECT_FALSE(shape.contains(QPoint(39, 29)));
    EXPECT_TRUE(shape.contains(QPoint(40, 15)));
    EXPECT_TRUE(shape.contains(QPoint(500, 5)));
}

TEST_F(ThemeWiringTest, WithoutABackgroundEffectsLeaveLabelsPlain) {
    StartTheme("[TextScore]\nShadow=1\n[ValueScore]\nShadow=2\nContour=1\n");
    EXPECT_FALSE(Form->Pieces().View.HasBackground());
    EXPECT_TRUE(Shown("ScoreTL"));
    EXPECT_FALSE(Form->Pieces().Theme.Texts[0].Painted);
    EXPECT_TRUE(Shown("ScoreVL"));
    EXPECT_EQ(Form->Pieces().Stats.Skin(0).ShadowExtent, 0);
    EXPECT_EQ(Form->Pieces().Stats.ValueBitmap(0), nullptr);
}

TEST_F(ThemeWiringTest, ThreePicturesReplaceAButtonAndForwardItsMouse) {
    StartTheme("[ButtonStart]\nFigure1=" + Png(QStringLiteral("n.png"), {60, 30}, Qt::red) +
               "\nFigure2=" + Png(QStringLiteral("h.png"), {60, 30}, Qt::green) +
               "\nFigure3=" + Png(QStringLiteral("p.png"), {60, 30}, Qt::blue) + "\n");
    auto* start = Find<TSpeedButton>("StartSB");
    auto* image = Find<TSkinnedButton>("StartSBImage");
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(start->isHidden());
    EXPECT_TRUE(image->isVisible());
    EXPECT_EQ(image->geometry(), QRect(709, 376, 60, 30));
    EXPECT_EQ(start->geometry(), image->geometry()); // the button takes the picture's size
    EXPECT_EQ(Form->findChildren<TSkinnedButton*>().size(), 1);

    auto shows = [&](QColor color) { return image->grab().toImage().pixelColor(30, 15) == color; };
    EXPECT_TRUE(shows(Qt::red));

    QSignalSpy downs(start, &TSpeedButton::MouseDown), ups(start, &TSpeedButton::MouseUp),
        clicks(start, &QToolButton::clicked);
    QEnterEvent enter(QPointF(5, 5), QPointF(714, 381), QPointF(714, 381));
    QCoreApplication::sendEvent(image, &enter);
    EXPECT_EQ(image->State(), TSkinnedButton::Hot);
    EXPECT_TRUE(shows(Qt::green));

    // A right click does nothing at all.
    QTest::mouseClick(image, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(image->State(), TSkinnedButton::Hot);
    EXPECT_EQ(downs.count() + ups.count() + clicks.count(), 0);
    EXPECT_FALSE(Form->findChild<QMenu*>(QStringLiteral("StakkaPM"))->isVisible());

    // A left press shows the pressed picture until the release; the button's own handlers see
    // both, and its click starts a new game.
    Form->Game.Score = 123;
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(image->State(), TSkinnedButton::Pressed);
    EXPECT_TRUE(image->ImageDown());
    EXPECT_TRUE(shows(Qt::blue));
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs[0][0].value<Qt::MouseButton>(), Qt::LeftButton);
    EXPECT_EQ(downs[0][1].toPoint(), QPoint(10, 10));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(image->State(), TSkinnedButton::Hot);
    EXPECT_FALSE(image->ImageDown());
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 1);
    EXPECT_EQ(Form->Game.Score, 0);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(image, &leave);
    EXPECT_EQ(image->State(), TSkinnedButton::Normal);
    EXPECT_TRUE(shows(Qt::red));

    // While the button is dragged (layout editing moves it), its picture follows it.
    QTest::mousePress(image, Qt::LeftButton, {}, QPoint(10, 10));
    start->move(20, 30);
    QMouseEvent drag(QEvent::MouseMove, QPointF(12, 12), image->mapToGlobal(QPointF(12, 12)),
                     Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(image, &drag);
    EXPECT_EQ(image->pos(), QPoint(20, 30));
    QTest::mouseRelease(image, Qt::LeftButton, {}, QPoint(12, 12));
}

// Painted states need the generator, a gradient in every state, or a background to copy.
TEST_F(ThemeWiringTest, PaintedStatesSkinAButtonOnlyWithThreePictures) {
    const QByteArray two = "Figure1=" + Png(QStringLiteral("a.png"), {40, 20}, Qt::red) +
                           "\nFigure2=" + Png(QStringLiteral("b.png"), {40, 20}, Qt::red) + "\n";
    StartTheme("[ButtonStart]\nGradient1=1\nGradient2=1\nGradient3=1\n"
               "[ButtonPause]\nGradient1=1\nGradient2=1\n"
               "[ButtonUp]\nTransparent=1\n"
               "[ButtonDown]\nGenerator=1\n" +
               two + // five pictures
               "[ButtonSpace]\n" + two);
    auto* image = Find<TSkinnedButton>("StartSBImage");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->size(), QSize(164, 32));
    const TBitmap& normal = image->Picture(TSkinnedButton::Normal);
    EXPECT_EQ(Pixel(normal, 0, 0), QColor(128, 128, 128)); // the frame in the table's grid colour
    EXPECT_GT(Pixel(normal, 3, 16).red(), 150);
    EXPECT_EQ(Pixel(normal, 3, 16).green(), 0);
    EXPECT_NE(normal.Image(), image->Picture(TSkinnedButton::Pressed).Image());
    for (const char* name : {"PauseSBImage", "UpSBImage", "DownSBImage", "SpaceSBImage"})
        EXPECT_EQ(Form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_TRUE(Shown("PauseSB"));
    EXPECT_TRUE(Shown("DownSB"));
}

// A transparent button copies the background picture under it into its states.
TEST_F(ThemeWiringTest, ATransparentButtonShowsTheBackgroundUnderIt) {
    StartTheme(GradientBackground() +
               "[ButtonUp]\nTransparent=1\nRectangle=0\nBrightness1R=0\nBrightness1G=0\n"
               "Brightness1B=0\nShadow=0\nCaption= \n");
    auto* image = Find<TSkinnedButton>("UpSBImage");
    ASSERT_NE(image, nullptr);
    const TBitmap& background = *Form->Pieces().View.BackgroundPicture();
    EXPECT_EQ(Pixel(image->Picture(TSkinnedButton::Normal), 1, 1),
              Pixel(background, image->x() + 1, image->y() + 1));
}

TEST_F(ThemeWiringTest, DigitPicturesDrawTheValueOnThePlainWindow) {
    StartTheme("[ValueScore]\n" + DigitKeys());
    EXPECT_FALSE(Shown("ScoreVL"));
    TStatisticsView& stats = Form->Pieces().Stats;
    ASSERT_TRUE(stats.Skin(0).DigitPictures);
    Form->Game.Score = 110;
    Form->OutStatistics();
    const TBitmap* value = stats.ValueBitmap(0);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->Width(), 34);
    EXPECT_EQ(value->Height(), 20);
    EXPECT_EQ(Pixel(*value, 5, 5), DigitColor(1));
    EXPECT_EQ(Pixel(*value, 15, 5), DigitColor(1));
    EXPECT_EQ(Pixel(*value, 25, 5), DigitColor(0));
    // The paint handler puts it on the window.
    const QPoint place = stats.Place(0);
    const QImage window = Form->grab().toImage();
    EXPECT_EQ(window.pixelColor(place + QPoint(25, 5)), DigitColor(0));
    EXPECT_EQ(window.pixelColor(place + QPoint(5, 5)), DigitColor(1));

    // The same text again repaints nothing; a shorter one keeps the width and covers the rest.
    Form->OutStatistics();
    EXPECT_EQ(stats.ValueBitmap(0), value);
    Form->Game.Score = 9;
    Form->OutStatistics();
    value = stats.ValueBitmap(0);
    EXPECT_EQ(value->Width(), 34);
    EXPECT_EQ(Pixel(*value, 5, 5), DigitColor(9));
    EXPECT_EQ(Pixel(*value, 20, 5), ToQColor(Form->Pieces().Look.WindowColor));
}

TEST_F(ThemeWiringTest, OnABackgroundValuesGoIntoThePicture) {
    StartTheme(GradientBackground() + "[ValueScore]\n" + DigitKeys() +
               "[ValueLines]\nShadow=2\nContour=1\n[ValueLevel]\nFigure0=d0.png\n");
    TStatisticsView& stats = Form->Pieces().Stats;
    EXPECT_FALSE(Shown("ScoreVL"));
    EXPECT_FALSE(Shown("LinesVL"));
    EXPECT_EQ(stats.Skin(1).ShadowExtent, 3);
    EXPECT_TRUE(Shown("LevelVL")); // one digit picture is not a set
    EXPECT_FALSE(stats.Skin(2).Hidden());

    Form->Game.Score = 10;
    Form->OutStatistics();
    const QImage& picture = Find<TImage>("ImageBG")->Picture.Image();
    const QPoint place = stats.Place(0);
    EXPECT_EQ(picture.pixelColor(place + QPoint(5, 5)), DigitColor(1));
    EXPECT_EQ(picture.pixelColor(place + QPoint(15, 5)), DigitColor(0));
    // The lines value is drawn as text over the background copied behind it.
    const TBitmap* lines = stats.ValueBitmap(1);
    ASSERT_NE(lines, nullptr);
    const QPoint at = stats.Place(1);
    const TBitmap& background = *Form->Pieces().View.BackgroundPicture();
    EXPECT_EQ(Pixel(*lines, lines->Width() - 1, 0),
              Pixel(background, at.x() + lines->Width() - 1, at.y()));
}
