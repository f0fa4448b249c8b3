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

// The size of a line: `pixels`, or smaller, down to `floor`, until its widest word fits
// `width` (a line is wrapped at words; a word is broken only when it is wider at the floor).
int LineSize(const QString& text, const TNoticeLook& look, int pixels, int floor, int width) {
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    auto widest = [&](int size) {
        const QFontMetrics metrics(NoticeFont(look, size));
        int w = 0;
        for (const QString& word : words)
            w = std::max(w, metrics.horizontalAdvance(word));
        return w;
    };
    while (pixels > floor && widest(pixels) > width)
        --pixels;
    return pixels;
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
        pixels << LineSize(notice.Lines[i], look,
                           std::max(floor, i < notice.Heading ? basePixels * 3 / 2 : basePixels),
                           floor, textWidth);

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
