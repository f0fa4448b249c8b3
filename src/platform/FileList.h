#pragma once
// Listing the files of a folder.
#include <QString>
#include <QStringList>

// Adds the names (without folder) of the files in folder matching "*." + extension until
// the list holds maxCount names. Returns whether the list is not empty afterwards.
bool GetFiles(const QString& folder, QStringList& list, const QString& extension, int maxCount);
