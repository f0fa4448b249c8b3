#pragma once
// What each control of the background generator is and does, in the language in use: the
// short hint (the first line of its tool tip, with its range) and the help below it.
#include <QString>

class QWidget;

// The hint and the help of a control by its object name; empty for a name the generator does
// not have.
QString ControlHint(const QString& objectName);
QString ControlHelp(const QString& objectName);
// Sets the tool tip of every control of `window` that has a hint or help, and the caption of
// every popup menu item, from the texts of the language in use.
void ApplyControlTexts(QWidget& window);
