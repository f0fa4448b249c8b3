#pragma once
// Reading a theme file into plain values, writing values back, and listing the keys; all
// three follow the one table of keys.
#include "theme/ThemeKeys.h"

#include <QString>
#include <vector>

class TMemIniFile;

// Theme and language files larger than this are not read: they open as unreadable, so the
// defaults apply and the file is never written over. The themes that come with the program
// are a few kilobytes, and reading costs time in the size of the file.
inline constexpr qint64 MaxThemeFileSize = 1024 * 1024;

// All keys, or only the captions and menu texts that language files carry.
enum class TThemeScope { All, Language };

// Reads the keys in their order into `values`, which hold the defaults (a fresh
// TThemeValues for a theme). Missing keys and text where a number belongs keep the default;
// numbers with a range are clamped into it. With the language scope only captions and menu
// texts are read and nothing is computed.
void ReadTheme(const TMemIniFile& ini, TThemeValues& values, const TThemeReadContext& context,
               TThemeScope scope = TThemeScope::All);

// Reads only the keys a saved theme copies from the theme file in use (TThemeKey::Copied: the
// picture files and picture settings); a key the file lacks takes the empty theme's value.
void ReadCopiedKeys(const TMemIniFile& ini, TThemeValues& values);

// Writes every key (or the language keys) of `values`, booleans as 1 and 0, numbers as they
// stand (places and sizes moved outside their ranges at run time included: the reader clamps
// them when the file is read), so that reading gives the same values back. The file is not
// saved.
void WriteTheme(TMemIniFile& ini, const TThemeValues& values, TThemeScope scope = TThemeScope::All);

// One key's setting as the file holds it (clamped only where the key says so).
QString KeyValueText(const TThemeKey& key, const TThemeValues& values);

// A line of the key listing, for the documentation of the theme format.
struct TThemeKeyInfo {
    QString Section, Key, Kind, Default, Range;
};
// Every key in reading order. The default is that of an empty theme, or the note of a default
// that follows other settings.
std::vector<TThemeKeyInfo> ListThemeKeys();
