#pragma once
// Named visual styles: Qt's Fusion style with a palette of our own each, applied to the whole
// application.
#include <QPalette>
#include <QString>
#include <QStringList>
#include <optional>

namespace TStyleManager {
// The names of all styles, in no particular order.
QStringList StyleNames();
// Applies the named style (names match without regard to case); false for an unknown name.
bool TrySetStyle(const QString& name);
// The name of the style whose colours are in use; empty while none of them is applied.
QString ActiveStyle();
// The colours of the named style (names match without regard to case), without applying them;
// nothing for an unknown name.
std::optional<QPalette> StylePalette(const QString& name);
} // namespace TStyleManager
