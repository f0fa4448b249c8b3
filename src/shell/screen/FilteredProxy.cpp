#include "shell/screen/FilteredProxy.h"

#include "shell/screen/AreaScaled.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <cmath>

void TFilteredProxy::paint(QPainter* painter, const QStyleOptionGraphicsItem* option,
                           QWidget* widget) {
    QWidget* content = this->widget();
    // From the content's pixels to the device's (the view's scale and the screen's).
    const QTransform toDevice = painter->deviceTransform();
    const double scale = toDevice.m11();
    if (!content || !(scale < 1) || toDevice.type() > QTransform::TxScale ||
        std::abs(toDevice.m22() - scale) > 1e-9) {
        Frame = QImage(); // not needed until the window is scaled down again
        QGraphicsProxyWidget::paint(painter, option, widget);
        return;
    }
    const QRect whole = content->rect();
    if (Frame.size() != whole.size())
        Frame = QImage(whole.size(), QImage::Format_ARGB32_Premultiplied);

    // The device pixels to paint, counted from the scaled frame's top left.
    const QPoint origin = toDevice.map(QPointF(0, 0)).toPoint();
    const QRect scaledWhole(0, 0, int(std::ceil(whole.width() * scale - 1e-6)),
                            int(std::ceil(whole.height() * scale - 1e-6)));
    const QRect target =
        toDevice.mapRect(option->exposedRect & QRectF(whole)).toAlignedRect().translated(-origin) &
        scaledWhole;
    if (target.isEmpty())
        return;
    // The content's pixels those cover (a pixel more against rounding), painted afresh; cleared
    // first for see-through themes.
    const QRect need = QRectF(target.x() / scale, target.y() / scale, target.width() / scale,
                              target.height() / scale)
                           .toAlignedRect()
                           .adjusted(-1, -1, 1, 1) &
                       whole;
    {
        QPainter clear(&Frame);
        clear.setCompositionMode(QPainter::CompositionMode_Source);
        clear.fillRect(need, Qt::transparent);
    }
    content->render(&Frame, need.topLeft(), QRegion(need),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren);

    QImage part = AreaScaled(Frame, scale, target);
    painter->save();
    painter->setWorldTransform(QTransform());
    // Drawn pixel for pixel: the painter's own transform now only holds the screen's scale.
    const QTransform fromLogical = painter->deviceTransform();
    part.setDevicePixelRatio(fromLogical.m11());
    painter->drawImage(fromLogical.inverted().map(QPointF(target.topLeft() + origin)), part);
    painter->restore();
}
