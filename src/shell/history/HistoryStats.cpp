/*
 * Reads the games that pass the filter in one query and gathers totals and curve points in a
 * single pass over the rows. A closed history or a failed query gives empty statistics.
 */
#include "shell/history/HistoryStats.h"

#include "shell/history/HistoryDatabase.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

THistoryStats QueryHistoryStats(const THistoryDatabase& history, const THistoryFilter& filter) {
    THistoryStats stats;
    if (!history.IsOpen())
        return stats;
    // The conditions are the program's own words; every value is bound.
    QStringList where;
    // The placeholders are bound by position, so each condition adds its value here in the same
    // order.
    QVariantList values;
    if (filter.Mode) {
        where << QStringLiteral("mode = ?");
        values << GameModeName(*filter.Mode);
    }
    if (filter.GameType) {
        where << QStringLiteral("game_type = ?");
        values << *filter.GameType;
    }
    if (filter.Days > 0) {
        where << QStringLiteral("played_at >= ?");
        // Times are stored as UTC text in this same ISO form, so comparing the texts compares the
        // times. With Days 7, a game exactly seven days old still counts.
        values << filter.Now.toUTC().addDays(-filter.Days).toString(Qt::ISODate);
    }
    QString sql = QStringLiteral(
        "SELECT duration_ms, mode, score, lines, figures_dropped, ending, rows1, rows2, rows3, "
        "rows4, rows5, bombs_gained, bombs_exploded FROM games");
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND "));
    // The running best score and the game numbers on the curves depend on the oldest game coming
    // first.
    sql += QStringLiteral(" ORDER BY played_at, id");
    QSqlQuery q(QSqlDatabase::database(history.ConnectionName()));
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        return stats;
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec())
        return stats;
    constexpr qint64 Big = 1000000000;
    // Reads a column of the current row, held to 0 to Big; a value that is no number counts as 0.
    // The column numbers follow the SELECT list.
    const auto number = [&](int column) {
        return std::clamp<qint64>(q.value(column).toLongLong(), 0, Big);
    };
    qint64 best = 0;
    int sprints = 0;
    while (q.next()) {
        const double n = ++stats.Games;
        const qint64 ms = number(0);
        const qint64 score = number(2);
        const qint64 lines = number(3);
        best = std::max(best, score);
        stats.PlayMs += ms;
        stats.Rows += lines;
        stats.Score << QPointF(n, score);
        stats.BestScore << QPointF(n, best);
        // For example, 90000 ms are 1.5 minutes, so 30 lines give 20 per minute. A duration of 0
        // gives a rate of 0 instead of a division by zero.
        const double minutes = ms / 60000.0;
        stats.LinesPerMinute << QPointF(n, minutes > 0 ? lines / minutes : 0);
        stats.FiguresPerMinute << QPointF(n, minutes > 0 ? number(4) / minutes : 0);
        const TGameEnd ending = GameEndFromName(q.value(5).toString());
        ++stats.Endings[ending];
        // Finished sprints have their own numbering: the third one is drawn at 3, however many
        // other games lie between.
        if (q.value(1).toString() == GameModeName(TGameMode::Sprint) &&
            ending == TGameEnd::Finished)
            stats.SprintSeconds << QPointF(++sprints, ms / 1000.0);
        for (int k = 0; k < MaxRowsAtOnce; ++k)
            stats.RowsAtOnce[k] += number(6 + k);
        stats.BombsGained += number(11);
        stats.BombsExploded += number(12);
    }
    return stats;
}
