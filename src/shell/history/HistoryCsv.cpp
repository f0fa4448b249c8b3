/*
 * Builds the CSV text whole in memory, then saves it to a file in one step. The header comes from
 * the database's column list while the values are put together by hand here, so the two have to
 * keep the same order.
 */
#include "shell/history/HistoryCsv.h"

#include "shell/history/HistoryDatabase.h"

#include <QSaveFile>

namespace {

// The quoting works on the UTF-8 bytes; the characters looked for are ASCII and cannot occur
// inside a longer character. For example, a"b becomes "a""b".
QByteArray Field(const QString& text) {
    QByteArray bytes = text.toUtf8();
    if (!bytes.contains(',') && !bytes.contains('"') && !bytes.contains('\n') &&
        !bytes.contains('\r'))
        return bytes;
    bytes.replace('"', "\"\"");
    return '"' + bytes + '"';
}

QByteArray Number(qint64 n) {
    return QByteArray::number(n);
}

} // namespace

QByteArray HistoryCsv(const QList<THistoryGame>& games) {
    QByteArray csv = HistoryColumns().join(QLatin1Char(',')).toUtf8() + "\r\n";
    for (const THistoryGame& g : games) {
        QList<QByteArray> fields{Field(g.When.toUTC().toString(Qt::ISODate)),
                                 Number(g.DurationMs),
                                 Field(GameModeName(g.Mode)),
                                 Number(g.GameType),
                                 Number(g.Person),
                                 Number(g.Figures),
                                 Number(g.Bombs),
                                 Number(g.InitialLevel),
                                 Number(g.FinalLevel),
                                 Number(g.Score),
                                 Number(g.Lines),
                                 Number(g.FiguresDropped)};
        for (int n : g.RowsAtOnce)
            fields << Number(n);
        // The replay comes last because HistoryColumns() appends it after the base columns.
        fields << Number(g.BombsGained) << Number(g.BombsExploded) << Number(g.LivesLost)
               << Field(GameEndName(g.Ending)) << Field(g.Theme) << Field(g.Replay);
        csv += fields.join(',') + "\r\n";
    }
    return csv;
}

bool ExportHistoryCsv(const THistoryDatabase& history, const QString& path) {
    if (!history.IsOpen() || path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray csv = HistoryCsv(history.Games());
    // QSaveFile replaces the target only in commit(); after a short write commit() is not reached
    // and the old file stays.
    return file.write(csv) == csv.size() && file.commit();
}
