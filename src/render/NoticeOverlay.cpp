/*
 * Draws a notice as centred lines of text on a panel across the middle of the field. A first loop
 * chooses a font for each line and adds up the heights, which fix the panel's size and place; a
 * second loop draws with those same fonts. A hidden look, a notice without lines or an empty field
 * draws nothing.
 */
#include "render/NoticeOverlay.h"

#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

QColor ToQColor(TColor c, int alpha = 255) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c), alpha);
}

QFont NoticeFont(const TNoticeLook& look, int pixelSize) {
    QFont font(look.FontName);
    font.setPixelSize(std::max(6, pixelSize));
    font.setBold(look.Bold);
    font.setItalic(look.Italic);
    return font;
}

} // namespace

void DrawNotice(TBitmap& field, const TNotice& notice, const TNoticeLook& look) {
    if (!look.Visible || notice.Lines.isEmpty() || field.Empty())
        return;
    const int width = field.Width();
    const int margin = std::max(4, width / 20);
    // Theme sizes are points at 96 dpi: 4/3 pixel each. A line that does not fit the field's
    // width is drawn smaller rather than cut.
    const int basePixels = std::max(6, look.FontSize * 4 / 3);
    // Fonts and heights are kept by line index, so both loops must visit the same lines in the
    // same order.
    QList<QFont> fonts;
    int height = 0;
    QList<int> heights;
    for (int i = 0; i < notice.Lines.size(); ++i) {
        // Size 14 gives 18 pixels, and 27 for a heading. Shrinking ends at 6 pixels, even if the
        // line is still too wide.
        int pixels = i < notice.Heading ? basePixels * 3 / 2 : basePixels;
        QFont font = NoticeFont(look, pixels);
        while (pixels > 6 &&
               QFontMetrics(font).horizontalAdvance(notice.Lines[i]) > width - 2 * margin) {
            --pixels;
            font = NoticeFont(look, pixels);
        }
        fonts.append(font);
        const int h = QFontMetrics(font).height();
        heights.append(h);
        height += h;
    }
    const int panelHeight = std::min(field.Height(), height + 2 * margin);
    const QRect panel(0, (field.Height() - panelHeight) / 2, width, panelHeight);

    QPainter painter(&field.Image());
    painter.setRenderHint(QPainter::TextAntialiasing);
    // 70 percent becomes 178 of 255; at 0 the panel is left out but the text is still drawn.
    const int alpha = std::clamp(look.PanelOpacity, 0, 100) * 255 / 100;
    if (alpha > 0)
        painter.fillRect(panel, ToQColor(look.PanelColor, alpha));
    painter.setPen(ToQColor(look.FontColor));
    int y = panel.top() + margin;
    for (int i = 0; i < notice.Lines.size(); ++i) {
        painter.setFont(fonts[i]);
        painter.drawText(QRect(margin, y, width - 2 * margin, heights[i]),
                         Qt::AlignCenter | Qt::TextSingleLine, notice.Lines[i]);
        y += heights[i];
    }
}
