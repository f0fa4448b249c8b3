#pragma once
// The player's own settings in the settings file, besides the high scores and files: the game
// keys ([Keys], one key per action), the options ([Options] LandingShadow), and in [Boot] the
// name last entered in the score table and the sound (on or off, and its volume). All are
// written under the settings file's lock.
#include "game/GameMode.h"
#include "game/Handling.h"
#include "shell/keys/KeyMap.h"
#include "shell/settings/AccessOptions.h"

#include <QString>

inline constexpr int DefaultVolume = 80;
// Replays of games that are not in the score table kept at most ([Options] ReplayLimit).
inline constexpr int DefaultReplayLimit = 100;
inline constexpr int MaxReplayLimit = 10000;

// Whether the window was last maximised or full screen ([Window] section).
struct TWindowState {
    bool Maximized = false;
    bool FullScreen = false;
};

struct TPlayerSettings {
    bool LandingShadow = false;
    TKeyMap Keys;
    QString Name;               // empty: none entered yet
    bool Sound = true;          // "Sound": off when the player muted it (M)
    int Volume = DefaultVolume; // "Volume": 0..100
    TWindowState Window;
    TAccessOptions Access; // [Options]: cell marks, safe colours, reduced motion, text size
    THandling Handling;    // [Handling] ShiftDelay, ShiftRepeat, FallFast (ms, in their ranges)
    TGameMode Mode = TGameMode::Classic;  // [Options] Mode: Classic, Sprint, Ultra or Zen
    int ReplayLimit = DefaultReplayLimit; // 1..MaxReplayLimit
};

// Reads them; a missing or unreadable file gives the defaults.
TPlayerSettings ReadPlayerSettings();
// Each writes its keys only; a settings file that exists but cannot be read is left alone.
void StoreLandingShadow(bool on);
// Writes every action's keys, so the file says what the player chose.
void StoreKeys(const TKeyMap& keys);
void StorePlayerName(const QString& name);
void StoreSound(bool on);
void StoreWindowState(const TWindowState& state);
void StoreHandling(const THandling& handling);
void StoreMode(TGameMode mode);
