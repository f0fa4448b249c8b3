#pragma once
// The names under which theme and language files know the window's buttons and labels, in
// the order of TButtonIndex and of the caption and value labels (DefaultLayout.h).
#include "theme/DefaultLayout.h"

// Button sections are "Button" + name; the name is also the caption a file leaves unset.
inline constexpr const char* ButtonNames[ButtonCount] = {
    "Start", "Pause", "Up", "Left", "Right", "Down", "Space", "Minimize", "Close", "Menu"};
// Caption label sections are "Text" + name; the name is also the default caption.
inline constexpr const char* TextNames[CaptionCount] = {"Score",     "Lines", "Level",   "Life",
                                                        "HighScore", "Next",  "Stakkato"};
// Value label sections.
inline constexpr const char* ValueSections[ValueCount] = {"ValueScore", "ValueLines", "ValueLevel",
                                                          "ValueLife", "ValueHighScore"};
