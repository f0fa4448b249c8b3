/*
 * Goes by the start of the Qt platform name, in either case: "wayland-egl" is refused, "xcb"
 * accepted.
 */
#include "platform/WindowPlacement.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

bool PlacesWindows(const QString& platformName) {
    return !platformName.startsWith(QLatin1String("wayland"), Qt::CaseInsensitive);
}

bool CanPlaceWindows() {
    return PlacesWindows(QGuiApplication::platformName());
}

bool StartSystemMove(QWidget& window) {
    // A child widget will do, as window() climbs to its top level.
    QWindow* handle = window.window()->windowHandle();
    return handle && handle->startSystemMove();
}
