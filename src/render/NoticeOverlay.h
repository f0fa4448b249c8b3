#pragma once
// Notices drawn over the composed field (game over, pause, the first-start hint): a panel of
// the theme's colour and opacity across the middle of the field with centred lines of text.
// Drawn into the field picture itself, so they show wherever the field shows: on picture and
// see-through themes and at every screen scale.
#include "platform/Color.h"

#include <QFont>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

class TBitmap;

// The look of the notices (theme section "Messages").
struct TNoticeLook {
    bool Visible = true;
    QString FontName = QStringLiteral("Tahoma");
    int FontSize = 14; // points at 96 dpi, as the theme's labels
    TColor FontColor = clWhite;
    bool Bold = true;
    bool Italic = false;
    TColor PanelColor = clBlack;
    int PanelOpacity = 70; // percent, 0 (no panel) .. 100
    bool operator==(const TNoticeLook&) const = default;
};

struct TNotice {
    QStringList Lines; // nothing to show when empty
    int Heading = 0;   // how many first lines are drawn larger (the title)
    bool operator==(const TNotice&) const = default;
};

// Where each line of a notice goes: a line wider than the field is wrapped into several, each
// in the font it is drawn with.
struct TNoticeRow {
    QString Text;
    QFont Font;
    QRect Box; // in the field's pixels
};
struct TNoticeLayout {
    QRect Panel;
    QList<TNoticeRow> Rows;
};

// The rows of `notice` on a field of `field` size. No row's font is smaller than
// `floorPixels` (the smallest text that still reads once the field is on screen): a line too
// wide is wrapped, never shrunk below it; a notice too tall for the field is drawn smaller
// down to that floor only.
TNoticeLayout LayoutNotice(QSize field, const TNotice& notice, const TNoticeLook& look,
                           int floorPixels);

// Draws `notice` over `field` as LayoutNotice places it and returns that layout (empty when
// it has no lines or the look is not visible). Every text is drawn as plain text.
TNoticeLayout DrawNotice(TBitmap& field, const TNotice& notice, const TNoticeLook& look,
                         int floorPixels = 0);
// The panel DrawNotice draws on a field of `field`'s size, in the field's pixels; empty when
// nothing is drawn.
QRect NoticePanel(QSize field, const TNotice& notice, const TNoticeLook& look, int floorPixels = 0);
