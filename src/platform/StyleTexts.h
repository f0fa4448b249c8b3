#pragma once
// The visual styles' names as the Style menu shows them, in the language in use. Themes and
// the settings name a style by its own (English) name; only the menu shows the translation.
#include "platform/TextTable.h"

extern const TTextTable StyleTexts;

// The shown name of style `name`; the name itself for a style the table does not know.
QString StyleCaption(const QString& name);
