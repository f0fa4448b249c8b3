#pragma once
// The places, sizes, fonts and visibility that a theme gives the buttons and labels, put on
// the widgets.
#include "shell/skin/MainWidgets.h"

struct TThemeValues;
struct TControlLook;
class QWidget;

// A widget's font as a theme gives it (name, points, bold, italic).
void ApplyControlFont(QWidget& widget, const TControlLook& look);
