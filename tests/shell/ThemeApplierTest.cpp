// Theme data on the window: the see-through shape and the visual style with its menu.
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/StyleManager.h"
#include "platform/SystemColors.h"
#include "render/SeeThrough.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/window/MainUnit.h"
#include "support/BareSkin.h"
#include "support/WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A picture of the see-through colour, to set a few other pixels on.
TBitmap KeyColoured(int width, int height, TColor key) {
    TBitmap b;
    b.Canvas().Brush.Color = key;
    b.SetSize(width, height);
    return b;
}

// The theme's pieces on a bare window, dressed on screen as the main window is.
struct ThemeApplierSkin : ::testing::Test {
    TRedirectedSettings Settings;
    TTempFolder Files;
    std::unique_ptr<TBareSkin> Skin;
    QStringList Told;

    void Start(const QByteArray& theme) {
        Skin.reset();
        Skin = std::make_unique<TBareSkin>(TSkinSeen::OnScreen);
        Skin->Applier.Notify = [this](const QString& text) { Told << text; };
        Skin->Applier.BuildStyleMenu([](const QString&) {});
        Skin->Start(Files.Write(QStringLiteral("t.ini"), theme));
    }
    QStringList Ticked() const {
        QStringList names;
        for (QAction* item : Skin->W.StyleMI->actions())
            if (item->isChecked())
                names << item->text();
        return names;
    }
};

struct ThemeApplierWindow : ::testing::Test {
    TRedirectedSettings Settings;
    TTempFolder Files;
    std::unique_ptr<TMainForm> Form;
    QStringList Told;

    void SetUp() override {
        SetSleepFunction([](int) {});
    }
    void TearDown() override {
        Form.reset();
        SetSleepFunction({});
    }
    void Start(const QByteArray& theme) {
        Form = std::make_unique<TMainForm>();
        Form->Pieces().Applier.Notify = [this](const QString& text) { Told << text; };
        Form->FormCreate({QStringLiteral("stakkato"), Files.Write(QStringLiteral("t.ini"), theme)});
    }
    QStringList Ticked() const {
        QStringList names;
        for (QAction* item : Form->findChild<QMenu*>(QStringLiteral("StyleMI"))->actions())
            if (item->isChecked())
                names << item->text();
        return names;
    }
};

// Pixels of the see-through colour are the holes; every other pixel stays.
TEST(SeeThroughShape, TheKeyColourIsTheHoles) {
    const TColor key = RGB(10, 20, 30);
    TBitmap b = KeyColoured(6, 3, key);
    b.SetPixel(0, 0, clBlack);
    b.SetPixel(2, 1, clWhite);
    b.SetPixel(3, 1, RGB(10, 20, 31)); // one step away is not the key
    b.SetPixel(5, 2, clBlack);
    const QRegion shape = SeeThroughShape(b, key);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 6; ++x)
            EXPECT_EQ(shape.contains(QPoint(x, y)), b.Pixel(x, y) != key) << x << "," << y;
}

// The solid rectangles (the field and the next box) stay whole even where they show the
// see-through colour; outside them the key colour is still the holes.
TEST(SeeThroughShape, SolidRectanglesStayWholeWhateverTheirColour) {
    const TColor key = RGB(200, 0, 200);
    TBitmap b = KeyColoured(8, 4, key);
    b.SetPixel(7, 3, clWhite);
    const QRect field(1, 1, 3, 2), next(5, 0, 1, 1);
    const QRegion shape = SolidShape(b, key, {field, next});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const QPoint p(x, y);
            const bool solid = field.contains(p) || next.contains(p) || b.Pixel(x, y) != key;
            EXPECT_EQ(shape.contains(p), solid) << x << "," << y;
        }
}

// A theme that makes the window colour see-through: the window's own colour becomes the holes,
// while the table's frame lines (another colour) and the boxes stay solid.
TEST_F(ThemeApplierSkin, SeeThroughColourMakesTheWindowColourTheHoles) {
    const TColor window = RGB(0x99, 0x66, 0x33);
    Start(QByteArray("[Stakkato]\nFigureSize=16\nColor=") + QByteArray::number(window) +
          "\nTransparent=1\nTransparentColor=" + QByteArray::number(window) + "\n");
    const TBitmap& screen = Skin->View.Screen();
    const TAppearance& l = Skin->Look;
    const QRect field(l.FieldLeft, l.FieldTop, l.FieldWidth, l.FieldHeight);
    const QRect next(l.NextLeft, l.NextTop, l.NextWidth, l.NextHeight);
    EXPECT_TRUE(Skin->Window.testAttribute(Qt::WA_TranslucentBackground));
    const QRegion mask = Skin->Window.mask();
    ASSERT_FALSE(mask.isEmpty());
    int holes = 0, solid = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            const QPoint p(x, y);
            if (field.contains(p) || next.contains(p)) {
                EXPECT_TRUE(mask.contains(p));
                continue;
            }
            const bool key = screen.Pixel(x, y) == window;
            EXPECT_EQ(mask.contains(p), !key) << x << "," << y;
            (key ? holes : solid)++;
            if (HasFailure())
                return;
        }
    EXPECT_GT(holes, 0);
    EXPECT_GT(solid, 0);                       // the table's lines
    EXPECT_FALSE(mask.contains(QPoint(1, 1))); // the window colour in a corner
}

