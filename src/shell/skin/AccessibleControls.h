#pragma once
// What assistive technology learns of the theme's window: a button painted from the theme is a
// button named by its caption that can be pressed; a caption or value painted into the window
// is a label that is on screen although its widget is hidden, and a value is read with its
// caption ("Score: 1234"). Qt asks the interfaces installed here for them.

class QWidget;

// Installs the interfaces (once for the program; later calls do nothing).
void InstallAccessibleControls();
// Tells that `label` is hidden as a widget because the window paints it.
void MarkPainted(QWidget& label, bool painted);
