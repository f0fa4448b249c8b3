#pragma once
// What each control of the background generator does, in words, with its range: the second
// part of the control's tool tip, below its short hint.
#include <QString>

class QWidget;

// The help of a control by its object name; empty for a name the generator does not have.
QString ControlHelp(const QString& objectName);
// Adds the help below the short hint of every control of `window` that has one.
void AddControlHelp(QWidget& window);
