/*
 * Supplies the names shown for actions, hotkeys and menu items, each looked up by a section and a
 * key in the shell's texts. Actions and hotkeys are chosen by a switch over their enum, menu items
 * by their object name, which also serves as the name when no text is found. The constants at the
 * end are keys for the same kind of lookup, to be used with the dialog's section.
 */
#include "shell/keys/KeyTexts.h"

#include "shell/texts/ShellTexts.h"

namespace KeyTexts {

// These names are for display. The settings file uses ActionKeyName instead, whose words must not
// change with the texts.
QString ActionName(TGameAction action) {
    switch (action) {
    case TGameAction::Left:
        return ShellText("Actions", "Left");
    case TGameAction::Right:
        return ShellText("Actions", "Right");
    case TGameAction::Turn:
        return ShellText("Actions", "Turn");
    case TGameAction::FallFast:
        return ShellText("Actions", "FallFast");
    case TGameAction::Drop:
        return ShellText("Actions", "Drop");
    case TGameAction::Pause:
        return ShellText("Actions", "Pause");
    case TGameAction::NewGame:
        return ShellText("Actions", "NewGame");
    }
    // Reached only by a value without a case above; it gives an empty name. The switch has no
    // default, so a compiler that warns about unhandled enum values can point out a new action.
    return {};
}

// Each text key is spelled like its enumerator, but nothing ties the two together: a new hotkey
// needs its own case here and an entry in the "Hotkeys" section.
QString HotkeyName(THotkey hotkey) {
    switch (hotkey) {
    case THotkey::EscapeKey:
        return ShellText("Hotkeys", "EscapeKey");
    // The name belongs to the command and not to the key, so the keypad's plus, Equal and Period
    // all lead to this one text.
    case THotkey::StyleNext:
        return ShellText("Hotkeys", "StyleNext");
    case THotkey::StylePrevious:
        return ShellText("Hotkeys", "StylePrevious");
    case THotkey::ReadMe:
        return ShellText("Hotkeys", "ReadMe");
    case THotkey::SaveTheme:
        return ShellText("Hotkeys", "SaveTheme");
    case THotkey::OpenTheme:
        return ShellText("Hotkeys", "OpenTheme");
    case THotkey::EditTheme:
        return ShellText("Hotkeys", "EditTheme");
    case THotkey::HomePage:
        return ShellText("Hotkeys", "HomePage");
    case THotkey::GamePage:
        return ShellText("Hotkeys", "GamePage");
    case THotkey::ContactPage:
        return ShellText("Hotkeys", "ContactPage");
    case THotkey::MailLink:
        return ShellText("Hotkeys", "MailLink");
    case THotkey::EditLanguage:
        return ShellText("Hotkeys", "EditLanguage");
    case THotkey::Narrower:
        return ShellText("Hotkeys", "Narrower");
    case THotkey::Wider:
        return ShellText("Hotkeys", "Wider");
    case THotkey::Shorter:
        return ShellText("Hotkeys", "Shorter");
    case THotkey::Taller:
        return ShellText("Hotkeys", "Taller");
    case THotkey::ShowBootFile:
        return ShellText("Hotkeys", "ShowBootFile");
    case THotkey::CopyBackground:
        return ShellText("Hotkeys", "CopyBackground");
    case THotkey::FontDialog:
        return ShellText("Hotkeys", "FontDialog");
    case THotkey::ShowThemeAndLanguage:
        return ShellText("Hotkeys", "ShowThemeAndLanguage");
    case THotkey::ProgramProperties:
        return ShellText("Hotkeys", "ProgramProperties");
    case THotkey::ProgramMenu:
        return ShellText("Hotkeys", "ProgramMenu");
    case THotkey::ShowTheme:
        return ShellText("Hotkeys", "ShowTheme");
    case THotkey::ShowLanguage:
        return ShellText("Hotkeys", "ShowLanguage");
    case THotkey::MoveLeft:
        return ShellText("Hotkeys", "MoveLeft");
    case THotkey::MoveRight:
        return ShellText("Hotkeys", "MoveRight");
    case THotkey::MoveUp:
        return ShellText("Hotkeys", "MoveUp");
    case THotkey::MoveDown:
        return ShellText("Hotkeys", "MoveDown");
    case THotkey::Bold:
        return ShellText("Hotkeys", "Bold");
    case THotkey::Italic:
        return ShellText("Hotkeys", "Italic");
    case THotkey::CopyWindow:
        return ShellText("Hotkeys", "CopyWindow");
    case THotkey::FontList:
        return ShellText("Hotkeys", "FontList");
    case THotkey::EditThemeAndLanguage:
        return ShellText("Hotkeys", "EditThemeAndLanguage");
    case THotkey::ToggleTools:
        return ShellText("Hotkeys", "ToggleTools");
    case THotkey::FontBigger:
        return ShellText("Hotkeys", "FontBigger");
    case THotkey::FontSmaller:
        return ShellText("Hotkeys", "FontSmaller");
    case THotkey::FullScreen:
        return ShellText("Hotkeys", "FullScreen");
    }
    // FixedKeyOwner wraps this result in an optional, so a hotkey without a case would still count
    // as the owner of its key, only with an empty name.
    return {};
}

QString MenuItemName(const char* objectName) {
    // The search gives null when the section has no entry for the object name. "SoundMI" without
    // an entry is therefore shown as "SoundMI" rather than as nothing.
    const TTextKey* key = FindTextKey(ShellTexts, "Shortcuts", objectName);
    // The text is fetched at each call and not kept, so a caller that stores the name keeps the
    // wording of that moment.
    return key ? TTexts::Current().Text(*key) : QString::fromLatin1(objectName);
}

// Keys of the "KeysDialog" section.
const char* const DialogTitle = "Title";
// These values are keys to look up, not words to show: a changed value must be changed in the text
// table too, while new wording belongs only there.
const char* const ActionColumn = "ActionColumn";
const char* const KeyColumn = "KeyColumn";
const char* const Defaults = "Defaults";
const char* const PressKey = "PressKey";
const char* const ClearKey = "ClearKey";
const char* const Hint = "Hint";
const char* const TakenByAction = "TakenByAction";
const char* const TakenByHotkey = "TakenByHotkey";
const char* const NotAKey = "NotAKey";
const char* const ActionNeedsAKey = "ActionNeedsAKey";
const char* const KeysTab = "KeysTab";
const char* const HandlingTab = "HandlingTab";
const char* const ShiftDelay = "ShiftDelay";
const char* const ShiftRepeat = "ShiftRepeat";
// The "Actions" section has a key of the same spelling. The section tells the two apart, so each
// can have its own wording.
const char* const FallFast = "FallFast";
const char* const Milliseconds = "Milliseconds";
const char* const HandlingHint = "HandlingHint";
const char* const TestField = "TestField";

} // namespace KeyTexts
