#pragma once
// The history as CSV: a header line with the column names, then one line per game, the oldest
// first; UTF-8, dates in ISO 8601 (UTC), texts quoted where they hold a comma, a quote or a
// line break (RFC 4180).
#include "shell/history/HistoryGame.h"

#include <QByteArray>
#include <QList>

class THistoryDatabase;

QByteArray HistoryCsv(const QList<THistoryGame>& games);
// Writes every game of `history` to `path` at once (atomically: a failed write leaves what
// was there); false when it could not be written.
bool ExportHistoryCsv(const THistoryDatabase& history, const QString& path);
