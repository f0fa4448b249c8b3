#include "shell/screen/ScaledWindow.h"

#include "shell/screen/FilteredProxy.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/PlayerSettings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QMenu>
#include <QScreen>
#include <QTimer>
#include <utility>

TScaledWindow::TScaledWindow(QWidget& content, QColor surround) : ContentW(content) {
    setObjectName(QStringLiteral("ScaledWindow"));
    setWindowTitle(content.windowTitle());
    // The content's own icon; else the application's, which may come later (after the first
    // frame) and then reaches this window as well.
    if (content.testAttribute(Qt::WA_SetWindowIcon))
        setWindowIcon(content.windowIcon());
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setViewportUpdateMode(QGraphicsView::MinimalViewportUpdate);
    setTransformationAnchor(QGraphicsView::NoAnchor);
    setResizeAnchor(QGraphicsView::NoAnchor);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The theme's window behaviour moves to the window on screen.
    const bool frameless = content.windowFlags().testFlag(Qt::FramelessWindowHint);
    setWindowFlag(Qt::FramelessWindowHint, frameless);
    SeeThrough = content.testAttribute(Qt::WA_TranslucentBackground);
    if (SeeThrough) {
        setAttribute(Qt::WA_TranslucentBackground);
        viewport()->setAutoFillBackground(false);
        // Only this window and its viewport: the dialogs it owns keep their backgrounds.
        setStyleSheet(QStringLiteral("#ScaledWindow, #ScaledWindow > #qt_scrollarea_viewport "
                                     "{ background: transparent }"));
    }
    setBackgroundBrush(SeeThrough ? QColor(Qt::transparent) : surround);

    // Dialogs and menus of the content stay windows of their own on the desktop, at their own
    // size, instead of being drawn into the scene.
    content.setWindowFlag(Qt::BypassGraphicsProxyWidget);
    auto* scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    Proxy = new TFilteredProxy;
    Proxy->setWidget(&content);
    scene->addItem(Proxy);
    Proxy->setPos(0, 0);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(content.size())));
    setScene(scene);
    content.show();
    Proxy->setFocus();
    // Dialogs the content opened while it was made (start-up notices) belong to this window.
    for (QDialog* dialog : content.findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        if (dialog->isWindow()) {
            const bool shown = dialog->isVisible();
            dialog->setParent(this, dialog->windowFlags());
            if (shown)
                Adopted << dialog;
        }
    // The content's own events, and every menu or dialog of ours that closes (it gives the
    // keyboard back to the content).
    qApp->installEventFilter(this);

    resize(NormalWindowSize(content.size(), ScreenArea()));
    FitToSize();
}

TScaledWindow::~TScaledWindow() {
    qApp->removeEventFilter(this);
    // The content is not ours: take it out before the scene deletes its items.
    if (Proxy)
        Proxy->setWidget(nullptr);
}

void TScaledWindow::SetScreenArea(std::optional<QSize> area) {
    TestArea = area;
    if (windowState() == Qt::WindowNoState)
        resize(NormalWindowSize(ContentW.size(), ScreenArea()));
}

QSize TScaledWindow::ScreenArea() const {
    if (TestArea)
        return *TestArea;
    const QScreen* s = screen();
    if (!s)
        return ContentW.size();
    // The frame of a bordered window takes room too (known once the window is on screen).
    const QSize frame = isVisible() ? frameGeometry().size() - size() : QSize(0, 0);
    return s->availableGeometry().size() - frame;
}

void TScaledWindow::ShowAsStored(const TWindowState& state) {
    if (state.FullScreen)
        showFullScreen();
    else if (state.Maximized)
        showMaximized();
    else
        show();
}

void TScaledWindow::showEvent(QShowEvent* event) {
    QGraphicsView::showEvent(event);
    // Dialogs opened before there was a window to show them over (Qt centres them over it).
    for (const QPointer<QDialog>& dialog : std::exchange(Adopted, {}))
        if (dialog)
            dialog->show();
    // Once the window manager has framed the window, its frame counts against the free area.
    QTimer::singleShot(200, this, [this] {
        if (windowState() == Qt::WindowNoState) {
            const QSize normal = NormalWindowSize(ContentW.size(), ScreenArea());
            if (normal != size())
                resize(normal);
        }
    });
}

