#pragma once
// The ways to play. Classic is the rules as they are; the others add an end condition and a
// clock: Sprint ends, won, at SprintRows cleared rows and its clock counts up; Ultra ends when
// its time is over and its clock counts down; Zen never ends by a full field (the top rows are
// cleared instead) and its clock counts up.
#include <QString>
#include <optional>

enum class TGameMode { Classic, Sprint, Ultra, Zen };
constexpr int GameModeCount = 4;

constexpr int SprintRows = 40;
constexpr int UltraMs = 3 * 60 * 1000;
// The clock's step: hundredths of a second.
constexpr int ClockTickMs = 10;
// Zen clears the entry rows and this many visible rows below them when the stack reaches them.
constexpr int ZenClearedRows = 10;

// "Classic", "Sprint", "Ultra", "Zen": the mode's name in the settings file.
QString GameModeName(TGameMode mode);
// The mode a name stands for (in any case); nothing for another text.
std::optional<TGameMode> GameModeFromName(const QString& name);
// The clock's text: minutes, seconds and hundredths ("1:23.45").
QString ClockText(int ms);
