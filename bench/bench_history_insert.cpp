// What keeping one finished game costs: one game's insert into the history (its own
// transaction, in the write-ahead log) over a history of 10,000 games, set against adding one
// entry to the score table (read, merge and atomic write of scores.ini under its lock),
// measured in the same run.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_history_insert
#include "BenchMain.h"
#include "shell/history/HistoryDatabase.h"
#include "shell/play/ScoreTable.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

THistoryGame Game(int i) {
    THistoryGame g;
    g.When = QDateTime::currentDateTimeUtc();
    g.Mode = static_cast<TGameMode>(i % GameModeCount);
    g.Score = 500 + i;
    g.Lines = 20;
    g.FiguresDropped = 80;
    g.DurationMs = 120000;
    g.RowsAtOnce = {6, 3, 1, 1, 0};
    g.Ending = TGameEnd::NoRoom;
    g.Theme = QStringLiteral("stakkato.ini");
    return g;
}

void BM_AddScoreEntry(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scores.ini"));
    int i = 0;
    for (auto _ : state) {
        TScoreEntry e{
            QStringLiteral("Player"), 1000 + ++i, 10, 1, QStringLiteral("2026-12-15T22:46:37"), 0};
        benchmark::DoNotOptimize(AddScore(path, e).Stored);
    }
}

void BM_HistoryInsert(benchmark::State& state) {
    QTemporaryDir dir;
    THistoryDatabase history;
    history.Open(dir.filePath(QStringLiteral("history.sqlite")));
    for (int i = 0; i < 10000; ++i)
        history.Add(Game(i));
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(history.Add(Game(++i)));
}

} // namespace

BENCHMARK(BM_AddScoreEntry)->Iterations(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HistoryInsert)->Iterations(200)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    return RunBenchmarks<QCoreApplication>(argc, argv, "BM_AddScoreEntry");
}
