// What refusing a hostile theme package costs: the archives of the hostile table that make the
// reader work most (the most entries, the most bytes unpacked, a bomb of zeros, a picture at
// the largest size) against checking an ordinary package, a shipped picture theme as "Share
// theme..." writes it, in the same run. The refusals must stay well under half a second; the
// peak memory of a check is in the counters (bytes held besides the package itself).
// Run: build/bench/bench_theme_package
#include "BenchMain.h"
#include "shell/themes/ThemeExport.h"
#include "shell/themes/ThemePackage.h"
#include "support/PeakMemory.h"
#include "support/ZipMaker.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>

namespace {

QByteArray Noise(qsizetype size) {
    QByteArray bytes("RIFF0000WAVEfmt ");
    QRandomGenerator random(3);
    while (bytes.size() < size)
        bytes.append(char('a' + random.bounded(26)));
    return bytes;
}

QByteArray Png(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

std::vector<TZipEntry> WithTheme(std::vector<TZipEntry> entries) {
    entries.insert(entries.begin(), TZipEntry("theme.ini", "[Stakkato]\n"));
    return entries;
}

struct THostile {
    const char* Name;
    std::function<QByteArray()> Make;
};
const THostile Hostile[] = {
    {"too many entries",
     [] {
         std::vector<TZipEntry> many;
         for (int i = 0; i <= MaxPackageEntries; ++i)
             many.emplace_back(QStringLiteral("Lang/%1.ini").arg(i), "[x]");
         return MakeZip(WithTheme(many));
     }},
    {"over 64 MB in all",
     [] {
         return MakeZip(WithTheme({{"Sounds/noise.wav", Noise(1536 * 1024)},
                                   {"big.bmp", QByteArray(MaxPackageUnpacked, '\0')}}));
     }},
    {"64 MB of sounds read, then one more",
     [] {
         // Sizes that each pass: the reader unpacks all it may before the total refuses.
         std::vector<TZipEntry> entries;
         const QByteArray sound = Noise(1 << 20);
         for (int i = 0; i <= MaxPackageUnpacked / (1 << 20); ++i)
             entries.emplace_back(QStringLiteral("Sounds/%1.wav").arg(i), sound);
         return MakeZip(WithTheme(entries));
     }},
    {"a zero bomb",
     [] {
         return MakeZip(WithTheme({{"flat.bmp", QByteArray(MaxPackageUnpacked, '\0')}}));
     }},
    {"largest picture, then a bad one",
     [] {
         return MakeZip(WithTheme(
             {{"Backgrounds/big.png", Png(MaxPackagePictureWidth, MaxPackagePictureHeight)},
              {"Pictures/bad.png", "no picture"}}));
     }},
};
constexpr int HostileCount = sizeof Hostile / sizeof Hostile[0];

const QByteArray& HostileBytes(int i) {
    static std::vector<QByteArray> made(HostileCount);
    if (made[i].isEmpty())
        made[i] = Hostile[i].Make();
    return made[i];
}

void Check(benchmark::State& state, const QByteArray& package) {
    TPackageCheck check;
    for (auto _ : state) {
        check = CheckThemePackage(package);
        benchmark::DoNotOptimize(check.Unpacked);
    }
    state.counters["package_KB"] = double(package.size()) / 1024.0;
    state.counters["unpacked_MB"] = double(check.Unpacked) / (1024.0 * 1024.0);
    state.counters["refused"] = check.Passed() ? 0 : 1;
    state.counters["peak_MB"] =
        double(PeakGrowth([&] { CheckThemePackage(package); })) / (1024.0 * 1024.0);
}

void BM_OrdinaryPackage(benchmark::State& state) {
    static QByteArray package;
    if (package.isEmpty()) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("default.stakkato-theme"));
        // A theme with pictures, found from the data folder as the installed program finds them.
        const QString old = QDir::currentPath();
        QDir::setCurrent(QStringLiteral(STAKKATO_DATA_DIR));
        WriteThemePackage(ThemeFileSource(QStringLiteral("Themes/Emerald.ini")), {}, file);
        QDir::setCurrent(old);
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        package = f.readAll();
    }
    Check(state, package);
}

void BM_HostilePackage(benchmark::State& state) {
    const int i = static_cast<int>(state.range(0));
    state.SetLabel(Hostile[i].Name);
    Check(state, HostileBytes(i));
}

} // namespace

BENCHMARK(BM_OrdinaryPackage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HostilePackage)->DenseRange(0, HostileCount - 1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks<QApplication>(argc, argv, "BM_OrdinaryPackage");
}
