#pragma once
// The application hotkeys as data: three tables (plain, Shift, Ctrl) of keys and the command
// each one gives. Ctrl (with or without Shift) chooses the Ctrl table, else Shift the Shift
// table, else the plain one; Alt takes no part in the choice.
#include <Qt>
#include <optional>
#include <vector>

// A new game (Enter) is a game action of the player's keys (KeyMap.h), not a hotkey.
enum class THotkey {
    EscapeKey, // hide the font list when shown, else close the window
    StyleNext,
    StylePrevious,
    ReadMe,
    SaveTheme,
    OpenTheme,
    EditTheme,
    HomePage,
    GamePage,
    ContactPage,
    MailLink,
    EditLanguage,
    Narrower,
    Wider,
    Shorter,
    Taller,
    ShowBootFile,
    CopyBackground,
    FontDialog,
    ShowThemeAndLanguage,
    ProgramProperties,
    ProgramMenu,
    ShowTheme,
    ShowLanguage,
    MoveLeft,
    MoveRight,
    MoveUp,
    MoveDown,
    Bold,
    Italic,
    CopyWindow,
    FontList,
    EditThemeAndLanguage,
    ToggleTools,
    FontBigger,
    FontSmaller,
    FullScreen,
};

enum class THotkeyTable { Plain, Shift, Ctrl };

enum class TKeypad { Any, Only }; // a key of the keypad only, or wherever it is

struct THotkeyEntry {
    int Key;
    TKeypad Keypad;
    THotkey Command;
};

// The table that a shift state chooses.
THotkeyTable HotkeyTableOf(Qt::KeyboardModifiers modifiers);
// The entries of one table.
const std::vector<THotkeyEntry>& HotkeyTable(THotkeyTable table);
// The command of a key in a shift state; nothing for keys no table lists.
std::optional<THotkey> HotkeyOf(int key, Qt::KeyboardModifiers modifiers);
