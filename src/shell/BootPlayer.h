#pragma once
// The player's own keys of the settings file: the name last entered in the score table and
// the sound (on or off, and its volume). Kept apart from the high scores, theme and language,
// in the same file and under the same lock.
#include <QString>

inline constexpr int DefaultVolume = 80;

struct TPlayerSettings {
    QString Name;               // empty: none entered yet
    bool Sound = true;          // "Sound": off when the player muted it (M)
    int Volume = DefaultVolume; // "Volume": 0..100
};

TPlayerSettings ReadPlayerSettings();
// Each writes its keys only; a settings file that exists but cannot be read is left alone.
void StorePlayerName(const QString& name);
void StoreSound(bool on);
