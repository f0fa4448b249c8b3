#include "render/NoticeOverlay.h"

#include "platform/Bitmap.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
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

// `text` broken into rows no wider than `width`: at word boundaries, inside a word only when
// the word alone is wider.
QStringList WrapLine(const QString& text, const QFont& font, int width) {
    // The same measure as the sizes are chosen by: a line that fits stays whole.
    if (QFontMetrics(font).horizontalAdvance(text) <= width)
        return {text};
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList rows;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        const QString row = text.mid(line.textStart(), line.textLength()).trimmed();
        if (!row.isEmpty())
            rows << row;
    }
    layout.endLayout();
    if (rows.isEmpty())
        rows << QString(); // an empty line keeps its room
    return rows;
}

// The widest of `parts` in the notice font of `pixels`.
int Widest(const QStringList& parts, const TNoticeLook& look, int pixels) {
    const QFontMetrics metrics(NoticeFont(look, pixels));
    int w = 0;
    for (const QString& part : parts)
        w = std::max(w, metrics.horizontalAdvance(part));
    return w;
}

// `pixels`, or smaller down to `floor`, until the widest of `parts` fits `width`.
int FittingSize(const QStringList& parts, const TNoticeLook& look, int pixels, int floor,
                int width) {
    while (pixels > floor && Widest(parts, look, pixels) > width)
        --pixels;
    return pixels;
}

// The size of a line. A title keeps to one row as long as it can be no smaller than the
// text under it; any line is wrapped at its words, and a word is drawn smaller (down to the
// floor) only when it alone is wider than the field, then broken at the floor.
int LineSize(const QString& text, bool title, const TNoticeLook& look, int pixels, int bodyPixels,
             int floor, int width) {
    if (title)
        pixels = FittingSize({text}, look, pixels, std::min(pixels, bodyPixels), width);
    return FittingSize(text.split(QLatin1Char(' '), Qt::SkipEmptyParts), look, pixels, floor,
                       width);
}

} // namespace

TNoticeLayout LayoutNotice(QSize field, const TNotice& notice, const TNoticeLook& look,
                           int floorPixels) {
    TNoticeLayout result;
    if (!look.Visible || notice.Lines.isEmpty() || field.isEmpty())
        return result;
    const int width = field.width();
    const int floor = std::max(6, floorPixels);
    const int textWidth = std::max(1, width - 2 * std::max(4, width / 20));
    // Theme sizes are points at 96 dpi: 4/3 pixel each; the title is half as large again.
    const int basePixels = std::max(floor, look.FontSize * 4 / 3);
    QList<int> pixels;
    for (int i = 0; i < notice.Lines.size(); ++i)
        pixels << LineSize(notice.Lines[i], i < notice.Heading, look,
                           i < notice.Heading ? basePixels * 3 / 2 : basePixels, basePixels, floor,
                           textWidth);

    int margin = 0;
    for (;;) {
        result.Rows.clear();
        int height = 0;
        for (int i = 0; i < notice.Lines.size(); ++i) {
            const QFont font = NoticeFont(look, pixels[i]);
            const int rowHeight = QFontMetrics(font).height();
            for (const QString& row : WrapLine(notice.Lines[i], font, textWidth)) {
                result.Rows.append({row, font, QRect(0, height, textWidth, rowHeight)});
                height += rowHeight;
            }
        }
        margin = std::clamp((field.height() - height) / 2, 0, std::max(4, width / 20));
        if (height + 2 * margin <= field.height())
            break;
        // Too tall for the field: every line a pixel smaller, but none below the floor.
        bool smaller = false;
        for (int& p : pixels)
            if (p > floor) {
                --p;
                smaller = true;
            }
        if (!smaller)
            break;
    }
    int height = 0;
    for (const TNoticeRow& row : result.Rows)
        height += row.Box.height();
    const int panelHeight = std::min(field.height(), height + 2 * margin);
    result.Panel = QRect(0, (field.height() - panelHeight) / 2, width, panelHeight);
    // Rows that do not fit even at the floor stay out rather than run over the field's edge.
    const int left = (width - textWidth) / 2;
    QList<TNoticeRow> placed;
    for (TNoticeRow row : result.Rows) {
        row.Box.translate(left, result.Panel.top() + margin);
        if (row.Box.bottom() > result.Panel.bottom())
            break;
        placed.append(row);
    }
    result.Rows = placed;
    return result;
}

QRect NoticePanel(QSize field, const TNotice& notice, const TNoticeLook& look, int floorPixels) {
    return LayoutNotice(field, notice, look, floorPixels).Panel;
}

TNoticeLayout DrawNotice(TBitmap& field, const TNotice& notice, const TNoticeLook& look,
                         int floorPixels) {
    if (field.Empty())
        return {};
    const TNoticeLayout layout =
        LayoutNotice(QSize(field.Width(), field.Height()), notice, look, floorPixels);
    if (layout.Rows.isEmpty())
        return layout;
    QPainter painter(&field.Image());
    painter.setRenderHint(QPainter::TextAntialiasing);
    const int alpha = std::clamp(look.PanelOpacity, 0, 100) * 255 / 100;
    if (alpha > 0)
        painter.fillRect(layout.Panel, ToQColor(look.PanelColor, alpha));
    painter.setPen(ToQColor(look.FontColor));
    for (const TNoticeRow& row : layout.Rows) {
        painter.setFont(row.Font);
        painter.drawText(row.Box, Qt::AlignCenter | Qt::TextSingleLine, row.Text);
    }
    return layout;
}
