/*
 * Supplies the generator's icons by name, preferring the desktop theme's icon for a few standard
 * actions and otherwise painting one. Glyphs maps each name to a small painting function on a 16 x
 * 16 grid, and Draw runs such a function on a transparent pixmap scaled to the wanted size. The
 * helpers for sheets, disks, folders and arrows are shared by several glyphs. Painting goes back
 * to front, and pen and brush stay set from one shape to the next, so the order of calls inside a
 * glyph matters.
 */
#include "bggenerator/GeneratorIcons.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <functional>

namespace {

// Drawn on a 16 x 16 grid, scaled to the pixmap.
using Glyph = std::function<void(QPainter&)>;

const QColor Ink(60, 64, 67);
const QColor Paper(250, 250, 250);
const QColor Accent(26, 115, 232);
const QColor Warm(234, 134, 0);

// The width is in grid units and grows with the icon: 1.2 is 1.2 pixels at size 16 and 2.4 at size
// 32.
QPen InkPen(qreal w = 1.2) {
    QPen p(Ink, w);
    p.setJoinStyle(Qt::RoundJoin);
    p.setCapStyle(Qt::RoundCap);
    return p;
}

void Sheet(QPainter& p, QRectF r) {
    p.setPen(InkPen());
    p.setBrush(Paper);
    p.drawRect(r);
}

// With a mark, the label area carries that text; without one it shows a plain rectangle, which
// still uses the ink pen and paper brush set for the shutter above.
void Floppy(QPainter& p, const QString& mark) {
    p.setPen(InkPen());
    p.setBrush(Accent);
    p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 2, 7, 4.5));
    if (!mark.isEmpty()) {
        p.setPen(Paper);
        QFont f;
        // A pixel size is scaled with the grid like any other length, whereas a point size would
        // also depend on the screen's resolution.
        f.setPixelSize(5);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(2, 8, 12, 6), Qt::AlignCenter, mark);
    } else {
        p.drawRect(QRectF(5, 9, 6, 4));
    }
}

void Folder(QPainter& p, const QColor& inside) {
    p.setPen(InkPen());
    p.setBrush(QColor(251, 188, 4));
    QPainterPath path;
    path.moveTo(1.5, 4);
    path.lineTo(6, 4);
    path.lineTo(7.5, 5.5);
    path.lineTo(14.5, 5.5);
    path.lineTo(14.5, 13.5);
    path.lineTo(1.5, 13.5);
    path.closeSubpath();
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(inside);
    p.drawRect(QRectF(4, 8, 8, 4));
}

// The two points must differ, because the direction is divided by their distance. u is the unit
// vector along the shaft and n the one across it; each barb ends 3 units back from the tip and 2
// units to one side.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(InkPen(1.4));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    const QPointF u = d / len, n(-u.y(), u.x());
    p.drawLine(to, to - 3 * u + 2 * n);
    p.drawLine(to, to - 3 * u - 2 * n);
}

void Refresh(QPainter& p, const QString& digit) {
    p.setPen(InkPen(1.6));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. The arc
    // runs from 60 to 350 degrees, leaving a 70 degree gap at the right; the arrow head below sits
    // on the 60 degree end.
    p.drawArc(QRectF(2, 2, 12, 12), 60 * 16, 290 * 16);
    p.setBrush(Ink);
    QPolygonF head{{10.5, 0.8}, {14.5, 3.5}, {10, 5.6}};
    p.drawPolygon(head);
    QFont f;
    f.setPixelSize(7);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Accent);
    p.drawText(QRectF(3, 3.5, 10, 9), Qt::AlignCenter, digit);
}

void Clipboard(QPainter& p) {
    p.setPen(InkPen());
    p.setBrush(QColor(200, 160, 110));
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 12.5), 1, 1);
    p.setBrush(Paper);
    p.drawRect(QRectF(4.5, 4.5, 7, 9));
    p.setBrush(Ink);
    p.drawRect(QRectF(5.5, 1.5, 5, 2));
}

