#pragma once
// The texts that theme and language files have always carried (the buttons' and caption
// labels' "Caption", "PopupMenu" and "Notices"), with the English file's texts. The theme key
// table reads and writes them; this list lets the whole text table name them too, for the
// English file, complete translations and saving a language file.
#include "platform/TextTable.h"

extern const TTextTable LanguageFileTexts;
