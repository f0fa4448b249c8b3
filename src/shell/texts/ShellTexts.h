#pragma once
// The main window's texts in the language in use, beyond the captions, popup menu texts and
// notices that theme and language files have always carried: the other menu items, message
// boxes, file dialogs and the Keys dialog with the names of the actions and hotkeys.
#include "platform/TextTable.h"

#include <vector>

extern const TTextTable ShellTexts;

QString ShellText(const char* section, const char* key);

// The tables beyond the texts the theme key table reads: the shell's, the styles' and the
// generator's. A language file fills them through TTexts.
std::vector<TTextTable> NewTextTables();
// Every text table of the program, in the order a language file lists them: the captions,
// popup menu texts and notices first, then the shell's, the styles' and the generator's.
std::vector<TTextTable> AllTextTables();
