#pragma once
// The texts of the notices, the score table and the new menu items (language files and themes,
// section "Notices"), and the sound files a theme may name (section "Sounds").
#include <array>

// Texts, in the order of NoticeKeys.
enum TNoticeText {
    ntGameOver,
    ntScore,
    ntNoRoom,
    ntCrushed,
    ntNoAir,
    ntNewBest,
    ntRank,
    ntOrdinals,
    ntNewGame,
    ntPaused,
    ntResume,
    ntHintKeys,
    ntHintDrop,
    ntHintStart,
    ntScores,
    ntName,
    ntPoints,
    ntLines,
    ntLevel,
    ntDate,
    ntGameType1,
    ntGameType2,
    ntGameType3,
    ntNamePrompt,
    ntSound,
    ntSoundOn,
    ntSoundOff,
    ntNotEntered,
    ntMode,
    ntClassic,
    ntSprint,
    ntUltra,
    ntZen,
    ntSprintFinished,
    ntUltraFinished,
    ntBest,
    ntTime,
    NoticeTextCount
};
extern const std::array<const char*, NoticeTextCount> NoticeKeys;     // "GameOver", ...
extern const std::array<const char*, NoticeTextCount> NoticeDefaults; // "Game over", ...

// Sounds, in the order of SoundKeys.
enum TSoundKind {
    skShift,
    skTurn,
    skLand,
    skDrop,
    skRows1,
    skRows2,
    skRows3,
    skRows4,
    skBombGained,
    skBombExploded,
    skLevelUp,
    skLifeLost,
    skCrushed,
    skGameOver,
    skNewBest,
    SoundCount
};
extern const std::array<const char*, SoundCount> SoundKeys; // "Shift", ... (also the file names)
