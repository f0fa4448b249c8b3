#pragma once
// The per-user settings file, boot.ini in the folder "Stakkato" below the user's
// configuration folder: the high score of each game type, the last theme and language, and
// whether the Tools menu is shown. Every operation opens, uses and writes the file at once,
// under the file's lock (platform/FileLock.h): instances running side by side keep each
// other's keys. Write failures are ignored, the game goes on.
#include "game/GameFacts.h"
#include "shell/settings/ScoreRecord.h"
#include "theme/ThemeReader.h"

#include <QString>
#include <functional>

// The built-in high scores of the game types (HighScoreFloorA) are never lowered by a stored one.
inline constexpr int MaxHighScore = 999999999;

// The settings file and the score table beside it are read only up to the size of a theme
// file: both hold a few kilobytes, and a larger one opens as unreadable (the defaults apply,
// and the file is never written over).
inline constexpr qint64 MaxSettingsFileSize = MaxThemeFileSize;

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
// How often this run has read the settings file for its values (to see that the start reads it
// only as often as it needs); the reading that each write does under the lock is not counted.
int BootFileReads();

// A settings file that exists but could not be read is never written: writing it would keep
// only the new key. The player is told once per run, through this notifier, with the file's
// path. The window sets it; without one nothing is shown. Setting it allows one more message.
using TBootReadFailure = std::function<void(const QString& path)>;
void SetBootReadFailureNotifier(TBootReadFailure notifier);

// Called when a game ends and when the window closes: when highScore has risen above
// oldScore, oldScore takes it and "HighScore<gameType + 1>" is raised to it, unless the file
// holds a higher score already (another instance stored it meanwhile): a stored high score
// is never lowered. Returns whether highScore had risen above oldScore.
bool SaveHighScore(int gameType, int highScore, int& oldScore);
// Stores the theme as the start-up default (a bare name when it lies in the settings
// folder, else its full path) with the Tools menu's visibility. The caller has checked the
// theme with CorrectFile.
void StoreTheme(const QString& themeFile, bool tools);
// Stores the language file exactly as given.
// Both store any file name faithfully: names that an INI value cannot hold as they are (line
// breaks, spaces at either end, a double quote first) are stored quoted and read back as
// they were; all others are stored unchanged.
void StoreLanguage(const QString& languageFile);

class TMemIniFile;
// The player's other sections of the settings file go through the same paths: `read` sees
// the file when it exists and could be read (returns whether it did); `change` fills the file,
// which is then written unless it exists but could not be read.
bool ReadBootSections(const std::function<void(const TMemIniFile& ini)>& read);
void UpdateBootSections(const std::function<void(TMemIniFile& ini)>& change);
