/*
 * A child widget laid over its window that clears every repainted pixel outside the solid region.
 */
#include "shell/screen/SeeThroughCut.h"

#include <QPaintEvent>
#include <QPainter>

TSeeThroughCut::TSeeThroughCut(QWidget& window) : QWidget(&window) {
    setObjectName(QStringLiteral("SeeThroughCut"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void TSeeThroughCut::SetSolid(const QRegion& solid) {
    SolidRG = solid;
    // The size is taken from the window only here, so a resize needs another call.
    setGeometry(parentWidget()->rect());
    raise();
    update();
}

void TSeeThroughCut::paintEvent(QPaintEvent* event) {
    // Until SetSolid is called the solid region is empty, and everything repainted counts as a
    // hole.
    const QRegion holes = event->region().subtracted(SolidRG);
    if (holes.isEmpty())
        return;
    QPainter painter(this);
    // Clear, not paint over: the window's own pixels below become fully transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setClipRegion(holes);
    painter.fillRect(rect(), Qt::transparent);
}
