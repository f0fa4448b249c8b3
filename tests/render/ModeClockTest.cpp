// The timed modes' clock over the field: drawn in its strip at the top or the bottom, and not
// at all without a clock or when the theme hides it.
#include "render/ModeClock.h"
#include "platform/Bitmap.h"

#include <gtest/gtest.h>

namespace {

// The field's colour before anything is drawn (as the bitmap holds it).
QRgb Plain = 0;

// How many pixels of rows top..bottom - 1 differ from the plain field colour.
int Changed(const TBitmap& field, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < field.Width(); ++x)
            n += field.Image().pixel(x, y) != Plain;
    return n;
}

TBitmap Field() {
    TBitmap field;
    field.SetSize(200, 400);
    field.Image().fill(qRgb(0, 0, 128));
    Plain = field.Image().pixel(0, 0);
    return field;
}

TEST(ModeClock, DrawsInItsStripOnly) {
    TBitmap field = Field();
    TClockLook look;
    const QRect strip = DrawClock(field, 83450, look);
    ASSERT_FALSE(strip.isEmpty());
    EXPECT_EQ(strip.top(), 0);
    EXPECT_EQ(strip, ClockPanel(QSize(200, 400), look));
    EXPECT_GT(Changed(field, 0, strip.bottom() + 1), strip.width()); // panel and text
    EXPECT_EQ(Changed(field, strip.bottom() + 1, 400), 0);

    look.Bottom = true;
    TBitmap low = Field();
    const QRect bottom = DrawClock(low, 0, look);
    EXPECT_EQ(bottom.bottom(), 399);
    EXPECT_EQ(Changed(low, 0, bottom.top()), 0);
}

TEST(ModeClock, NothingWithoutAClockOrWhenHidden) {
    TBitmap field = Field();
    TClockLook look;
    EXPECT_TRUE(DrawClock(field, -1, look).isEmpty());
    look.Visible = false;
    EXPECT_TRUE(DrawClock(field, 1000, look).isEmpty());
    EXPECT_EQ(Changed(field, 0, 400), 0);
    // A panel left out draws the text alone.
    look.Visible = true;
    look.PanelOpacity = 0;
    DrawClock(field, 1000, look);
    const int text = Changed(field, 0, 400);
    EXPECT_GT(text, 0);
    EXPECT_LT(text, ClockPanel(QSize(200, 400), look).width() *
                        ClockPanel(QSize(200, 400), look).height());
}

} // namespace
