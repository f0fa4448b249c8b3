#pragma once
// The player's settings in the settings file besides the high scores and files: the game
// keys ([Keys], one key per action) and the options ([Options] LandingShadow).
#include "shell/KeyMap.h"

struct TPlayerSettings {
    bool LandingShadow = false;
    TKeyMap Keys;
};

// Reads them; a missing or unreadable file gives the defaults.
TPlayerSettings ReadPlayerSettings();
void StoreLandingShadow(bool on);
// Writes every action's keys, so the file says what the player chose.
void StoreKeys(const TKeyMap& keys);
