/*
 * Supplies the key names and built-in English texts of the notices and the key names of the
 * sounds, matched to TNoticeText and TSoundKind purely by position. AddMessageKeys binds entry i
 * of a key table to element i of the values, so a new entry must go at the same index in the enum
 * and its tables. A list left one short still compiles and ends in a null pointer.
 */
#include "theme/ThemeMessages.h"

// clang-format off
const std::array<const char*, NoticeTextCount> NoticeKeys = {
    "GameOver",  "Score",     "NoRoom",     "Crushed", "NoAir",    "NewBest",  "Rank",
    "Ordinals",  "NewGame",   "Paused",     "Resume",  "HintKeys", "HintDrop", "HintStart",
    "Scores",    "Name",      "Points",     "Lines",   "Level",    "Date",     "GameType1",
    "GameType2", "GameType3", "NamePrompt", "Sound",   "SoundOn",  "SoundOff", "NotEntered",
    "Mode", "Classic", "Sprint", "Ultra", "Zen", "SprintFinished", "UltraFinished", "Best",
    "Time"};
// clang-format on

const std::array<const char*, NoticeTextCount> NoticeDefaults = {
    "Game over",
    "Score: %1",
    "No room for the next figure",
    "The person was crushed",
    "The person ran out of air",
    "New best!",
    "%1 in the table",
    "1st,2nd,3rd,4th,5th,6th,7th,8th,9th,10th",
    "Enter: new game",
    "Paused",
    "Any key resumes",
    "Arrows move and turn, Space drops, P pauses",
    "Don't drop figures on the person!",
    "Any key starts the game",
    "Best scores",
    "Name",
    "Score",
    "Lines",
    "Level",
    "Date",
    "With extras",
    "Plain",
    "Chosen",
    "Your name for the score table:",
    "Sound",
    "Sound on",
    "Sound off",
    "Not entered in the score table",
    "Mode",
    "Classic",
    "Sprint (40 rows)",
    "Ultra (3 minutes)",
    "Zen",
    "Sprint finished: %1",
    "Ultra finished",
    "%1 best",
    "Time"};

// "Rows1" stands at index 4, as skRows1 does, so its setting lands in Sounds[4]. Unlike the notice
// texts, these keys accept an empty value and are skipped when only language keys are read.
const std::array<const char*, SoundCount> SoundKeys = {
    "Shift",      "Turn",         "Land",    "Drop",     "Rows1",   "Rows2",    "Rows3",  "Rows4",
    "BombGained", "BombExploded", "LevelUp", "LifeLost", "Crushed", "GameOver", "NewBest"};
