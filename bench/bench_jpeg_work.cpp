// Loading the costliest JPEGs that the decoding budget still lets through, as multiples of
// loading a baseline JPEG of noise at 3840 x 2160 in the same run; the baseline JPEG of noise
// at 1920 x 1080 is timed too, for the cases of that size. The
// pictures are noise (the densest data an encoder writes) or flat (scans of a few bytes):
// - saved: the program's own progressive JPEG of 3840 x 2160, at quality 100;
// - refinements: a flat 1920 x 1080 progressive JPEG with its last scan, a refinement of the
//   brightness, repeated as often as the budget allows;
// - dense refinements: the same with noise, each repeat a refinement of every coefficient;
// - dense bands: noise at 1920 x 1080 with the first scan of the brightness's band 6-63
//   repeated, each repeat a full set of coefficients.
// "work" is the decoding work counted for the file, in millions of coefficient visits;
// "loaded" is 1 when the picture was read. The 99-scan file of 3840 x 2160 that the budget
// refuses is timed too, to show that refusing it costs next to nothing.
// Run: QT_QPA_PLATFORM=offscreen build/bench/bench_jpeg_work
#include "BenchMain.h"
#include "platform/Bitmap.h"
#include "platform/PictureBytes.h"
#include "platform/PictureFile.h"
#include "platform/PictureSave.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <utility>

namespace {

const QSize Large(3840, 2160), Medium(1920, 1080);

QImage Picture(QSize size, bool noise) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(qRgb(90, 140, 30));
    quint32 seed = 12345;
    for (int y = 0; noise && y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            row[x] = 0xFF000000u | (seed >> 8);
        }
    }
    return image;
}

QByteArray Encode(const QImage& image, bool progressive) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(100);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// The program's own writer, through a file.
QByteArray Saved(const QImage& image) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("saved.jpg"));
    TBitmap bitmap;
    bitmap.Assign(image);
    QFile file(path);
    if (!SavePicture(bitmap, path, TPictureFormat::Jpeg) || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Where scan `index` of a JPEG written by Qt (no markers in its other segments) begins and
// ends: its data runs to the first 0xFF that is neither stuffed nor a restart marker.
std::pair<qsizetype, qsizetype> ScanAt(const QByteArray& jpeg, int index) {
    qsizetype start = -1;
    for (int i = 0; i <= index; ++i)
        start = jpeg.indexOf("\xFF\xDA", start + 1);
    qsizetype end = start + 2;
    while (end + 1 < jpeg.size()) {
        const auto next = static_cast<unsigned char>(jpeg[end + 1]);
        if (jpeg[end] == '\xFF' && next != 0 && (next < 0xD0 || next > 0xD7))
            break;
        ++end;
    }
    return {start, end};
}

// The progressive JPEG with scan `index` repeated right after itself (where the same tables
// hold): as often as the budget allows, or until `scans` scans when that is given.
QByteArray WithRepeatedScan(const QByteArray& jpeg, int index, int scans = 0) {
    const auto [start, end] = ScanAt(jpeg, index);
    const QByteArray head = jpeg.first(end), scan = jpeg.sliced(start, end - start);
    const QByteArray tail = jpeg.sliced(end);
    const int count = int(jpeg.count("\xFF\xDA"));
    QByteArray out = jpeg;
    for (int repeats = 1;; ++repeats) {
        const QByteArray next = head + scan.repeated(repeats) + tail;
        if (scans > 0 ? count + repeats > scans : JpegDecodingWork(next) > MaxJpegDecodingWork)
            return out;
        out = next;
    }
}

// Qt's progressive JPEG in quarter-size colour has ten scans: the 5th is the first of the
// brightness's band 6-63, the 10th its last refinement.
constexpr int BrightnessBand = 4, LastRefinement = 9;

enum TCase {
    Baseline,
    Baseline1080,
    Saved4K,
    Refinements,
    DenseRefinements,
    DenseBands,
    Refused99
};

const QByteArray& File(TCase c) {
    static std::map<TCase, QByteArray> files;
    QByteArray& bytes = files[c];
    if (!bytes.isEmpty())
        return bytes;
    switch (c) {
    case Baseline:
        bytes = Encode(Picture(Large, true), false);
        break;
    case Baseline1080:
        bytes = Encode(Picture(Medium, true), false);
        break;
    case Saved4K:
        bytes = Saved(Picture(Large, true));
        break;
    case Refinements:
        bytes = WithRepeatedScan(Encode(Picture(Medium, false), true), LastRefinement);
        break;
    case DenseRefinements:
        bytes = WithRepeatedScan(Encode(Picture(Medium, true), true), LastRefinement);
        break;
    case DenseBands:
        bytes = WithRepeatedScan(Encode(Picture(Medium, true), true), BrightnessBand);
        break;
    case Refused99:
        bytes = WithRepeatedScan(Encode(Picture(Large, false), true), LastRefinement, 99);
        break;
    }
    return bytes;
}

void BM_Load(benchmark::State& state, TCase c) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("picture.jpg"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(File(c)) != File(c).size() ||
        !file.flush()) {
        state.SkipWithError("could not write the picture");
        return;
    }
    bool loaded = false;
    for (auto _ : state) {
        TBitmap bitmap;
        loaded = LoadPictureFile(path, bitmap, QSize(16, 16), Large);
        benchmark::DoNotOptimize(bitmap);
    }
    state.counters["work"] = double(JpegDecodingWork(File(c))) / 1e6;
    state.counters["scans"] = double(File(c).count("\xFF\xDA"));
    state.counters["loaded"] = loaded ? 1 : 0;
    state.counters["KB"] = double(File(c).size()) / 1024;
}

void BM_Baseline(benchmark::State& state) {
    BM_Load(state, Baseline);
}

} // namespace

BENCHMARK(BM_Baseline)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, baseline_1080, Baseline1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, saved, Saved4K)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, refinements, Refinements)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, dense_refinements, DenseRefinements)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, dense_bands, DenseBands)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Load, refused_99_scans, Refused99)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    return RunBenchmarks(argc, argv, "BM_Baseline");
}
