// The clock of the timed modes in every shipped theme: the default look fits each field: its
// longest text is drawn whole (no pixel of it on the field's edge), in a strip of at most a
// quarter of the field, and stands out from the strip.
#include "shipped/ShippedData.h"

#include "game/GameMode.h"
#include "platform/Bitmap.h"
#include "platform/IniFile.h"
#include "render/ModeClock.h"
#include "theme/ThemeReader.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

TEST(ShippedClock, TheLongestClockFitsEveryField) {
    constexpr int Longest = 59 * 60000 + 59990; // "59:59.99"
    for (const QString& name : ShippedThemeNames()) {
        TThemeValues theme;
        ReadTheme(TMemIniFile(ShippedData(name)), theme, ShippedThemeContext(ShippedData(name)));
        const TClockLook& look = theme.Clock;
        SCOPED_TRACE(name.toStdString());
        ASSERT_TRUE(look.Visible);
        const QColor panel(GetRValue(look.PanelColor), GetGValue(look.PanelColor),
                           GetBValue(look.PanelColor));
        TBitmap field(theme.Look.FieldWidth, theme.Look.FieldHeight);
        field.Image().fill(panel);
        const QRgb plain = field.Image().pixel(0, 0);
        const QRect strip = DrawClock(field, Longest, look);
        ASSERT_FALSE(strip.isEmpty());
        EXPECT_LE(strip.height(), field.Height() / 4 + 4);
        int text = 0, onEdge = 0;
        for (int y = strip.top(); y <= strip.bottom(); ++y)
            for (int x = 0; x < field.Width(); ++x) {
                const QRgb p = field.Image().pixel(x, y);
                // Text: far from the strip's colour (anti-aliased edges aside).
                const bool isText = qAbs(qRed(p) - qRed(plain)) + qAbs(qGreen(p) - qGreen(plain)) +
                                        qAbs(qBlue(p) - qBlue(plain)) >
                                    150;
                text += isText;
                onEdge += isText && (x == 0 || x == field.Width() - 1);
            }
        EXPECT_GT(text, 40) << "the clock must be drawn";
        EXPECT_EQ(onEdge, 0) << "the clock must not run over the field's edge";
    }
}

} // namespace
