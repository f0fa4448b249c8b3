// The start-up cost of a theme file at its size limit: reading the file and every key of the
// theme (what start-up does with the file before the window applies the values, which costs
// the same for any file). Hostile files are padded to the limit in the shapes that cost the
// reader most, after a full theme. The reference is an ordinary full theme of a few
// kilobytes, read the same way in the same run; the limit must cost well under half a second.
// The same shapes at the limit for INI files in general (16 MB) follow, once each, to show what
// a theme at that limit used to cost.
// Run: build/bench/bench_theme_limit
#include "BenchMain.h"
#include "platform/IniFile.h"
#include "theme/ThemeReader.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

// A theme with every key, as the program writes it.
QByteArray FullTheme() {
    const QString path = Folder().filePath(QStringLiteral("full.ini"));
    TMemIniFile ini(path);
    WriteTheme(ini, TThemeValues{});
    ini.UpdateFile();
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

struct TShape {
    const char* Name;
    QByteArray (*Line)(qsizetype i);
};
const TShape Shapes[] = {
    {"comment lines", [](qsizetype) { return QByteArray("; a comment\n"); }},
    {"blank lines", [](qsizetype) { return QByteArray("\n"); }},
    {"keys in one section", [](qsizetype i) { return "K" + QByteArray::number(i) + "=1\n"; }},
    {"sections", [](qsizetype i) { return "[S" + QByteArray::number(i) + "]\nCaption=x\n"; }},
    {"keys of accented names",
     [](qsizetype i) { return "\xC4\xD6" + QByteArray::number(i) + "=1\n"; }}, // Windows-1252
    {"caption of marks", [](qsizetype) { return QByteArray("\xCC\x81"); }},    // in one caption
};

// The full theme and then the shape's lines (a file starting with the caption section for the
// caption of marks) up to `size` bytes.
QString ThemeFile(int shape, qint64 size) {
    const QString path = Folder().filePath(QStringLiteral("shape%1-%2.ini").arg(shape).arg(size));
    if (QFile::exists(path))
        return path;
    QByteArray bytes = FullTheme();
    if (Shapes[shape].Line(0) == "\xCC\x81")
        bytes += "[TextScore]\nCaption=S";
    else
        bytes += "\n[Stakkato]\n";
    for (qsizetype i = 0;; ++i) {
        const QByteArray line = Shapes[shape].Line(i);
        if (bytes.size() + line.size() > size)
            break;
        bytes += line;
    }
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

void ReadThemeFile(benchmark::State& state, const QString& path, qint64 limit) {
    TThemeReadContext context;
    context.IniPath = Folder().path() + "/";
    context.CaptionSizes.fill(QSize(40, 20));
    for (auto _ : state) {
        const TMemIniFile ini(path, limit);
        TThemeValues values;
        ReadTheme(ini, values, context);
        benchmark::DoNotOptimize(values.Texts[0].Look.Caption.size());
    }
    state.counters["file_KB"] = double(QFile(path).size()) / 1024.0;
}

void BM_OrdinaryTheme(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("ordinary.ini"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(FullTheme());
    f.close();
    ReadThemeFile(state, path, MaxThemeFileSize);
}

void BM_ThemeAtItsLimit(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    state.SetLabel(Shapes[shape].Name);
    ReadThemeFile(state, ThemeFile(shape, MaxThemeFileSize), MaxThemeFileSize);
}

void BM_ThemeAtTheIniLimit(benchmark::State& state) {
    const int shape = static_cast<int>(state.range(0));
    state.SetLabel(Shapes[shape].Name);
    ReadThemeFile(state, ThemeFile(shape, TMemIniFile::MaxFileSize), TMemIniFile::MaxFileSize);
}

constexpr int ShapeCount = sizeof Shapes / sizeof Shapes[0];

} // namespace

BENCHMARK(BM_OrdinaryTheme)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeAtItsLimit)->DenseRange(0, ShapeCount - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ThemeAtTheIniLimit)
    ->DenseRange(0, ShapeCount - 1)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_OrdinaryTheme");
}
