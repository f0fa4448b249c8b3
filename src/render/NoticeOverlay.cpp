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

namespace {

// The lines' fonts and heights and the panel they make on a field of `size`.
struct TNoticeLayout {
    QList<QFont> Fonts;
    QList<int> Heights;
    int Margin = 0;
    QRect Panel;
};

TNoticeLayout LayOut(QSize size, const TNotice& notice, const TNoticeLook& look) {
    TNoticeLayout layout;
    const int width = size.width();
    const int margin = std::max(4, width / 20);
    layout.Margin = margin;
    // Theme sizes are points at 96 dpi: 4/3 pixel each. A line that does not fit the field's
    // width is drawn smaller rather than cut.
    const int basePixels = std::max(6, look.FontSize * 4 / 3);
    int height = 0;
    for (int i = 0; i < notice.Lines.size(); ++i) {
        int pixels = i < notice.Heading ? basePixels * 3 / 2 : basePixels;
        QFont font = NoticeFont(look, pixels);
        while (pixels > 6 &&
               QFontMetrics(font).horizontalAdvance(notice.Lines[i]) > width - 2 * margin) {
            --pixels;
            font = NoticeFont(look, pixels);
        }
        layout.Fonts.append(font);
        const int h = QFontMetrics(font).height();
        layout.Heights.append(h);
        height += h;
    }
    const int panelHeight = std::min(size.height(), height + 2 * margin);
    layout.Panel = QRect(0, (size.height() - panelHeight) / 2, width, panelHeight);
    return layout;
}

} // namespace

QRect NoticePanel(QSize field, const TNotice& notice, const TNoticeLook& look) {
    if (!look.Visible || notice.Lines.isEmpty() || field.isEmpty())
        return {};
    return LayOut(field, notice, look).Panel;
}

void DrawNotice(TBitmap& field, const TNotice& notice, const TNoticeLook& look) {
    if (!look.Visible || notice.Lines.isEmpty() || field.Empty())
        return;
    const TNoticeLayout layout = LayOut(QSize(field.Width(), field.Height()), notice, look);
    const int width = field.Width();
    const int margin = layout.Margin;
    const QRect& panel = layout.Panel;
    const QList<QFont>& fonts = layout.Fonts;
    const QList<int>& heights = layout.Heights;

    QPainter painter(&field.Image());
    painter.setRenderHint(QPainter::TextAntialiasing);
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
