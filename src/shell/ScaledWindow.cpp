#include "shell/ScaledWindow.h"

#include "shell/PlayerSettings.h"

#include <QChildEvent>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QScreen>
#include <QTimer>

TScaledWindow::TScaledWindow(QWidget& content, QColor surround) : ContentW(content) {
    setObjectName(QStringLiteral("ScaledWindow"));
    setWindowTitle(content.windowTitle());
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
        setStyleSheet(QStringLiteral("background: transparent"));
    }
    setBackgroundBrush(SeeThrough ? QColor(Qt::transparent) : surround);

    // Dialogs and menus of the content stay windows of their own on the desktop, at their own
    // size, instead of being drawn into the scene.
    content.setWindowFlag(Qt::BypassGraphicsProxyWidget);
    auto* scene = new QGraphicsScene(this);
    scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    Proxy = scene->addWidget(&content);
    Proxy->setPos(0, 0);
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(content.size())));
    setScene(scene);
    content.installEventFilter(this);
    content.show();
    Proxy->setFocus();

    resize(NormalWindowSize(content.size(), ScreenArea()));
    FitToSize();
}

TScaledWindow::~TScaledWindow() {
    ContentW.removeEventFilter(this);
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
    CurrentFit = FitWindow(ContentW.size(), viewport()->size());
    // The view shows the scene from the window's top left: the frame's offset goes into the
    // transform, so the content sits centred in the surround colour.
    setTransform(QTransform::fromScale(CurrentFit.Scale, CurrentFit.Scale));
    Proxy->setPos(CurrentFit.Frame.topLeft() / CurrentFit.Scale);
    setSceneRect(QRectF(QPointF(0, 0), QSizeF(viewport()->size()) / CurrentFit.Scale));
    // Scaled by a fraction the composed frame is drawn smoothly; whole multiples stay sharp.
    setRenderHint(QPainter::SmoothPixmapTransform,
                  CurrentFit.Scale != static_cast<int>(CurrentFit.Scale));
    FollowShape();
    viewport()->update();
}

void TScaledWindow::FollowShape() {
    const QRegion shape = ContentW.mask();
    if (shape.isEmpty()) {
        clearMask();
        return;
    }
    setMask(ThemeToShown(CurrentFit).map(shape));
}

void TScaledWindow::CentreOverThis(QWidget& dialog) const {
    QRect place(QPoint(0, 0), dialog.frameGeometry().size());
    place.moveCenter(frameGeometry().center());
    if (const QScreen* s = screen()) { // kept on the screen's free area where it fits
        const QRect free = s->availableGeometry();
        place.moveLeft(
            std::max(free.left(), std::min(place.left(), free.right() + 1 - place.width())));
        place.moveTop(
            std::max(free.top(), std::min(place.top(), free.bottom() + 1 - place.height())));
    }
    dialog.move(place.topLeft());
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

bool TScaledWindow::eventFilter(QObject* watched, QEvent* event) {
    // Dialogs of the content open over the window on screen: Qt would centre them over the
    // content's own geometry, which is not where it is shown.
    if (event->type() == QEvent::Show)
        if (auto* dialog = qobject_cast<QDialog*>(watched); dialog && dialog->isWindow()) {
            CentreOverThis(*dialog);
            dialog->removeEventFilter(this); // the player may move it from there
        }
    if (watched == &ContentW) {
        // Known as a dialog once polished (when added it is still being made).
        if (event->type() == QEvent::ChildPolished)
            if (auto* dialog = qobject_cast<QDialog*>(static_cast<QChildEvent*>(event)->child()))
                dialog->installEventFilter(this);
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
