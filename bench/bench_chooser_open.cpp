// What opening the Themes window costs with many themes and with large theme files: made by
// the benchmark in a temporary folder (the large ones as hard links of one file, so that 5,000
// of them need 1 MB of disk).
// BM_OpenChooser/N/KB: from opening the window over N themes of KB kilobytes until it is shown
// and the event loop has turned once.
// BM_LongestTurn/N/KB: the longest time the event loop stood still (a 1 ms timer of the main
// window missed its turns) from opening until every entry is listed and the first thumbnails
// are drawn (with the real drawing and an empty cache); BM_LongestTurnBigPicture the same for
// themes with a large background picture.
// Both are set against opening over one small theme (BM_OpenOneTheme), measured in the same run.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_chooser_open
#include "BenchMain.h"
#include "shell/themes/ThemeChooser.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <tuple>
#include <unistd.h>

namespace {

constexpr int DrawnFirst = 8; // thumbnails the window must have drawn before a fill counts

// A theme of about `kilobytes` KB: a few looks, then sections the reader still parses; with
// `picture`, a background picture of the largest size allowed, of one colour (a few
// kilobytes of file that decode to 33 MB).
QByteArray ThemeText(int kilobytes, bool picture) {
    QByteArray text("[Stakkato]\nFigureSize=16\nGameType=2\nColor=$808080\n"
                    "[Field]\nColor=$00C000\nGrid=0\n");
    if (picture)
        text += "[Pictures]\nBackground=big.png\n";
    const qint64 size = qint64(kilobytes) * 1024 - 64;
    for (int i = 0; text.size() < size; ++i)
        text += "[Pad" + QByteArray::number(i) + "]\nKey=" + QByteArray(20, 'x') + "\n";
    return text;
}

// N themes of one size, made once per run; the cache folder is the benchmark's own.
class TThemeSet {
public:
    TThemeSet(int count, int kilobytes, bool picture) {
        if (picture) {
            QImage big(3840, 2160, QImage::Format_RGB32);
            big.fill(QColor(0x40, 0x60, 0x80));
            big.save(Dir.filePath(QStringLiteral("big.png")));
        }
        const QString first = Dir.filePath(QStringLiteral("theme0.ini"));
        QFile f(first);
        if (f.open(QIODevice::WriteOnly))
            f.write(ThemeText(kilobytes, picture));
        f.close();
        Files << first;
        for (int i = 1; i < count; ++i) {
            const QString file = Dir.filePath(QStringLiteral("theme%1.ini").arg(i));
            if (::link(QFile::encodeName(first).constData(), QFile::encodeName(file).constData()))
                QFile::copy(first, file);
            Files << file;
        }
    }
    QStringList Files;

private:
    QTemporaryDir Dir;
};

const QStringList& Themes(int count, int kilobytes, bool picture = false) {
    static std::map<std::tuple<int, int, bool>, std::unique_ptr<TThemeSet>> sets;
    auto& set = sets[{count, kilobytes, picture}];
    if (!set)
        set = std::make_unique<TThemeSet>(count, kilobytes, picture);
    return set->Files;
}

void ClearCache() {
    static QTemporaryDir cache;
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    QDir(cache.path()).removeRecursively();
    QDir().mkpath(cache.path());
}

bool FirstThumbnailsDrawn(const TThemeChooser& chooser) {
    const std::size_t count = std::min<std::size_t>(DrawnFirst, chooser.Thumbnails().size());
    const QImage placeholder = PlaceholderThumbnail();
    for (std::size_t i = 0; i < count; ++i)
        if (chooser.Thumbnails()[i] == placeholder)
            return false;
    return true;
}

void OpenChooser(benchmark::State& state, int count, int kilobytes) {
    const QStringList& files = Themes(count, kilobytes);
    ClearCache();
    for (auto _ : state) {
        auto chooser = std::make_unique<TThemeChooser>();
        chooser->ShowThemes(files, files.first());
        chooser->show();
        bool turned = false;
        QTimer::singleShot(0, [&] { turned = true; });
        while (!turned)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.PauseTiming();
        chooser.reset(); // closed while it fills
        state.ResumeTiming();
    }
}

// The reference: one small theme.
void BM_OpenOneTheme(benchmark::State& state) {
    OpenChooser(state, 1, 4);
}

void BM_OpenChooser(benchmark::State& state) {
    OpenChooser(state, int(state.range(0)), int(state.range(1)));
}

void LongestTurn(benchmark::State& state, const QStringList& files) {
    for (auto _ : state) {
        ClearCache();
        QWidget window;
        window.show();
        QTimer beat;
        beat.setTimerType(Qt::PreciseTimer);
        beat.setInterval(1);
        QElapsedTimer clock;
        qint64 last = -1, longest = 0;
        QObject::connect(&beat, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            if (last >= 0)
                longest = std::max(longest, now - last);
            last = now;
        });
        clock.start();
        beat.start();
        std::unique_ptr<TThemeChooser> chooser;
        QTimer::singleShot(2, [&] {
            chooser = std::make_unique<TThemeChooser>(&window);
            chooser->ShowThemes(files, files.first());
            chooser->show();
        });
        while (!chooser || !chooser->EntriesDone() || !FirstThumbnailsDrawn(*chooser))
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        state.SetIterationTime(double(longest) * 1e-9);
    }
}

void BM_LongestTurn(benchmark::State& state) {
    LongestTurn(state, Themes(int(state.range(0)), int(state.range(1))));
}

// Drawing stays on the window thread: the longest turn is that of one thumbnail.
void BM_LongestTurnBigPicture(benchmark::State& state) {
    LongestTurn(state, Themes(int(state.range(0)), 4, true));
}

void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgNames({"themes", "KB"});
    b->Args({300, 1024})->Args({5000, 4})->Args({5000, 1024});
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_OpenOneTheme)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenChooser)->Apply(Sizes)->Iterations(3);
BENCHMARK(BM_LongestTurn)->Apply(Sizes)->Iterations(3)->UseManualTime();
BENCHMARK(BM_LongestTurnBigPicture)
    ->Arg(DrawnFirst)
    ->ArgName("themes")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks<QApplication>(argc, argv, "BM_OpenOneTheme");
}
