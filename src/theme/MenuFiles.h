#pragma once
// Listing theme and language files for the menus, and letter groups for long menus.
#include <QChar>
#include <QString>
#include <QStringList>

class QAction;
class QMenu;

// Menus longer than this get one group per first letter.
inline constexpr int LetterGroupThreshold = 32;

// Fills `list` with the names, without extension, of the ".ini" files in `folder` (folders
// of such a name are skipped), taking at most `max` in the order the file system gives them,
// then sorts them without regard to case. True when at least one was found.
bool GetIniFiles(const QString& folder, QStringList& list, int max);

// Adds `item` to `parent`, or, when `count` (the number of items about to be added to
// `parent`) is above `threshold`, to the letter group of `letter` below `parent`: the current
// `group` when its hint starts with that letter, else a new group that becomes current. The
// names arrive sorted, so each letter gets one group. Returns the menu that took the item.
QMenu* AddMIABC(QMenu*& group, QAction* item, QMenu* parent, QChar letter, int count,
                int threshold);
