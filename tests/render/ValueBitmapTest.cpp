// Values drawn with digit pictures or a shadow: the bitmap's size, what covers old digits,
// and when nothing is repainted.
#include "render/ValueBitmap.h"
#include "EffectTestUtil.h"
#include "platform/Canvas.h"
#include "render/Appearance.h"

#include <gtest/gtest.h>

namespace {

const TColor Green = RGB(0, 160, 0);

// The index is the digit, and the red channel is 20 times the digit, so one pixel tells which
// picture was drawn: 180 is a 9. The narrower 1 shows that each picture's own width is used.
std::vector<TBitmap> Digits() {
    std::vector<TBitmap> digits;
    for (int d = 0; d < 10; ++d)
        digits.push_back(Filled(d == 1 ? 10 : 14, 20, RGB(d * 20, 0, 200)));
    return digits;
}

} // namespace

// 1 is 10 wide, the others 14: "110" needs 34; a following "9" keeps 34, and the background
// covers what the old digits left.
TEST(ValueBitmap, DigitPicturesSideBySideNeverShrinking) {
    const auto digits = Digits();
    TValueStyle style;
    style.Digits = &digits;
    const TBitmap background = Filled(200, 100, Green);
    TValueState state;

    ASSERT_TRUE(RepaintValue(state, "110", style, &background, QPoint(50, 40), clBlack));
    ASSERT_TRUE(state.ValueBitmap);
    EXPECT_EQ(state.ValueBitmap->Width(), 34);
    EXPECT_EQ(state.ValueBitmap->Height(), 20);
    // Columns 9 and 10 are the last of the first 1 and the first of the second, so the pictures
    // touch without a gap; the 0 begins at 10 + 10 = 20.
    EXPECT_EQ(state.ValueBitmap->Pixel(9, 5), RGB(20, 0, 200));
    EXPECT_EQ(state.ValueBitmap->Pixel(10, 5), RGB(20, 0, 200));
    EXPECT_EQ(state.ValueBitmap->Pixel(20, 5), RGB(0, 0, 200));

    // The same state goes in again, and its earlier bitmap sets the least width. The 9 fills
    // columns 0 to 13, the background 14 to 33.
    ASSERT_TRUE(RepaintValue(state, "9", style, &background, QPoint(50, 40), clBlack));
    EXPECT_EQ(state.ValueBitmap->Width(), 34);
    EXPECT_EQ(state.ValueBitmap->Pixel(13, 19), RGB(180, 0, 200));
    EXPECT_EQ(state.ValueBitmap->Pixel(14, 0), Green);
    EXPECT_EQ(state.ValueBitmap->Pixel(33, 19), Green);

    const TBitmap* before = state.ValueBitmap.get();
    EXPECT_FALSE(RepaintValue(state, "9", style, &background, QPoint(50, 40), clBlack));
    EXPECT_EQ(state.ValueBitmap.get(), before) << "the same text is not repainted";

    // Without a background the uncovered part is the brush colour; a minus takes no room.
    TValueState plain;
    ASSERT_TRUE(RepaintValue(plain, "-1", style, nullptr, QPoint(), RGB(1, 2, 3)));
    EXPECT_EQ(plain.ValueBitmap->Width(), 10);
}

TEST(ValueBitmap, PlainLabelsAreNotPainted) {
    const auto digits = Digits();
    // Pictures for 0 to 8 only. Both digits of "12" are among them, yet the incomplete set is
    // refused as a whole and the state stays empty.
    std::vector<TBitmap> nine(digits.begin(), digits.begin() + 9);
    TValueStyle style;
    style.Digits = &nine;
    TValueState state;
    EXPECT_FALSE(RepaintValue(state, "12", style, nullptr, QPoint(), clBlack));
    EXPECT_FALSE(state.ValueBitmap);
    EXPECT_TRUE(state.LastText.isEmpty());
}

TEST(ValueBitmap, AShadowedValueHasRoomForItsShadow) {
    TValueStyle style;
    style.ShadowExtent = 3;
    style.Shadow = 2;
    style.ShadowColor = RGB(255, 0, 0);
    style.Contour = true;
    style.ContourColor = RGB(0, 0, 255);
    style.FontColor = RGB(255, 255, 255);
    style.Font.setPointSize(16);
    TValueState state;
    ASSERT_TRUE(RepaintValue(state, "8", style, nullptr, QPoint(), RGB(1, 2, 3)));
    // Text size depends on the installed font, so it is measured with the same font instead of
    // being written as a number.
    TBitmap measure(1, 1);
    measure.Canvas().Font.Font = style.Font;
    const TBitmap& b = *state.ValueBitmap;
    EXPECT_EQ(b.Width(), 3 + measure.Canvas().TextWidth("8"));
    EXPECT_EQ(b.Height(), 3 + measure.Canvas().TextHeight("8"));
    // Smoothed glyph edges can mix colours and match none of these four, so the counts need not
    // add up to the whole area; each only has to be above zero.
    int shadow = 0, contour = 0, text = 0, empty = 0;
    for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) {
            const TColor c = b.Pixel(x, y);
            shadow += c == RGB(255, 0, 0);
            contour += c == RGB(0, 0, 255);
            text += c == RGB(255, 255, 255);
            empty += c == RGB(1, 2, 3);
        }
    EXPECT_GT(shadow, 0);
    EXPECT_GT(contour, 0);
    EXPECT_GT(text, 0);
    EXPECT_GT(empty, 0);
}

TEST(ValueBitmap, TheEmptyBackgroundFollowsTheTable) {
    TAppearance a;
    const TColor window = RGB(9, 9, 9);
    a.FieldColor = RGB(7, 7, 7);
    EXPECT_EQ(ValueBrushColor(a, window), window) << "a see-through table";
    a.TableEven = true;
    EXPECT_EQ(ValueBrushColor(a, window), a.FieldColor) << "a striped table";
    // The stripes are still on from the step before, which shows that a hidden table wins over
    // them. The field colour needs a visible table that is striped or not see-through.
    a.TableVisible = 0;
    EXPECT_EQ(ValueBrushColor(a, window), window) << "no table";
    a.TableVisible = 1;
    a.TableEven = false;
    a.TableTransparency = false;
    EXPECT_EQ(ValueBrushColor(a, window), a.FieldColor);
}
