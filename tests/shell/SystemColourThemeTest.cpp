// System colours in a theme (negative values) are the colours of the visual style the theme
// selects, wherever they are used: in what is made once at start-up (the boxes, captions
// painted into the background, button pictures) as in what is drawn later (the window, the
// table) and in the labels, which follow their palette.
#include "platform/StyleManager.h"
#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "shell/skin/SkinnedButton.h"
#include "support/WindowFixture.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <string>

namespace {

class SystemColourTheme : public MainWindowFixture {
protected:
    // The style in force before the theme is read, a light one; the themes select a dark one.
    QColor EarlierText, EarlierFace;

    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("Windows")));
        EarlierText = QApplication::palette().color(QPalette::WindowText);
        EarlierFace = QApplication::palette().color(QPalette::Button);
    }
    void StartTheme(const QByteArray& text) {
        Start({Write(QStringLiteral("t.ini"), "[Stakkato]\nStyleName=Carbon\n" + text)});
        ASSERT_EQ(TStyleManager::ActiveStyle(), QStringLiteral("Carbon"));
        // Without an event loop the widgets hear of the new palette only when told.
        QList<QWidget*> widgets = Form->findChildren<QWidget*>();
        widgets << Form.get();
        for (QWidget* w : widgets) {
            QEvent change(QEvent::ApplicationPaletteChange);
            QApplication::sendEvent(w, &change);
        }
    }
    static std::string Hex(const QColor& colour) { return colour.name().toStdString(); }
    // Pixels of exactly `colour` in a part of a picture.
    static int Count(const QImage& image, const QRect& part, const QColor& colour) {
        int n = 0;
        const QRect r = part.intersected(image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += image.pixelColor(x, y).rgb() == colour.rgb();
        return n;
    }
};

} // namespace

// Why: with "[Field] Color" naming the button face, the field, the next box, the table's
// stripes and the window around them showed two different greys: the boxes took the colour
// of the style in force before the theme's own style was applied.
TEST_F(SystemColourTheme, FieldBoxesTableAndWindowShowOneColour) {
    StartTheme("[Field]\nColor=-16777201\nTransparency=0\n[Table]\nEven=1\nTransparency=0\n");
    const QColor face = ToQColor(clBtnFace);
    ASSERT_NE(face.rgb(), EarlierFace.rgb()) << "the two styles must differ for this test";
    const TAppearance& l = Form->Pieces().Look;
    Form->PaintField();
    Form->PaintNext();
    const QPoint inCell(l.FigureSize / 2, l.FigureSize / 2);
    const QImage& field = Form->Pieces().View.FieldImage().Image();
    const QImage& next = Form->Pieces().View.NextImage().Image();
    const QImage& screen = Form->Pieces().View.Screen().Image();
    EXPECT_EQ(Hex(field.pixelColor(inCell + QPoint(0, l.FigureSize * 18))), Hex(face));
    EXPECT_EQ(Hex(next.pixelColor(inCell)), Hex(face));
    EXPECT_EQ(Hex(screen.pixelColor(2, 2)), Hex(face)); // the window
    // The second row of an even table is a stripe in the field colour.
    const QPoint stripe(l.TableLeft + l.TableWidth / 2, l.TableTop + l.FigureSize * 2);
    EXPECT_EQ(Hex(screen.pixelColor(stripe)), Hex(face));
    // And so the window shows them.
    const QImage shown = Form->grab().toImage();
    EXPECT_EQ(Hex(shown.pixelColor(QPoint(l.FieldLeft, l.FieldTop) + inCell)), Hex(face));
    EXPECT_EQ(Hex(shown.pixelColor(2, 2)), Hex(face));
}

// Why: the default font colour (the window text) painted captions into the background and
// captions onto button pictures in the earlier style's text colour, while plain labels and
// values showed the theme style's: the same key looked black in one place and light in another.
TEST_F(SystemColourTheme, DefaultFontColourIsOneColourInPaintedAndPlainText) {
    // Shadows in green, so that no black in the pictures is anything but an earlier text colour.
    StartTheme("[Pictures]\nGradient=4\nGradientB1=128\nGradientB2=128\nGradientB3=128\n"
               "GradientB4=128\n"
               "[ButtonStart]\nGradient1=1\nGradient2=1\nGradient3=1\nShadowColor=$00008000\n"
               "[TextScore]\nShadow=1\nShadowColor=$00008000\n"
               "[ValueLines]\nShadow=2\n");
    const QColor text = ToQColor(clWindowText);
    ASSERT_NE(text.rgb(), EarlierText.rgb()) << "the two styles must differ for this test";
    ASSERT_TRUE(Form->Pieces().View.HasBackground());
    const TThemeValues& theme = Form->Pieces().Theme;

    // The score caption, painted into the background.
    ASSERT_TRUE(theme.Texts[0].Painted);
    const TControlLook& score = theme.Texts[0].Look;
    const QRect scoreText(score.Left, score.Top, 80, 30);
    const QImage& background = Form->Pieces().View.BackgroundPicture()->Image();
    EXPECT_GT(Count(background, scoreText, text), 10);
    EXPECT_EQ(Count(background, scoreText, EarlierText), 0);

    // The start button's painted caption.
    const TSkinnedButton* start = Form->Pieces().Applier.Skins()[0];
    ASSERT_NE(start, nullptr);
    for (auto state : {TSkinnedButton::Normal, TSkinnedButton::Hot, TSkinnedButton::Pressed}) {
        const QImage& picture = start->Picture(state).Image();
        EXPECT_GT(Count(picture, picture.rect(), text), 10) << state;
        EXPECT_EQ(Count(picture, picture.rect(), EarlierText), 0) << state;
    }

    // A value drawn with effects, and a plain label.
    Form->Game.Lines = 88;
    Form->OutStatistics();
    const TBitmap* lines = Form->Pieces().Stats.ValueBitmap(1);
    ASSERT_NE(lines, nullptr);
    EXPECT_GT(Count(lines->Image(), lines->Image().rect(), text), 10);
    auto* label = Find<TLabel>("LinesTL");
    EXPECT_EQ(Hex(label->palette().color(label->foregroundRole())), Hex(text));
    const QImage shown = label->grab().toImage();
    EXPECT_GT(Count(shown, shown.rect(), text), 10);
}
