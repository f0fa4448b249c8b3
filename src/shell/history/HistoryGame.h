#pragma once
// One finished game as the history keeps it: when and how long, the mode, the game type and
// its switches, the levels, the numbers of play, how it ended, the theme and the replay file.
#include "game/GameEvents.h"
#include "game/GameFacts.h"
#include "game/GameMode.h"

#include <QDateTime>
#include <QString>
#include <array>

// Rows cleared by one, two, ... five at once.
inline constexpr int MaxRowsAtOnce = 5;

struct THistoryGame {
    QDateTime When; // the end of the game, in UTC
    int DurationMs = 0;
    TGameMode Mode = TGameMode::Classic;
    int GameType = 0;
    bool Person = false;
    bool Figures = false;
    bool Bombs = false;
    int InitialLevel = 1;
    int FinalLevel = 1;
    int Score = 0;
    int Lines = 0;
    int FiguresDropped = 0;
    std::array<int, MaxRowsAtOnce> RowsAtOnce{}; // [k - 1]: how often k rows were cleared at once
    int BombsGained = 0;
    int BombsExploded = 0;
    int LivesLost = 0;
    TGameEnd Ending = TGameEnd::Stopped;
    QString Theme;
    QString Replay; // the replay file, empty when none was kept

    bool operator==(const THistoryGame&) const = default;
};

// The words the database and the CSV file keep for an ending ("NoRoom", ...), and back
// (Stopped for a word it does not know).
QString GameEndName(TGameEnd end);
TGameEnd GameEndFromName(const QString& name);
