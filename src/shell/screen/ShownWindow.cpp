/*
 * Finds the window, scale and screen position a widget is shown at. Everything goes through the
 * widget's graphics proxy to the first view of its scene; without one, the widget counts as its
 * own window.
 */
#include "shell/screen/ShownWindow.h"

#include "shell/screen/ScaledWindow.h"

#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>

namespace {

QGraphicsView* ViewOf(const QWidget& content) {
    const QGraphicsProxyWidget* proxy = content.graphicsProxyWidget();
    if (!proxy || !proxy->scene() || proxy->scene()->views().isEmpty())
        return nullptr;
    return proxy->scene()->views().first();
}

} // namespace

QWidget& ShownWindow(QWidget& content) {
    QGraphicsView* view = ViewOf(content);
    return view ? *view->window() : content;
}

QWidget* DialogOwner(QWidget& content) {
    return &ShownWindow(content);
}

double ShownScale(const QWidget& content) {
    const QGraphicsView* view = ViewOf(content);
    return view ? view->transform().m11() : 1.0;
}

QEvent::Type ShownScaleChangedEvent() {
    // Each registration hands out a new number, so it is done once and sender and receiver compare
    // the same one.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

void RefreshShownWindow(QWidget& content, const QColor& surround) {
    if (auto* scaled = qobject_cast<TScaledWindow*>(ViewOf(content)))
        scaled->FollowContent(surround);
}

QRect ContentRectOnScreen(const QWidget& content, const QRect& rect) {
    const QGraphicsView* view = ViewOf(content);
    if (!view)
        return QRect(content.mapToGlobal(rect.topLeft()), rect.size());
    // The proxy's position enters here and the view's scale in the next step: at scale 2, a rect
    // 10 pixels wide comes out about 20 wide.
    const QRectF scene = content.graphicsProxyWidget()->mapRectToScene(QRectF(rect));
    const QRect inView = view->mapFromScene(scene).boundingRect();
    return QRect(view->viewport()->mapToGlobal(inView.topLeft()), inView.size());
}

void SwitchFullScreen(QWidget& content) {
    QWidget& shown = ShownWindow(content);
    // Flips only the full screen bit, so a maximised window is maximised again afterwards.
    shown.setWindowState(shown.windowState() ^ Qt::WindowFullScreen);
}