void TScaledWindow::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    FitToSize();
}

void TScaledWindow::FitToSize() {
    const double oldScale = CurrentFit.Scale;
    CurrentFit = FitWindow(ContentW.size(), viewport()->size());
    // The view shows the scene from the window's top left: the frame's offset goes into the
    // transform, so the content sits centred in the surround colour.
    setTransform(QTransform::fromScale(CurrentFit.Scale, CurrentFit.Scale));
    Proxy->setPos(CurrentFit.Frame.topLeft() / CurrentFit.Scale);
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size()) / CurrentFit.Scale));
    // Scaled up by a fraction pictures are drawn smoothly, whole multiples stay sharp; scaled
    // down the frame is averaged by area (TFilteredProxy).
    setRenderHint(QPainter::SmoothPixmapTransform,
                  CurrentFit.Scale != static_cast<int>(CurrentFit.Scale));
    FollowShape();
    viewport()->update();
    // What the content draws for the screen (its smallest text) may depend on the scale.
    if (CurrentFit.Scale != oldScale) {
        QEvent changed(ShownScaleChangedEvent());
        QCoreApplication::sendEvent(&ContentW, &changed);
    }
}

void TScaledWindow::FollowShape() {
    const QRegion shape = ContentW.mask();
    if (shape.isEmpty()) {
        clearMask();
        return;
    }
    setMask(ThemeToShown(CurrentFit).map(shape));
}

void TScaledWindow::FollowContent(QColor surround) {
    if (!SeeThrough)
        setBackgroundBrush(surround);
    FollowShape();
    viewport()->update();
}

void TScaledWindow::changeEvent(QEvent* event) {
    QGraphicsView::changeEvent(event);
    if (event->type() == QEvent::ActivationChange) {
        // The content's handlers follow the window's activation as if it were their own.
        QEvent change(QEvent::ActivationChange);
        QCoreApplication::sendEvent(&ContentW, &change);
    }
    if (event->type() == QEvent::WindowStateChange && !isMinimized() && !Closing) {
        const Qt::WindowStates state = windowState();
        StoreWindowState(
            {state.testFlag(Qt::WindowMaximized), state.testFlag(Qt::WindowFullScreen)});
    }
}

void TScaledWindow::closeEvent(QCloseEvent* event) {
    // The content decides: it saves what it keeps and may refuse.
    if (ContentW.isVisible() && !ContentW.close()) {
        event->ignore();
        return;
    }
    Closing = true;
    event->accept();
}

bool TScaledWindow::IsMenuOrDialogOfOurs(const QObject* object) const {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || !widget->isWindow() ||
        !(qobject_cast<const QMenu*>(widget) || qobject_cast<const QDialog*>(widget)))
        return false;
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
        if (w == this || w == &ContentW)
            return true;
    return false;
}

void TScaledWindow::TakeKeyboardBack() {
    // Not while another menu or a modal dialog has it, nor from another window the player went
    // to.
    if (!isVisible() || QApplication::activePopupWidget() || QApplication::activeModalWidget())
        return;
    if (const QWidget* active = QApplication::activeWindow(); active && active != this)
        return;
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
    // The scene drops its focus item when a menu takes the keyboard and does not take it back.
    Proxy->setFocus(Qt::ActiveWindowFocusReason);
}

bool TScaledWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Hide && IsMenuOrDialogOfOurs(watched))
        QTimer::singleShot(0, this, &TScaledWindow::TakeKeyboardBack);
    if (watched == &ContentW) {
        // The content closed itself (its close button, Escape): the window goes with it.
        if (event->type() == QEvent::Hide && !Closing && isVisible())
            QTimer::singleShot(0, this, [this] {
                if (!ContentW.isVisible())
                    close();
            });
        if (event->type() == QEvent::Resize)
            FitToSize();
    }
    return QGraphicsView::eventFilter(watched, event);
}