// Wayland shapes only a window's input, so the holes must reach the compositor as clear
// pixels of a translucent window: in the buffer the window hands over, every pixel outside the
// solid shape has alpha 0 and every pixel inside (the table's lines, the field and the next
// box) is opaque. Needs a Wayland compositor: tests/e2e/wayland.sh runs it under weston.
TEST_F(ThemeApplierWindow, OnWaylandTheHolesReachTheCompositorClear) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        GTEST_SKIP() << "needs a Wayland compositor (tests/e2e/wayland.sh runs it under weston)";
    const TColor window = RGB(0x99, 0x66, 0x33);
    Start(QByteArray("[Stakkato]\nFigureSize=16\nBorder=0\nColor=") + QByteArray::number(window) +
          "\nTransparent=1\nTransparentColor=" + QByteArray::number(window) + "\n");
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->repaint();
    QCoreApplication::processEvents();
    const QRegion mask = Form->mask();
    QPaintDevice* device = Form->backingStore()->paintDevice();
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage& buffer = *static_cast<QImage*>(device);
    ASSERT_TRUE(buffer.hasAlphaChannel());
    ASSERT_EQ(buffer.size(), Form->size() * Form->devicePixelRatio());
    const TAppearance& l = Form->Pieces().Look;
    ASSERT_TRUE(mask.contains(QRect(l.FieldLeft, l.FieldTop, l.FieldWidth, l.FieldHeight)));
    ASSERT_TRUE(mask.contains(QRect(l.NextLeft, l.NextTop, l.NextWidth, l.NextHeight)));
    int holes = 0;
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x) {
            const QPoint p(x, y);
            const bool solid = mask.contains(p / Form->devicePixelRatio());
            ASSERT_EQ(qAlpha(buffer.pixel(p)), solid ? 255 : 0) << x << "," << y;
            holes += solid ? 0 : 1;
        }
    EXPECT_GT(holes, 0);
}

TEST_F(ThemeApplierSkin, WithoutTransparencyTheWindowIsWhole) {
    Start("[Stakkato]\nFigureSize=16\nTransparent=0\n");
    EXPECT_TRUE(Skin->Window.mask().isEmpty());
    EXPECT_FALSE(Skin->Window.testAttribute(Qt::WA_TranslucentBackground));
}

// A style the program does not have is told to the user, by name, and the menu ticks the style
// that is really in use, not the unknown one nor one that was never applied.
TEST_F(ThemeApplierSkin, UnknownStyleIsToldAndTheMenuTicksTheRealOne) {
    QApplication::setPalette(QPalette(Qt::darkRed)); // no named style in use
    Start("[Stakkato]\nStyleName=NoSuchStyle\n");
    ASSERT_EQ(Told.size(), 1);
    EXPECT_TRUE(Told[0].contains(QStringLiteral("\"NoSuchStyle\""))) << Told[0].toStdString();
    EXPECT_TRUE(Ticked().isEmpty()) << Ticked().join(',').toStdString();
    EXPECT_TRUE(TStyleManager::ActiveStyle().isEmpty());

    Told.clear();
    Start("[Stakkato]\nStyleName=slate\n"); // names match without regard to case
    EXPECT_TRUE(Told.isEmpty());
    EXPECT_EQ(Ticked(), QStringList{QStringLiteral("Slate")});

    // An unknown style after a known one: the known one stays in use and ticked.
    Start("[Stakkato]\nStyleName=Missing\n");
    EXPECT_EQ(Told.size(), 1);
    EXPECT_EQ(Ticked(), QStringList{QStringLiteral("Slate")});
}

// Choosing a style in the menu applies it and moves the tick.
TEST_F(ThemeApplierWindow, StyleMenuAppliesAndTicks) {
    Start("[Stakkato]\nStyleName=Carbon\n");
    EXPECT_EQ(Ticked(), QStringList{QStringLiteral("Carbon")});
    QMenu* styles = Form->findChild<QMenu*>(QStringLiteral("StyleMI"));
    for (QAction* item : styles->actions())
        if (item->text() == QStringLiteral("Emerald"))
            item->trigger();
    EXPECT_EQ(Ticked(), QStringList{QStringLiteral("Emerald")});
    EXPECT_EQ(TStyleManager::ActiveStyle(), QStringLiteral("Emerald"));
    EXPECT_TRUE(Told.isEmpty());
}

} // namespace
