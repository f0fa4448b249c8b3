#pragma once
// What the statistics window draws, asked of the history with a filter: per game the score
// with the running best, lines and figures per minute; the sprint times; how games ended; the
// rows cleared at once; and the totals.
#include "shell/history/HistoryGame.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <array>
#include <map>
#include <optional>

class THistoryDatabase;

struct THistoryFilter {
    std::optional<TGameMode> Mode; // none: every mode
    std::optional<int> GameType;   // none: every game type
    int Days = 0;                  // the last `Days` days before Now; 0: all
    QDateTime Now = QDateTime::currentDateTimeUtc();
};

struct THistoryStats {
    int Games = 0;
    qint64 PlayMs = 0;
    qint64 Rows = 0;
    qint64 BombsGained = 0;
    qint64 BombsExploded = 0;
    // Per game, by its number in time order (1, 2, ...).
    QList<QPointF> Score;
    QList<QPointF> BestScore; // the best score up to and with that game
    QList<QPointF> LinesPerMinute;
    QList<QPointF> FiguresPerMinute;
    // The finished sprints, by their number, in seconds.
    QList<QPointF> SprintSeconds;
    std::map<TGameEnd, int> Endings;
    std::array<qint64, MaxRowsAtOnce> RowsAtOnce{};
};

THistoryStats QueryHistoryStats(const THistoryDatabase& history, const THistoryFilter& filter);
