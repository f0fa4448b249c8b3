#pragma once
// Whether the program may place its own top-level windows. X11 lets it; Wayland does not:
// there the compositor chooses where windows open and moves them when the user drags one.
#include <QString>

class QWidget;

// For a Qt platform plugin name ("xcb", "wayland", "wayland-egl", "offscreen", ...).
bool PlacesWindows(const QString& platformName);
// For the running application.
bool CanPlaceWindows();
// Hands a move by the pointer to the compositor, for the button press in progress; false when
// the compositor declined or the window has no native window yet.
bool StartSystemMove(QWidget& window);
