#pragma once
// The player's options for seeing and following the game, in the settings file's [Options]
// section: marks on the cells (CellMarks), the colour-blind-safe colours (SafeColours), reduced
// motion (ReduceMotion) and the size of the notice text (NoticeTextSize, 0 small .. 3
// largest). Read and written through one table of keys, under the settings file's lock.
#include <array>

class TMemIniFile;

enum class TTextSize { Small = 0, Normal = 1, Large = 2, Largest = 3 };
inline constexpr int TextSizeCount = 4;

struct TAccessOptions {
    bool CellMarks = false;
    bool SafeColours = false;
    bool ReduceMotion = false;
    TTextSize NoticeTextSize = TTextSize::Normal;
    bool operator==(const TAccessOptions&) const = default;
};

// The switches, by their key in the settings file.
struct TAccessSwitch {
    const char* Key;
    bool TAccessOptions::*Value;
};
inline constexpr std::array<TAccessSwitch, 3> AccessSwitches = {{
    {"CellMarks", &TAccessOptions::CellMarks},
    {"SafeColours", &TAccessOptions::SafeColours},
    {"ReduceMotion", &TAccessOptions::ReduceMotion},
}};
inline constexpr const char* NoticeTextSizeKey = "NoticeTextSize";

// Reads them from the settings file `ini`; a size out of range is Normal.
TAccessOptions AccessOptionsIn(const TMemIniFile& ini);
// Reads them; a missing or unreadable file gives the defaults.
TAccessOptions ReadAccessOptions();
// Writes them all; a settings file that exists but cannot be read is left alone.
void StoreAccessOptions(const TAccessOptions& options);
