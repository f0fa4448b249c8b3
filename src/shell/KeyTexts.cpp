/*
 * Supplies the English words for keys and commands: game actions and hotkeys are named by their
 * enumerators, menu items by their object names, and the dialog's own texts are constants. The two
 * enumerator lookups give an empty text for a value they do not list, while the menu lookup hands
 * back the object name itself. Names from the lookups suit the quoted places in the message
 * templates, whose %1 and %2 are left for QString::arg to fill.
 */
#include "shell/KeyTexts.h"

#include <map>
#include <string>

namespace KeyTexts {

QString ActionName(TGameAction action) {
    // With no default case, a compiler that warns about unhandled enumerators can point here when
    // TGameAction gains one.
    switch (action) {
    case TGameAction::Left:
        return QStringLiteral("Move left");
    case TGameAction::Right:
        return QStringLiteral("Move right");
    case TGameAction::Turn:
        return QStringLiteral("Turn");
    case TGameAction::FallFast:
        return QStringLiteral("Fall fast (held)");
    case TGameAction::Drop:
        return QStringLiteral("Drop");
    case TGameAction::Pause:
        return QStringLiteral("Pause");
    case TGameAction::NewGame:
        return QStringLiteral("New game");
    }
    return {};
}

QString HotkeyName(THotkey hotkey) {
    switch (hotkey) {
    case THotkey::EscapeKey:
        return QStringLiteral("Close the window");
    case THotkey::StyleNext:
        return QStringLiteral("Next visual style");
    case THotkey::StylePrevious:
        return QStringLiteral("Previous visual style");
    case THotkey::ReadMe:
        return QStringLiteral("ReadMe.txt");
    // MenuItemName repeats this text for SaveMI and the next one for OpenMI, so a change of
    // wording has to be made in both places.
    case THotkey::SaveTheme:
        return QStringLiteral("Save theme");
    case THotkey::OpenTheme:
        return QStringLiteral("Open theme");
    case THotkey::EditTheme:
        return QStringLiteral("Edit theme file");
    case THotkey::HomePage:
        return QStringLiteral("Home page");
    case THotkey::GamePage:
        return QStringLiteral("Game page");
    case THotkey::ContactPage:
        return QStringLiteral("Contact page");
    case THotkey::MailLink:
        return QStringLiteral("Mail to the maker");
    case THotkey::EditLanguage:
        return QStringLiteral("Edit language file");
    case THotkey::Narrower:
        return QStringLiteral("Layout editing: narrower");
    case THotkey::Wider:
        return QStringLiteral("Layout editing: wider");
    // "Lower" means less height here, the opposite of "taller"; shifting a control downwards is
    // MoveDown.
    case THotkey::Shorter:
        return QStringLiteral("Layout editing: lower");
    case THotkey::Taller:
        return QStringLiteral("Layout editing: taller");
    case THotkey::ShowBootFile:
        return QStringLiteral("Show the settings file");
    case THotkey::CopyBackground:
        return QStringLiteral("Copy the background picture");
    case THotkey::FontDialog:
        return QStringLiteral("Layout editing: font dialog");
    case THotkey::ShowThemeAndLanguage:
        return QStringLiteral("Show theme and language files");
    case THotkey::ProgramProperties:
        return QStringLiteral("Program properties");
    case THotkey::ProgramMenu:
        return QStringLiteral("Program menu");
    case THotkey::ShowTheme:
        return QStringLiteral("Show the theme file");
    case THotkey::ShowLanguage:
        return QStringLiteral("Show the language file");
    // The prefix keeps this apart from the game action "Move left", which ActionName returns for a
    // different key.
    case THotkey::MoveLeft:
        return QStringLiteral("Layout editing: move left");
    case THotkey::MoveRight:
        return QStringLiteral("Layout editing: move right");
    case THotkey::MoveUp:
        return QStringLiteral("Layout editing: move up");
    case THotkey::MoveDown:
        return QStringLiteral("Layout editing: move down");
    case THotkey::Bold:
        return QStringLiteral("Layout editing: bold");
    case THotkey::Italic:
        return QStringLiteral("Layout editing: italic");
    case THotkey::CopyWindow:
        return QStringLiteral("Copy the window");
    case THotkey::FontList:
        return QStringLiteral("Layout editing: font list");
    case THotkey::EditThemeAndLanguage:
        return QStringLiteral("Edit theme and language files");
    case THotkey::ToggleTools:
        return QStringLiteral("Show or hide the Tools menu");
    case THotkey::FontBigger:
        return QStringLiteral("Layout editing: bigger font");
    case THotkey::FontSmaller:
        return QStringLiteral("Layout editing: smaller font");
    case THotkey::FullScreen:
        return QStringLiteral("Full screen");
    }
    // A value without a case ends here as a null QString, so isEmpty() tells the caller that there
    // is no name.
    return {};
}

QString MenuItemName(const char* objectName) {
    // Built once, on the first call. The keys are std::string so that names are compared by their
    // characters; with const char* keys the map would compare addresses, and an equal name stored
    // elsewhere would not be found.
    static const std::map<std::string, const char*> names{{"PauseMI", "Pause"},
                                                          {"OpenMI", "Open theme"},
                                                          {"SaveMI", "Save theme"},
                                                          {"Open2MI", "Open language"},
                                                          {"Save2MI", "Save language"},
                                                          {"ChooserMI", "Themes"},
                                                          {"RestartMI", "Restart"},
                                                          {"PathMI", "Show the program file"},
                                                          {"MIFigureGradient", "Figure gradient"},
                                                          {"BGGeneratorMI", "Background generator"},
                                                          {"KeysMI", "Keys"},
                                                          {"LandingShadowMI", "Landing shadow"},
                                                          {"ScoresMI", "Best scores"},
                                                          {"SoundMI", "Sound"}};
    // The lookup makes a std::string from objectName, which therefore must not be null.
    const auto it = names.find(objectName);
    // "ScoresMI" gives "Best scores", while an unlisted "OtherMI" comes back as "OtherMI", so a
    // new menu item still shows something until it gets an entry.
    return it == names.end() ? QString::fromLatin1(objectName) : QString::fromUtf8(it->second);
}

// These are plain pointers to literals, set before any dynamic initialisation, so other static
// objects can use them at start-up.
const char* const DialogTitle = "Keys";
const char* const ActionColumn = "Action";
// Filled by arg: arg(2) makes it "Key 2".
const char* const KeyColumn = "Key %1";
const char* const Defaults = "Defaults";
const char* const PressKey = "Press a key for \"%1\" (Escape keeps the old one).";
const char* const ClearKey = "Clear key";
// Quotes the text of ClearKey word for word, so the two must be changed together.
const char* const Hint =
    "Click a key cell, then press the new key. \"Clear key\" empties the chosen cell.";
// The key goes into %1 and its present owner into %2, here and in TakenByHotkey: "P" and "Pause"
// give: P is already the key of "Pause".
const char* const TakenByAction = "%1 is already the key of \"%2\".";
const char* const TakenByHotkey = "%1 already belongs to \"%2\".";
const char* const NotAKey = "%1 cannot be a game key.";
// Here %1 is the action, not the key as in the three messages above.
const char* const ActionNeedsAKey = "\"%1\" needs at least one key.";

} // namespace KeyTexts
