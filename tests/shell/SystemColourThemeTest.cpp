// System colours in a theme (negative values) are the colours of the visual style the theme
// selects, wherever the window uses them: in the boxes made once at start-up as in what is
// drawn later (the window, the table), and so on screen. Painted and plain text in them is the
// skinned window's (SkinnedWindowTest).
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
    QColor EarlierFace;

    void SetUp() override {
        MainWindowFixture::SetUp();
        ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("Windows")));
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
