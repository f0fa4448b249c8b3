/*
 * Finds the command for a key press in one of three constant tables. The modifiers choose the
 * table, and the first entry whose key and keypad condition fit gives the command. Beyond that
 * choice and the keypad test the modifiers play no part, so Ctrl+Shift+B gives Bold just as Ctrl+B
 * does.
 */
#include "shell/keys/Hotkeys.h"

namespace {
using H = THotkey;
constexpr TKeypad Any = TKeypad::Any;
constexpr TKeypad Pad = TKeypad::Only;

// The plus sign counts from the keypad only, while Equal serves wherever it is. The three tables
// are built during program start, so initializers of static objects in other sources must not read
// them.
const std::vector<THotkeyEntry> PlainKeys{
    {Qt::Key_Escape, Any, H::EscapeKey},    {Qt::Key_Plus, Pad, H::StyleNext},
    {Qt::Key_Equal, Any, H::StyleNext},     {Qt::Key_Period, Any, H::StyleNext},
    {Qt::Key_Minus, Any, H::StylePrevious}, // the keypad's and the main keyboard's
    {Qt::Key_Comma, Any, H::StylePrevious}, {Qt::Key_F1, Any, H::ReadMe},
    {Qt::Key_F2, Any, H::SaveTheme},        {Qt::Key_F3, Any, H::OpenTheme},
    {Qt::Key_F4, Any, H::EditTheme},        {Qt::Key_F5, Any, H::HomePage},
    {Qt::Key_F6, Any, H::GamePage},         {Qt::Key_F7, Any, H::ContactPage},
    {Qt::Key_F8, Any, H::MailLink},         {Qt::Key_F9, Any, H::EditLanguage},
    {Qt::Key_F11, Any, H::FullScreen},
};

// No entry here asks for the keypad or excludes it, so Shift with a keypad arrow sizes the control
// as the other arrows do.
const std::vector<THotkeyEntry> ShiftKeys{
    {Qt::Key_Left, Any, H::Narrower},        {Qt::Key_Right, Any, H::Wider},
    {Qt::Key_Up, Any, H::Shorter},           {Qt::Key_Down, Any, H::Taller},
    {Qt::Key_B, Any, H::ShowBootFile},       {Qt::Key_C, Any, H::CopyBackground},
    {Qt::Key_F, Any, H::FontDialog},         {Qt::Key_L, Any, H::ShowThemeAndLanguage},
    {Qt::Key_F1, Any, H::ProgramProperties}, {Qt::Key_F2, Any, H::ProgramMenu},
    {Qt::Key_F4, Any, H::ShowTheme},         {Qt::Key_F9, Any, H::ShowLanguage},
};

// This table also answers for Ctrl+Shift, so a new entry takes both combinations.
const std::vector<THotkeyEntry> CtrlKeys{
    {Qt::Key_Left, Any, H::MoveLeft},
    {Qt::Key_Right, Any, H::MoveRight},
    {Qt::Key_Up, Any, H::MoveUp},
    {Qt::Key_Down, Any, H::MoveDown},
    {Qt::Key_B, Any, H::Bold},
    {Qt::Key_I, Any, H::Italic},
    {Qt::Key_C, Any, H::CopyWindow},
    {Qt::Key_F, Any, H::FontList},
    {Qt::Key_L, Any, H::EditThemeAndLanguage},
    {Qt::Key_T, Any, H::ToggleTools},
    {Qt::Key_Plus, Pad, H::FontBigger},
    {Qt::Key_Equal, Any, H::FontBigger},
    {Qt::Key_Minus, Any, H::FontSmaller},
};
} // namespace

THotkeyTable HotkeyTableOf(Qt::KeyboardModifiers modifiers) {
    // Ctrl must be tested first: with Shift first, Ctrl+Shift+F would give the font dialog instead
    // of the font list.
    if (modifiers & Qt::ControlModifier)
        return THotkeyTable::Ctrl;
    if (modifiers & Qt::ShiftModifier)
        return THotkeyTable::Shift;
    return THotkeyTable::Plain;
}

const std::vector<THotkeyEntry>& HotkeyTable(THotkeyTable table) {
    switch (table) {
    case THotkeyTable::Shift:
        return ShiftKeys;
    case THotkeyTable::Ctrl:
        return CtrlKeys;
    case THotkeyTable::Plain:
        break;
    }
    // Plain leaves the switch by its break and ends here, so every path returns a table.
    return PlainKeys;
}

std::optional<THotkey> HotkeyOf(int key, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers & Qt::KeypadModifier;
    // Only the chosen table is searched. Shift+F5 gives nothing, although F5 alone has a command
    // in the plain table.
    for (const THotkeyEntry& e : HotkeyTable(HotkeyTableOf(modifiers)))
        if (e.Key == key && (e.Keypad == TKeypad::Any || keypad))
            return e.Command;
    return std::nullopt;
}
