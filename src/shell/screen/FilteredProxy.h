#pragma once
// The item that shows the main window in the scaling window's scene. Scaled up or 1:1 the
// content paints straight through the view's scale (text stays sharp); scaled down it paints
// at its own size into a frame that is then scaled down by area (AreaScaled), so thin lines
// such as the field's grid keep one weight instead of some vanishing and some staying whole.
#include <QGraphicsProxyWidget>
#include <QImage>

class TFilteredProxy : public QGraphicsProxyWidget {
public:
    using QGraphicsProxyWidget::QGraphicsProxyWidget;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    // The content at its own size; only the parts being painted are brought up to date.
    QImage Frame;
};
