// The window's picture on the clipboard (Ctrl+C) at the theme's own pixel size. CTest runs this
// once more with QT_SCALE_FACTOR=2, where a copy taken from the screen would be twice as large
// and a scaled-down one blurred.
#include "platform/Bitmap.h"
#include "render/Appearance.h"
#include "shell/skin/PlayfieldView.h"
#include "support/WindowFixture.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

struct ScaledClipboard : MainWindowFixture {};

TEST_F(ScaledClipboard, TheWindowsPictureKeepsTheThemesOwnPixels) {
    Start({Write(QStringLiteral("t.ini"), "[Stakkato]\nFigureSize=16\n")});
    // A scaled run must really be scaled, or it proves nothing.
    const double scale = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
    ASSERT_EQ(Form->devicePixelRatio(), scale);

    Form->PaintField();
    QGuiApplication::clipboard()->clear();
    Form->FormKey(Qt::Key_C, Qt::ControlModifier);
    const QImage copied = QGuiApplication::clipboard()->image();
    const TAppearance& l = Form->Pieces().Look;
    ASSERT_EQ(copied.size(), QSize(l.ClientWidthS, l.ClientHeightS));
    // The field, grid lines and cell shading included, pixel for pixel: no scaling, no blur.
    const QImage field = Form->Pieces().View.FieldImage().Image();
    for (int y = 0; y < field.height(); ++y)
        for (int x = 0; x < field.width(); ++x)
            ASSERT_EQ(copied.pixel(l.FieldLeft + x, l.FieldTop + y), field.pixel(x, y))
                << x << "," << y;
}

} // namespace
