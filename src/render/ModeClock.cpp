/*
 * Derives a font size from the look and the field's height, cuts a full-width strip to suit it,
 * and paints panel and text there. ClockPanel and DrawClock share both helpers, so equal arguments
 * give the same strip. A negative time empties only DrawClock's result, as ClockPanel is given no
 * time.
 */
#include "render/ModeClock.h"

#include "game/GameMode.h"
#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

QFont ClockFont(const TClockLook& look, QSize field, int floorPixels) {
    QFont font(look.FontName);
    // Points at 96 dpi are 4/3 pixel; never below the smallest text that reads, never taller
    // than a quarter of the field.
    const int pixels = std::max({6, floorPixels, look.FontSize * 4 / 3});
    // The quarter-height cap outranks floorPixels, and 6 outranks the cap: 11 points give 14
    // pixels, cut to 10 on a field 40 high; at 20 high the result is 6, not 5.
    font.setPixelSize(std::max(6, std::min(pixels, field.height() / 4)));
    font.setBold(look.Bold);
    font.setItalic(look.Italic);
    return font;
}

QRect Strip(QSize field, const QFont& font, bool bottom) {
    // Capped at the field's height, so a bottom strip never starts above row 0.
    const int height = std::min(field.height(), QFontMetrics(font).height() + 4);
    return QRect(0, bottom ? field.height() - height : 0, field.width(), height);
}

} // namespace

QRect ClockPanel(QSize field, const TClockLook& look, int floorPixels) {
    if (!look.Visible || field.isEmpty())
        return {};
    return Strip(field, ClockFont(look, field, floorPixels), look.Bottom);
}

QRect DrawClock(TBitmap& field, int ms, const TClockLook& look, int floorPixels) {
    if (ms < 0 || !look.Visible || field.Empty())
        return {};
    const QSize size(field.Width(), field.Height());
    const QFont font = ClockFont(look, size, floorPixels);
    const QRect strip = Strip(size, font, look.Bottom);
    QPainter painter(&field.Image());
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Multiplying first matters in integers: 50 percent gives 12750 / 100 = 127, while 50 / 100
    // would give 0.
    const int alpha = std::clamp(look.PanelOpacity, 0, 100) * 255 / 100;
    if (alpha > 0)
        painter.fillRect(strip, QColor(GetRValue(look.PanelColor), GetGValue(look.PanelColor),
                                       GetBValue(look.PanelColor), alpha));
    painter.setPen(
        QColor(GetRValue(look.FontColor), GetGValue(look.FontColor), GetBValue(look.FontColor)));
    painter.setFont(font);
    painter.drawText(strip, Qt::AlignCenter | Qt::TextSingleLine, ClockText(ms));
    return strip;
}
