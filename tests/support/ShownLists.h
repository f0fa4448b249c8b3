#pragma once
// Whether a list scrolls on screen as a plain list does: what the window on screen shows of a
// view after each scroll is what the view paints afresh. A dialog owned by a widget drawn in a
// graphics scene did not: Qt sent the scroll to the scene's item, so the old rows stayed on
// screen and new ones were painted over them.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

// What the window on screen shows of a widget: its part of the window's backing store.
inline QImage ShownPixels(QWidget& widget) {
    QWidget* window = widget.window();
    const QPoint at = widget.mapTo(window, QPoint(0, 0));
    return window->screen()
        ->grabWindow(window->winId(), at.x(), at.y(), widget.width(), widget.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// What the widget paints when asked afresh, as a plain list on its own would show it.
inline QImage FreshPixels(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QImage FreshPixelsWithAlpha(QWidget& widget) {
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

inline bool ShowsWhatItPaints(QWidget& widget) {
    return QTest::qWaitFor([&] { return ShownPixels(widget) == FreshPixels(widget); }, 3000);
}

// Scrolls the view down by half a page, then to its end, and back home: after each step the
// window shows exactly what the list paints, and the first step changed what it shows.
inline void ExpectScrollsLikeAPlainList(QAbstractScrollArea& view) {
    QWidget& viewport = *view.viewport();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.window()));
    if (!ShowsWhatItPaints(viewport)) {
        ShownPixels(viewport).save("/tmp/dlgprobe/shown.png");
        FreshPixels(viewport).save("/tmp/dlgprobe/fresh.png");
    }
    ASSERT_TRUE(ShowsWhatItPaints(viewport)) << "before scrolling";
    QScrollBar* bar = view.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the list must be longer than its view";
    const QImage before = ShownPixels(viewport);
    bar->setValue(bar->pageStep() / 2);
    EXPECT_TRUE(ShowsWhatItPaints(viewport)) << "half a page down";
    EXPECT_TRUE(ShownPixels(viewport) != before) << "the scroll changed nothing on screen";
    bar->setValue(bar->maximum());
    EXPECT_TRUE(ShowsWhatItPaints(viewport)) << "at the end";
    bar->setValue(0);
    EXPECT_TRUE(ShowsWhatItPaints(viewport)) << "home again";
}

// Whether a window's owners include a widget drawn in a graphics scene.
inline bool OwnedByAProxiedWidget(const QWidget& window) {
    for (const QWidget* w = window.parentWidget(); w; w = w->parentWidget())
        if (w->graphicsProxyWidget())
            return true;
    return false;
}

// No window of ours is owned by a widget drawn in a graphics scene. Menus are left out: they
// are drawn whole at each change, never scrolled.
inline void ExpectNoWindowOwnedByAProxiedWidget(const char* opened) {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->windowType() != Qt::Popup) {
            EXPECT_FALSE(OwnedByAProxiedWidget(*w)) << opened << ": " << qPrintable(w->objectName())
                                                    << " (" << w->metaObject()->className() << ")";
        }
}
