/*
 * Draws a highlight frame as a masked child widget laid over the focused control of one window.
 * The application's focusChanged signal picks the target, and an event filter on that target asks
 * for a new placement when it moves, resizes, shows or hides. Placement sets geometry and mask
 * together; painting just fills what the mask leaves.
 */
#include "platform/FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace {

constexpr int RingWidth = 2;
constexpr int RingGap = 1; // between the control and the ring

} // namespace

void TFocusRing::Follow(QWidget& window) {
    // The window becomes the parent and so deletes the ring.
    new TFocusRing(window);
}

TFocusRing::TFocusRing(QWidget& window) : QWidget(&window), FWindow(window) {
    setObjectName(QStringLiteral("FocusRing"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { FocusMoved(now); });
}

void TFocusRing::FocusMoved(QWidget* now) {
    if (FTarget)
        FTarget->removeEventFilter(this);
    // Focus on the window itself or in another window counts as no target.
    FTarget = now && now != &FWindow && now->window() == &FWindow ? now : nullptr;
    if (!FTarget) {
        hide();
        return;
    }
    FTarget->installEventFilter(this); // it may move or resize while it has the focus
    Place();
}

bool TFocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FTarget && (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
                               event->type() == QEvent::Hide || event->type() == QEvent::Show))
        Place();
    return QWidget::eventFilter(watched, event);
}

void TFocusRing::Place() {
    if (!FTarget || !FTarget->isVisible()) {
        hide();
        return;
    }
    // With m = 3, a 100 x 20 control away from the window's edges gets a 106 x 26 widget; the mask
    // cuts out 102 x 22, leaving a frame 2 wide.
    const int m = RingWidth + RingGap;
    const QRect inner(FTarget->mapTo(&FWindow, QPoint(0, 0)), FTarget->size());
    const QRect outer = inner.adjusted(-m, -m, m, m).intersected(FWindow.rect());
    setGeometry(outer);
    // Only the ring itself is the widget: the control inside stays as it is drawn.
    const QRect local = inner.translated(-outer.topLeft());
    setMask(
        QRegion(rect()).subtracted(QRegion(local.adjusted(-RingGap, -RingGap, RingGap, RingGap))));
    show();
    raise();
    update();
}

void TFocusRing::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Highlight));
}
