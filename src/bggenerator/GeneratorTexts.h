#pragma once
// The background generator's texts in the language in use: the window's title, messages and
// file dialogs ("Generator"), its popup menu ("GeneratorMenu") and the two lines of each
// control's tool tip ("GeneratorHints", "GeneratorHelp"), keyed by the control's name.
#include "platform/TextTable.h"

extern const TTextTable GeneratorTexts;

QString GeneratorText(const char* section, const char* key);
inline QString GeneratorText(const char* key) {
    return GeneratorText("Generator", key);
}