// The keys must match the names passed to GeneratorIcon. The functions capture nothing, so the
// table can be kept for the whole run.
QHash<QString, Glyph> Glyphs() {
    QHash<QString, Glyph> g;
    g["Save1"] = [](QPainter& p) { Floppy(p, {}); };
    g["Save2"] = [](QPainter& p) { Floppy(p, QStringLiteral("INI")); };
    g["Copy"] = [](QPainter& p) {
        Sheet(p, QRectF(2.5, 2.5, 8, 9));
        // Filled with paper, the second sheet hides the corner of the first that it overlaps.
        Sheet(p, QRectF(5.5, 5.5, 8, 9));
    };
    // A landscape in a frame: the picture as a window's background.
    g["UseBg"] = [](QPainter& p) {
        p.setPen(InkPen());
        p.setBrush(QColor(138, 180, 248));
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(Warm);
        p.drawEllipse(QPointF(11, 5.5), 1.6, 1.6);
        p.setBrush(QColor(52, 168, 83));
        QPainterPath hills;
        hills.moveTo(2, 13);
        hills.lineTo(6, 7.5);
        hills.lineTo(9, 11);
        hills.lineTo(11, 9);
        hills.lineTo(14, 13);
        hills.closeSubpath();
        p.drawPath(hills);
    };
    g["Refresh1"] = [](QPainter& p) { Refresh(p, QStringLiteral("1")); };
    g["Refresh2"] = [](QPainter& p) { Refresh(p, QStringLiteral("2")); };
    g["Mult"] = [](QPainter& p) {
        p.setPen(InkPen());
        for (int i = 0; i < 4; ++i) {
            // Tiles 0 and 3 get the strong blue, which puts it on one diagonal and the light blue
            // on the other.
            p.setBrush(i % 3 == 0 ? Accent : QColor(138, 180, 248));
            // i % 2 is the column and i / 2 the row, so tile 3 starts at (8.5, 8.5). The step of
            // 6.5 against a side of 5.5 leaves a gap of 1.
            p.drawRect(QRectF(2 + 6.5 * (i % 2), 2 + 6.5 * (i / 2), 5.5, 5.5));
        }
    };
    g["Border1"] = [](QPainter& p) {
        p.setPen(QPen(Ink, 2.5));
        p.setBrush(Paper);
        p.drawRect(QRectF(2.5, 3.5, 11, 9));
    };
    g["Colors4"] = [](QPainter& p) {
        const QColor c[4] = {QColor(0, 192, 0), Qt::yellow, Qt::yellow, Qt::red};
        // Both gradients run only along x; the change from top to bottom comes from filling the
        // two halves with different ones.
        QLinearGradient top(2, 0, 14, 0), bottom(2, 0, 14, 0);
        top.setColorAt(0, c[0]);
        top.setColorAt(1, c[1]);
        bottom.setColorAt(0, c[2]);
        bottom.setColorAt(1, c[3]);
        p.setPen(Qt::NoPen);
        p.fillRect(QRectF(2, 2, 12, 6), top);
        p.fillRect(QRectF(2, 8, 12, 6), bottom);
        // The outline comes after the fills, which would otherwise cover its inner half.
        p.setPen(InkPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 12, 12));
    };
    g["Open1"] = [](QPainter& p) { Folder(p, QColor(160, 160, 160)); };
    g["Open2"] = [](QPainter& p) { Folder(p, Paper); };
    g["Open3"] = [](QPainter& p) { Folder(p, QColor(138, 180, 248)); };
    g["Colors3"] = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        const QColor c[3] = {Qt::yellow, Qt::red, QColor(128, 0, 0)};
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(2 + 4 * i, 2, 4, 12), c[i]);
        p.setPen(InkPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 12, 12));
    };
    g["Radial"] = [](QPainter& p) {
        QRadialGradient r(QPointF(8, 8), 7);
        r.setColorAt(0, Qt::yellow);
        r.setColorAt(0.6, Qt::red);
        r.setColorAt(1, QColor(128, 0, 0));
        p.setPen(InkPen());
        p.setBrush(r);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    };
    g["Linear"] = [](QPainter& p) {
        QLinearGradient l(2, 0, 14, 0);
        l.setColorAt(0, Qt::yellow);
        l.setColorAt(1, QColor(160, 0, 0));
        p.setPen(InkPen());
        p.setBrush(l);
        p.drawRect(QRectF(2, 3, 12, 10));
    };
    g["Double"] = [](QPainter& p) {
        QLinearGradient l(2, 0, 14, 0);
        l.setColorAt(0, Qt::yellow);
        // The dark stop in the middle lies at x = 8, so the colours mirror around the centre.
        l.setColorAt(0.5, QColor(160, 0, 0));
        l.setColorAt(1, Qt::yellow);
        p.setPen(InkPen());
        p.setBrush(l);
        p.drawRect(QRectF(2, 3, 12, 10));
    };
    g["Border2"] = [](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 230, 230));
        // The light shape covers the top and left sides, the dark one the right and bottom. They
        // share the slanted edges (14,2)-(11,5) and (2,14)-(5,11), which form the mitres.
        p.drawPolygon(QPolygonF{{2, 2}, {14, 2}, {11, 5}, {5, 5}, {5, 11}, {2, 14}});
        p.setBrush(QColor(110, 110, 110));
        p.drawPolygon(QPolygonF{{14, 2}, {14, 14}, {2, 14}, {5, 11}, {11, 11}, {11, 5}});
        p.setBrush(QColor(175, 175, 175));
        p.drawRect(QRectF(5, 5, 6, 6));
        p.setPen(InkPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(2, 2, 12, 12));
    };
    g["Ellipse"] = [](QPainter& p) {
        p.fillRect(QRectF(1.5, 2.5, 13, 11), QColor(70, 70, 90));
        QRadialGradient r(QPointF(8, 8), 6);
        r.setColorAt(0, QColor(255, 255, 220));
        r.setColorAt(1, QColor(255, 255, 220, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(r);
        // The shift and rotation apply to the ellipse only; without the restore the frame below
        // would be turned and moved as well.
        p.save();
        p.translate(8, 8);
        p.rotate(-30);
        p.drawEllipse(QRectF(-6.5, -4, 13, 8));
        p.restore();
        p.setPen(InkPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
    };
    g["Strip"] = [](QPainter& p) {
        p.fillRect(QRectF(1.5, 2.5, 13, 11), QColor(70, 70, 90));
        // The colour changes along the diagonal from (5,5) to (11,11), so the bright band lies
        // across it, rising from lower left to upper right. Beyond both ends the gradient stays
        // transparent and the dark ground shows.
        QLinearGradient across(5, 5, 11, 11);
        across.setColorAt(0, QColor(255, 255, 220, 0));
        across.setColorAt(0.5, QColor(255, 255, 220));
        across.setColorAt(1, QColor(255, 255, 220, 0));
        p.fillRect(QRectF(1.5, 2.5, 13, 11), across);
        p.setPen(InkPen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(1.5, 2.5, 13, 11));
    };
    g["Gradient"] = [](QPainter& p) {
        QLinearGradient l(2, 14, 14, 2);
        l.setColorAt(0, Warm);
        l.setColorAt(1, Qt::yellow);
        p.setPen(InkPen());
        p.setBrush(l);
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.setBrush(QColor(90, 90, 90));
        // Starting at twelve o'clock and going 180 degrees counterclockwise, the pie greys the
        // left half and leaves the gradient on the right.
        p.drawPie(QRectF(2, 2, 12, 12), 90 * 16, 180 * 16);
    };
    g["Paste"] = [](QPainter& p) { Clipboard(p); };
    g["OpenTo"] = [](QPainter& p) {
        Folder(p, QColor(138, 180, 248));
        Arrow(p, QPointF(9, 2), QPointF(13.5, 6.5));
    };
    g["PasteTo"] = [](QPainter& p) {
        Clipboard(p);
        Arrow(p, QPointF(6, 7), QPointF(10.5, 11.5));
    };
    g["Preview"] = [](QPainter& p) {
        p.setPen(InkPen());
        p.setBrush(Paper);
        QPainterPath eye;
        eye.moveTo(1.5, 8);
        // A quadratic curve goes only halfway to its control point: the lids reach y = 4.5 and
        // 11.5, which leaves room for the iris from 5.5 to 10.5.
        eye.quadTo(8, 1, 14.5, 8);
        eye.quadTo(8, 15, 1.5, 8);
        p.drawPath(eye);
        p.setBrush(Accent);
        p.drawEllipse(QPointF(8, 8), 2.5, 2.5);
    };
    g["Finish"] = [](QPainter& p) {
        p.setPen(QPen(QColor(30, 142, 62), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF{{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}});
    };
    g["Font"] = [](QPainter& p) {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(14);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Ink);
        p.drawText(QRectF(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("A"));
    };
    g["Center"] = [](QPainter& p) {
        p.setPen(InkPen());
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(8, 8), 4.5, 4.5);
        p.drawLine(QPointF(8, 1), QPointF(8, 15));
        p.drawLine(QPointF(1, 8), QPointF(15, 8));
    };
    return g;
}

QPixmap Draw(const Glyph& glyph, int size) {
    QPixmap pm(size, size);
    // A new pixmap has undefined contents, so it must be cleared before anything is painted with
    // antialiased edges.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Dividing by 16.0 keeps fractions: a size of 24 gives 1.5, where whole numbers would give 1.
    p.scale(size / 16.0, size / 16.0);
    glyph(p);
    return pm;
}

// Standard actions the desktop's icon theme has an icon for.
QString ThemeName(const QString& name) {
    static const QHash<QString, QString> names = {
        {QStringLiteral("Save1"), QStringLiteral("document-save")},
        {QStringLiteral("Copy"), QStringLiteral("edit-copy")},
        {QStringLiteral("Paste"), QStringLiteral("edit-paste")},
        {QStringLiteral("Open3"), QStringLiteral("document-open")},
    };
    // A name not listed gives an empty string, and GeneratorIcon then skips the theme.
    return names.value(name);
}

} // namespace

QIcon GeneratorIcon(const QString& name) {
    // Built once, on the first call; the pixmaps are painted anew on every call.
    static const QHash<QString, Glyph> glyphs = Glyphs();
    QIcon own;
    const auto it = glyphs.find(name);
    if (it != glyphs.end()) {
        // Painting each size separately keeps lines sharper than enlarging the small pixmap; QIcon
        // picks the one that suits the requested size.
        own.addPixmap(Draw(*it, 16));
        own.addPixmap(Draw(*it, 32));
    }
    const QString standard = ThemeName(name);
    // The theme is asked on every call, and the painted icon is the fallback when it lacks the
    // entry.
    if (!standard.isEmpty() && QIcon::hasThemeIcon(standard))
        return QIcon::fromTheme(standard);
    // A name without a glyph ends here with a null icon.
    return own;
}
