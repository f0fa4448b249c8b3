#pragma once
// The texts of the key settings that the player reads, in the language in use: the actions'
// names, the owners of the fixed keys, the Keys dialog and its messages.
#include "shell/keys/Hotkeys.h"
#include "shell/keys/KeyMap.h"

#include <QString>

namespace KeyTexts {
QString ActionName(TGameAction action); // "Move left", ...
QString HotkeyName(THotkey hotkey);     // "Layout editing: narrower", ...
// The name of a menu item with a fixed shortcut, by its object name ("Open theme", ...).
QString MenuItemName(const char* objectName);

// The keys of the Keys dialog's texts (section "KeysDialog" of the shell's text table).
extern const char* const DialogTitle;     // "Keys"
extern const char* const ActionColumn;    // "Action"
extern const char* const KeyColumn;       // "Key %1"
extern const char* const Defaults;        // "Defaults"
extern const char* const ClearKey;        // "Clear key"
extern const char* const PressKey;        // "Press a key for %1 (Escape: keep the old one)"
extern const char* const Hint;            // how to change and clear a key
extern const char* const TakenByAction;   // "%1 is already the key of \"%2\"."
extern const char* const TakenByHotkey;   // "%1 already belongs to \"%2\"."
extern const char* const NotAKey;         // "%1 cannot be a game key."
extern const char* const ActionNeedsAKey; // "\"%1\" needs at least one key."
extern const char* const KeysTab;         // "Keys"
extern const char* const HandlingTab;     // "Handling"
extern const char* const ShiftDelay;      // "Delay before a held shift repeats"
extern const char* const ShiftRepeat;     // "Repeat interval of a held shift"
extern const char* const FallFast;        // "Fast-fall interval"
extern const char* const Milliseconds;    // "ms"
extern const char* const HandlingHint;    // what 0 ms does
extern const char* const TestField;       // how to try the values
} // namespace KeyTexts
