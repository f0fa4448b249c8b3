#pragma once
// The per-user settings file, boot.ini in the folder "Stakkato" below the user's
// configuration folder: the high score of each game type, the last theme and language, and
// whether the Tools menu is shown. Every operation opens, uses and writes the file at once;
// write failures are ignored, the game goes on.
#include "game/GameFacts.h"
#include "shell/ScoreRecord.h"

#include <QString>
#include <functional>

// The built-in high scores of the game types (HighScoreFloorA) are never lowered by a stored one.
inline constexpr int MaxHighScore = 999999999;

// The settings folder with a trailing "/"; empty when the system names no configuration
// folder (nothing is then read or written).
QString BootFolder();
// The settings file's full path; with createFolder the folder is created when missing.
QString GetBootFile(bool createFolder);

struct TBootSettings {
    int HighScoreA[GameTypeCount] = {HighScoreFloorA[0], HighScoreFloorA[1], HighScoreFloorA[2]};
    QString Theme;    // as stored: a full path, or a bare name for the settings folder
    QString Language; // as stored
    bool Tools = true;
    bool Exists = false;     // whether there was a settings file to read
    bool ReadFailed = false; // it was there but could not be read: defaults, and no saving
};
// Reads the settings file; never creates the folder or the file.
TBootSettings ReadBootFile();

// A settings file that exists but could not be read is never written: writing it would keep
// only the new key. The player is told once per run, through this notifier, with the file's
// path. The window sets it; without one nothing is shown. Setting it allows one more message.
using TBootReadFailure = std::function<void(const QString& path)>;
void SetBootReadFailureNotifier(TBootReadFailure notifier);

// Called when a game ends and when the window closes: when highScore has risen above
// oldScore, oldScore takes it and "HighScore<gameType + 1>" is written. Returns whether
// it had risen.
bool SaveHighScore(int gameType, int highScore, int& oldScore);
// Stores the theme as the start-up default (a bare name when it lies in the settings
// folder, else its full path) with the Tools menu's visibility. The caller has checked the
// theme with CorrectFile.
void StoreTheme(const QString& themeFile, bool tools);
// Stores the language file exactly as given.
void StoreLanguage(const QString& languageFile);

// Whether the window was last maximised or full screen ([Window] section); both false when
// the file or the keys are missing.
struct TWindowState {
    bool Maximized = false;
    bool FullScreen = false;
};
TWindowState ReadWindowState();
void StoreWindowState(const TWindowState& state);
