#pragma once
// Theme and language files dragged onto the window.
#include <QStringList>

class QMimeData;

// The local files among the dragged data, in their order.
QStringList GetFileNames(const QMimeData* data);
// Whether the list holds a usable theme or language file.
bool DropAllowed(const QStringList& names);
