#pragma once
// Notices drawn over the composed field (game over, pause, the first-start hint): a panel of
// the theme's colour and opacity across the middle of the field with centred lines of text.
// Drawn into the field picture itself, so they show wherever the field shows: on picture and
// see-through themes and at every screen scale.
#include "platform/Color.h"

#include <QRect>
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
};

struct TNotice {
    QStringList Lines; // nothing to show when empty
    int Heading = 0;   // how many first lines are drawn larger (the title)
    bool operator==(const TNotice&) const = default;
};

// Draws `notice` over `field`; nothing when it has no lines or the look is not visible. Every
// text is drawn as plain text.
void DrawNotice(TBitmap& field, const TNotice& notice, const TNoticeLook& look);
// The panel DrawNotice draws on a field of `field`'s size, in the field's pixels; empty when
// nothing is drawn.
QRect NoticePanel(QSize field, const TNotice& notice, const TNoticeLook& look);
