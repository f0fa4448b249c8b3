/*
 * Holds the shell's wording as rows of section, key and English text, and puts the program's text
 * tables in order. ShellText hands a section and key to TableText together with this table.
 * NewTextTables and AllTextTables serve code that goes through whole tables instead, such as
 * LanguageFileText, which writes one line per row. AllTextTables is built on NewTextTables, so the
 * order given there carries through to the written file.
 */
#include "shell/texts/ShellTexts.h"

#include "bggenerator/GeneratorTexts.h"
#include "platform/StyleTexts.h"
#include "theme/LanguageTexts.h"

namespace {

// clang-format off
const TTextKey Keys[] = {
    // Menu items beyond the popup menu's own texts, by item, and the file menu of F2 / Shift+F2.
    {"Menu", "RestartMI", "Restart"},
    {"Menu", "ThemeMI2", "Theme"},
    {"Menu", "LanguageMI2", "Language"},
    {"Menu", "BootMI", "Boot"},
    {"Menu", "PathMI", "Path"},
    {"Menu", "MIFigureGradient", "Figure gradient"},
    {"Menu", "BGGeneratorMI", "Background generator"},
    {"Menu", "notepadMI", "Text editor"},
    {"Menu", "MSPaintMI", "Paint"},
    {"Menu", "CalcMI", "Calculator"},
    {"Menu", "MagnifyMI", "Magnifier"},
    {"Menu", "ThemesMI", "Themes"},
    {"Menu", "ChooserMI", "Themes"},
    {"Menu", "HelpMI", "Help"},
    {"Menu", "FullScreenMI", "Full screen"},
    {"Menu", "FigureGradientSE", "Figure gradient"},
    {"Menu", "ShellOpen", "Open"},
    {"Menu", "ShellShow", "Show in folder"},
    {"Menu", "ShellProperties", "Properties"},
    {"Menu", "ShellCopyPath", "Copy path"},
    // Messages in boxes and notes.
    {"MessageBoxes", "SettingsUnreadable", "The settings file %1 could not be read. Your settings will not be saved this time."},
    {"MessageBoxes", "LanguageNotWritten", "The language file \"%1\" could not be written; it was left as it was."},
    {"MessageBoxes", "ThemeInUseUnreadable", "The theme in use, %1, could not be read, so it was not saved."},
    {"MessageBoxes", "ThemeFileUnreadable", "The theme file %1 could not be read, so it was not changed."},
    {"MessageBoxes", "ThemeNotSaved", "The theme could not be saved to %1. The file was not changed."},
    {"MessageBoxes", "UseBackgroundTitle", "Use as background"},
    {"MessageBoxes", "UseBackgroundAsk", "The theme \"%1\" with this background is now among your themes. Switch to it now?"},
    {"MessageBoxes", "StyleMissing", "The theme asks for the visual style \"%1\", which is not available. The style in use stays."},
    // The question before layout edits that were not saved would be lost (closing, another theme).
    {"UnsavedLayout", "Text", "Buttons or labels were moved or restyled, and the layout was not saved. Save it as a theme first?"},
    {"UnsavedLayout", "Save", "Save"},
    {"UnsavedLayout", "Discard", "Discard"},
    {"UnsavedLayout", "Cancel", "Cancel"},
    // File dialogs: titles and the filter's description.
    {"Dialogs", "OpenTheme", "Open theme"},
    {"Dialogs", "SaveTheme", "Save theme"},
    {"Dialogs", "OpenLanguage", "Open language file"},
    {"Dialogs", "SaveLanguage", "Save language file"},
    {"Dialogs", "IniFilter", "Ini"},
    // The game actions as the Keys dialog names them.
    {"Actions", "Left", "Move left"},
    {"Actions", "Right", "Move right"},
    {"Actions", "Turn", "Turn"},
    {"Actions", "FallFast", "Fall fast (held)"},
    {"Actions", "Drop", "Drop"},
    {"Actions", "Pause", "Pause"},
    {"Actions", "NewGame", "New game"},
    // The fixed hotkeys, named where a game key would clash with them.
    {"Hotkeys", "EscapeKey", "Close the window"},
    {"Hotkeys", "StyleNext", "Next visual style"},
    {"Hotkeys", "StylePrevious", "Previous visual style"},
    {"Hotkeys", "ReadMe", "ReadMe.txt"},
    {"Hotkeys", "SaveTheme", "Save theme"},
    {"Hotkeys", "OpenTheme", "Open theme"},
    {"Hotkeys", "EditTheme", "Edit theme file"},
    {"Hotkeys", "HomePage", "Home page"},
    {"Hotkeys", "GamePage", "Game page"},
    {"Hotkeys", "ContactPage", "Contact page"},
    {"Hotkeys", "MailLink", "Mail to the maker"},
    {"Hotkeys", "EditLanguage", "Edit language file"},
    {"Hotkeys", "Narrower", "Layout editing: narrower"},
    {"Hotkeys", "Wider", "Layout editing: wider"},
    {"Hotkeys", "Shorter", "Layout editing: lower"},
    {"Hotkeys", "Taller", "Layout editing: taller"},
    {"Hotkeys", "ShowBootFile", "Show the settings file"},
    {"Hotkeys", "CopyBackground", "Copy the background picture"},
    {"Hotkeys", "FontDialog", "Layout editing: font dialog"},
    {"Hotkeys", "ShowThemeAndLanguage", "Show theme and language files"},
    {"Hotkeys", "ProgramProperties", "Program properties"},
    {"Hotkeys", "ProgramMenu", "Program menu"},
    {"Hotkeys", "ShowTheme", "Show the theme file"},
    {"Hotkeys", "ShowLanguage", "Show the language file"},
    {"Hotkeys", "MoveLeft", "Layout editing: move left"},
    {"Hotkeys", "MoveRight", "Layout editing: move right"},
    {"Hotkeys", "MoveUp", "Layout editing: move up"},
    {"Hotkeys", "MoveDown", "Layout editing: move down"},
    {"Hotkeys", "Bold", "Layout editing: bold"},
    {"Hotkeys", "Italic", "Layout editing: italic"},
    {"Hotkeys", "CopyWindow", "Copy the window"},
    {"Hotkeys", "FontList", "Layout editing: font list"},
    {"Hotkeys", "EditThemeAndLanguage", "Edit theme and language files"},
    {"Hotkeys", "ToggleTools", "Show or hide the Tools menu"},
    {"Hotkeys", "FontBigger", "Layout editing: bigger font"},
    {"Hotkeys", "FontSmaller", "Layout editing: smaller font"},
    {"Hotkeys", "FullScreen", "Full screen"},
    // Menu items with fixed shortcuts, named the same way.
    {"Shortcuts", "PauseMI", "Pause"},
    {"Shortcuts", "OpenMI", "Open theme"},
    {"Shortcuts", "SaveMI", "Save theme"},
    {"Shortcuts", "Open2MI", "Open language"},
    {"Shortcuts", "Save2MI", "Save language"},
    {"Shortcuts", "RestartMI", "Restart"},
    {"Shortcuts", "PathMI", "Show the program file"},
    {"Shortcuts", "MIFigureGradient", "Figure gradient"},
    {"Shortcuts", "BGGeneratorMI", "Background generator"},
    {"Shortcuts", "KeysMI", "Keys"},
    {"Shortcuts", "LandingShadowMI", "Landing shadow"},
    {"Shortcuts", "ScoresMI", "Best scores"},
    {"Shortcuts", "SoundMI", "Sound"},
    {"Shortcuts", "ChooserMI", "Themes"},
    // The guide's own window, for a desktop that cannot open it.
    {"Guide", "Title", "Player's guide"},
    {"Guide", "Find", "Find:"},
    {"Guide", "NotFound", "Not found"},
    {"Guide", "Unreadable", "The guide %1 could not be read."},
    // The Keys dialog.
    {"KeysDialog", "Title", "Keys"},
    {"KeysDialog", "ActionColumn", "Action"},
    {"KeysDialog", "KeyColumn", "Key %1"},
    {"KeysDialog", "Defaults", "Defaults"},
    {"KeysDialog", "PressKey", "Press a key for \"%1\" (Escape keeps the old one)."},
    {"KeysDialog", "ClearKey", "Clear key"},
    {"KeysDialog", "Hint", "Click a key cell, then press the new key. \"Clear key\" empties the chosen cell."},
    {"KeysDialog", "TakenByAction", "%1 is already the key of \"%2\"."},
    {"KeysDialog", "TakenByHotkey", "%1 already belongs to \"%2\"."},
    {"KeysDialog", "NotAKey", "%1 cannot be a game key."},
    {"KeysDialog", "ActionNeedsAKey", "\"%1\" needs at least one key."},
    // The theme chooser: the line under a theme's name is its cell size and game type.
    {"ThemeChooser", "Title", "Themes"},
    {"ThemeChooser", "Open", "Open"},
    {"ThemeChooser", "Close", "Close"},
    {"ThemeChooser", "Details", "%1 px, %2"},
    {"ThemeChooser", "Full", "full"},
    {"ThemeChooser", "Plain", "plain"},
    {"ThemeChooser", "Custom", "custom"},
    {"ThemeChooser", "Unreadable", "cannot be read"},
    // Replays: the menu items, the score table's buttons, the watch bar and what opening one says.
    {"Replays", "WatchMI", "Watch a replay..."},
    {"Replays", "SaveMI", "Save replay as..."},
    {"Replays", "ChallengeMI", "Play this replay's game"},
    {"Replays", "Watch", "Watch"},
    {"Replays", "SaveAs", "Save as..."},
    {"Replays", "Play", "Play"},
    {"Replays", "Pause", "Pause"},
    {"Replays", "Step", "Next figure"},
    {"Replays", "FromHere", "Play from here"},
    {"Replays", "Close", "Close"},
    {"Replays", "Speed", "Speed"},
    {"Replays", "Verified", "Verified"},
    {"Replays", "Mismatch", "Does not match"},
    {"Replays", "OpenTitle", "Watch a replay"},
    {"Replays", "SaveTitle", "Save replay as"},
    {"Replays", "Filter", "Replays (*.stakkato-replay)"},
    {"Replays", "Refused", "The replay %1 cannot be played: %2."},
    {"Replays", "Unreadable", "the file could not be read"},
    {"Replays", "NotAReplay", "it is not a replay"},
    {"Replays", "Newer", "it was made by a newer version of the game"},
    {"Replays", "TooLarge", "it is larger than any game"},
    {"Replays", "Truncated", "it is cut short"},
    {"Replays", "Damaged", "it is damaged"},
    {"Replays", "BadStart", "its start is missing or out of range"},
    {"Replays", "BadInput", "it holds an input the game does not know"},
    {"Replays", "NotSaved", "The replay could not be saved to %1."},
    {"Replays", "Challenge", "Your score: %1. The replay's: %2."},
};
// clang-format on

} // namespace

