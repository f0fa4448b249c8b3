#pragma once
// The window on screen that shows a widget: the widget itself when it is a window of its own,
// or the scaling window it is shown in (TScaledWindow), with the scale it is drawn at.
class QWidget;

QWidget& ShownWindow(QWidget& content);
// Screen pixels per pixel of the content (1 when it is a window of its own).
double ShownScale(const QWidget& content);
