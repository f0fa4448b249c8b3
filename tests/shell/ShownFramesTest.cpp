// The window shows its pictures in the screen's format: for every shipped theme the frame it
// paints is, pixel for pixel, the frame its 24-bit pictures make, and playing does not copy
// the background picture again and again.
#include "platform/Widgets.h"
#include "shell/themes/ThemePreview.h"
#include "support/WindowFixture.h"

#include <QDir>
#include <QPainter>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// Lists the default theme first, then the .ini files of each folder. A folder that does not exist
// just adds nothing, so the caller checks for a minimum number to notice a wrong data path.
QStringList ShippedThemes() {
    const QDir data(QStringLiteral(STAKKATO_DATA_DIR));
    QStringList themes{data.filePath(QStringLiteral("stakkato.ini"))};
    for (const char* folder : {"16", "24", "32", "40", "48", "56", "64", "Themes"}) {
        const QDir dir(data.filePath(QString::fromLatin1(folder)));
        for (const QString& name : dir.entryList({QStringLiteral("*.ini")}, QDir::Files))
            themes << dir.filePath(name);
    }
    return themes;
}

// Both frames start from the same format and the same black, so a pixel that neither side paints
// cannot make them differ.
QImage Blank(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

using ShownFrames = MainWindowFixture;

} // namespace

TEST_F(ShownFrames, EveryShippedThemePaintsWhatItsPicturesHold) {
    const QStringList themes = ShippedThemes();
    ASSERT_GE(themes.size(), 10);
    for (const QString& theme : themes) {
        SCOPED_TRACE(theme.toStdString());
        Start({theme});
        TMainPieces& p = Form->Pieces();
        PlayPreviewGame(p.Game);
        p.View.PaintField();
        p.View.PaintNext();
        p.Skin.ShowStatistics();
        const QRect whole = Form->rect();

        // What the window paints, in the screen's format.
        QImage shown = Blank(whole.size());
        {
            // The inner block ends this painter before render() below paints on the same image,
            // which takes one painter at a time.
            QPainter painter(&shown);
            p.Skin.Paint(painter, whole);
        }
        // The background is a child widget that Skin.Paint does not draw, so it is added here at
        // its place in the window, without its own children.
        if (p.View.HasBackground())
            p.W.ImageBG->render(&shown, p.W.ImageBG->pos(), QRegion(),
                                QWidget::DrawWindowBackground);

        // The same frame from the 24-bit pictures, converted by Qt.
        QImage expected = Blank(whole.size());
        {
            QPainter painter(&expected);
            // With a background the picture already holds the field, the next box and the values.
            // Without one they are laid over the surface in this order, and a value that has no
            // bitmap is left out.
            if (p.View.HasBackground()) {
                painter.drawImage(p.W.ImageBG->pos(), p.W.ImageBG->Picture.Image());
            } else {
                painter.drawImage(0, 0, p.View.Screen().Image());
                painter.drawImage(p.Look.FieldLeft, p.Look.FieldTop, p.View.FieldImage().Image());
                painter.drawImage(p.Look.NextLeft, p.Look.NextTop, p.View.NextImage().Image());
                for (int i = 0; i < ValueCount; ++i)
                    if (const TBitmap* value = p.Stats.ValueBitmap(i))
                        painter.drawImage(p.Stats.Place(i), value->Image());
            }
        }
        EXPECT_EQ(shown, expected);
        Form.reset();
    }
}

TEST_F(ShownFrames, PlayingDrawsIntoTheBackgroundPictureWhereItIs) {
    // The path is joined as string literals, so STAKKATO_DATA_DIR has to end with a slash.
    Start({QStringLiteral(STAKKATO_DATA_DIR "Themes/Aurora.ini")});
    TMainPieces& p = Form->Pieces();
    ASSERT_TRUE(p.View.HasBackground());
    p.Game.NewGame();
    p.View.PaintField();
    // QImage shares its pixels and copies them on a write while another QImage still holds them,
    // which moves them to a new address. An unchanged address therefore means no copy was made.
    // constBits() itself never causes one.
    const std::uint8_t* pixels = p.W.ImageBG->Picture.Image().constBits();
    for (int i = 0; i < 5; ++i) {
        // Goes left, right, left and so on, so the figure stays within one column of its start.
        p.Game.ShiftFigure(i % 2 ? 1 : -1);
        p.View.PaintField();
        p.View.PaintNext();
        p.Skin.ShowStatistics();
        Form->repaint();
        EXPECT_EQ(p.W.ImageBG->Picture.Image().constBits(), pixels) << "copied at move " << i;
    }
}