// Gives the rows, private to this file, a name that other files can use. The order of the rows
// matters: LanguageFileText starts a new header whenever the section differs from the row before,
// so a "Menu" row placed after the "Dialogs" rows would put a second "[Menu]" into the file. Each
// text is written there unescaped as "Key=text" on one line, so a line break inside a text would
// split its entry. Section and key names are converted as Latin-1 but the English text as UTF-8,
// so only the text may hold characters beyond ASCII.
const TTextTable ShellTexts{Keys};

// Takes the section as well as the key because keys repeat: "PathMI" is "Path" under "Menu" but
// "Show the program file" under "Shortcuts". Markers such as %1 are for the caller to fill.
// ChooserTexts::Details does so: in English, "%1 px, %2" with cell size 24 and game type 1 becomes
// "24 px, plain". QString::arg replaces the lowest-numbered marker left, so a translation may put
// %2 before %1. With chained calls, a first value that itself contains "%2" would have that part
// replaced by the second call.
QString ShellText(const char* section, const char* key) {
    return TableText(ShellTexts, section, key);
}

// The order here is also the order in a language file, since AllTextTables appends this list
// unchanged. LanguageFileTexts is left out on purpose: the theme key table reads those texts, and
// listing them here would also make AllTextTables return them twice, so that a written file
// repeated their sections.
std::vector<TTextTable> NewTextTables() {
    return {ShellTexts, StyleTexts, GeneratorTexts};
}

// The result holds LanguageFileTexts, ShellTexts, StyleTexts and GeneratorTexts, in that order.
// The vector is built anew on each call, so a caller may change its own list without affecting the
// next one. A range-based for directly over the call works too, because the loop keeps the
// returned vector alive until it ends.
std::vector<TTextTable> AllTextTables() {
    std::vector<TTextTable> tables{LanguageFileTexts};
    // Going through NewTextTables instead of naming its tables again keeps the two lists in step:
    // a table added there reaches the written language file with no change here.
    for (const TTextTable& t : NewTextTables())
        tables.push_back(t);
    return tables;
}
