// What opening the statistics window costs over a history of 10,000 generated games: from
// making the window (the query and every chart) until it is shown and the event loop has
// turned once (BM_OpenStatistics/10000; /0 the same window over an empty history), set against
// opening the score table's window over full pages (BM_OpenScoreWindow), measured in the same
// run. The goal: under 0.3 s with 10,000 games.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_statistics_open
#include "BenchMain.h"
#include "shell/history/HistoryDatabase.h"
#include "shell/history/StatisticsWindow.h"
#include "shell/play/ScoreWindow.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <map>
#include <memory>

namespace {

// A history of `count` games over the last year, of every mode and game type, made once.
const THistoryDatabase& History(int count) {
    static QTemporaryDir dir;
    static std::map<int, std::unique_ptr<THistoryDatabase>> made;
    auto& history = made[count];
    if (!history) {
        history = std::make_unique<THistoryDatabase>();
        history->Open(dir.filePath(QStringLiteral("history%1.sqlite").arg(count)));
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < count; ++i) {
            THistoryGame g;
            g.When = now.addSecs(-qint64(count - i) * 3000);
            g.Mode = static_cast<TGameMode>(i % GameModeCount);
            g.GameType = i % GameTypeCount;
            g.Score = 500 + (i * 7919) % 20000;
            g.Lines = 10 + i % 60;
            g.FiguresDropped = 40 + i % 150;
            g.DurationMs = 60000 + (i * 104729) % 400000;
            g.RowsAtOnce = {i % 9, i % 5, i % 3, i % 2, i % 7 == 0 ? 1 : 0};
            g.Ending = g.Mode == TGameMode::Sprint ? TGameEnd::Finished : TGameEnd::NoRoom;
            g.Theme = QStringLiteral("stakkato.ini");
            history->Add(g);
        }
    }
    return *history;
}

void TurnOnce() {
    bool turned = false;
    QTimer::singleShot(0, [&] { turned = true; });
    while (!turned)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void BM_OpenScoreWindow(benchmark::State& state) {
    std::array<QString, NoticeTextCount> texts;
    for (int i = 0; i < NoticeTextCount; ++i)
        texts[i] = QString::fromUtf8(NoticeDefaults[i]);
    TScoreTable table;
    for (int t = 0; t < GameTypeCount; ++t)
        for (int r = 0; r < ScoreTableSize; ++r)
            table.Pages[t] << TScoreEntry{QStringLiteral("Player %1").arg(r),    1000 - r, r, 1,
                                          QStringLiteral("2026-12-15T22:46:37"), t};
    for (auto _ : state) {
        auto window = std::make_unique<TScoreWindow>(texts, nullptr);
        window->ShowTable(table, 0, 0);
        window->show();
        TurnOnce();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

void BM_OpenStatistics(benchmark::State& state) {
    const THistoryDatabase& history = History(int(state.range(0)));
    for (auto _ : state) {
        auto window = std::make_unique<TStatisticsWindow>(&history);
        window->show();
        TurnOnce();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_OpenScoreWindow)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStatistics)
    ->Arg(0)
    ->Arg(10000)
    ->ArgName("games")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks<QApplication>(argc, argv, "BM_OpenScoreWindow");
}
