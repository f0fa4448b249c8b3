// Reading large theme files: a file of 16 MB must load in well under a second and hold
// memory in proportion to what it holds, not per line. Each case is timed next to the
// reference of reading the same file's bytes into memory, and reports the heap the object
// keeps ("held", bytes per byte of the file).
// Run: build-test/bench/bench_ini_file
#include "BenchMain.h"
#include "platform/IniFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <malloc.h>

namespace {

constexpr qsizetype Size = 16 * 1024 * 1024 - 64;

QString MakeFile(const char* name, const QByteArray& line) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromLatin1(name));
    if (!QFile::exists(path)) {
        QByteArray bytes;
        bytes.reserve(Size);
        while (bytes.size() + line.size() <= Size)
            bytes += line;
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    return path;
}

struct TShape {
    const char* Name;
    QByteArray Line;
} const Shapes[] = {
    {"blank_lines", "\n"},
    {"blank_crlf_lines", "\r\n"},
    {"section_lines", "[a]\n"},
    {"numbered_sections", "[Section]\nKey=1\n"},
    {"comment_lines", "; a comment\n"},
    {"key_lines", "Key=Value\n"},
};

// Small blocks and the large ones that malloc maps on their own.
size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

void BM_ReadBytes(benchmark::State& state) {
    const TShape& shape = Shapes[state.range(0)];
    const QString path = MakeFile(shape.Name, shape.Line);
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
    state.SetLabel(shape.Name);
}

void BM_ReadIniFile(benchmark::State& state) {
    const TShape& shape = Shapes[state.range(0)];
    const QString path = MakeFile(shape.Name, shape.Line);
    double held = 0;
    for (auto _ : state) {
        const size_t before = HeapInUse();
        const TMemIniFile ini(path);
        held = double(HeapInUse() - before);
        benchmark::DoNotOptimize(ini.SectionExists(QStringLiteral("a")));
    }
    state.counters["held_per_byte"] = held / double(QFile(path).size());
    state.counters["held_MB"] = held / (1024.0 * 1024.0);
    state.SetLabel(shape.Name);
}

BENCHMARK(BM_ReadBytes)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadIniFile)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv);
}
