#pragma once
// The window on screen that shows a widget: the widget itself when it is a window of its own,
// or the scaling window it is shown in (TScaledWindow), with the scale it is drawn at.
#include <QEvent>

class QColor;
class QRect;
class QWidget;

QWidget& ShownWindow(QWidget& content);
// What owns the dialogs and windows the content opens: the window on screen. One owned by a
// widget drawn in the scaling window's scene would not scroll its lists right (Qt sends the
// scroll to the scene's item instead of the dialog).
QWidget* DialogOwner(QWidget& content);
// Full screen on or off for the window on screen (F11).
void SwitchFullScreen(QWidget& content);
// Screen pixels per pixel of the content (1 when it is a window of its own).
double ShownScale(const QWidget& content);
// The event the scaling window sends its content when the scale it shows it at changed.
QEvent::Type ShownScaleChangedEvent();
// Where `rect` of the content's pixels is on screen, at the scale it is shown at.
QRect ContentRectOnScreen(const QWidget& content, const QRect& rect);
// After the content's look changed (a new visual style can change its colour and see-through
// shape): the scaling window that shows it takes the new shape and surround colour.
void RefreshShownWindow(QWidget& content, const QColor& surround);
