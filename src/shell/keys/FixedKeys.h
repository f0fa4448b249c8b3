#pragma once
// The keys that belong to the window for good and can be no game key: the hotkeys of the
// three tables and the popup menu's shortcuts (all but Start's, whose keys are those of the
// New game action).
#include <QKeyCombination>
#include <QString>
#include <optional>
#include <vector>

struct TMenuShortcut {
    QKeyCombination Key;
    const char* ObjectName; // the menu item
};
const std::vector<TMenuShortcut>& MenuShortcuts();

// The name of what owns the key, or nothing when the key is free for the game.
std::optional<QString> FixedKeyOwner(QKeyCombination key);
