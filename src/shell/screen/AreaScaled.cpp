#include "shell/screen/AreaScaled.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// The source pixels one target pixel covers along one side, and how much of each.
struct TSpan {
    int First = 0;
    std::vector<float> Weights; // sums to 1
};

std::vector<TSpan> Spans(int targetFirst, int targetCount, double scale, int sourceLength) {
    std::vector<TSpan> spans(std::size_t(std::max(0, targetCount)));
    for (int i = 0; i < targetCount; ++i) {
        const double from = (targetFirst + i) / scale;
        const double to = std::min(double(sourceLength), (targetFirst + i + 1) / scale);
        TSpan& span = spans[std::size_t(i)];
        span.First = std::clamp(int(std::floor(from)), 0, sourceLength - 1);
        double total = 0;
        for (int s = span.First; s < sourceLength && s < to; ++s) {
            const double w = std::min(to, s + 1.0) - std::max(from, double(s));
            span.Weights.push_back(float(w));
            total += w;
        }
        if (total <= 0) { // wholly outside the source: the nearest pixel
            span.First = from < 0 ? 0 : sourceLength - 1;
            span.Weights.assign(1, 1.0F);
            continue;
        }
        for (float& w : span.Weights)
            w = float(w / total);
    }
    return spans;
}

} // namespace

QImage AreaScaled(const QImage& source, double scale, QRect target) {
    if (source.isNull() || target.isEmpty() || !(scale > 0))
        return {};
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const std::vector<TSpan> columns = Spans(target.x(), target.width(), scale, src.width());
    const std::vector<TSpan> rows = Spans(target.y(), target.height(), scale, src.height());
    const int firstRow = rows.front().First;
    const int lastRow = rows.back().First + int(rows.back().Weights.size()) - 1;

    // Across first: each source row the target needs, at the target's width. Premultiplied
    // channels average right under see-through pixels.
    const std::size_t width = std::size_t(target.width());
    std::vector<std::array<float, 4>> across(width * std::size_t(lastRow - firstRow + 1));
    for (int y = firstRow; y <= lastRow; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        std::array<float, 4>* out = &across[width * std::size_t(y - firstRow)];
        for (std::size_t x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            const TSpan& span = columns[x];
            for (std::size_t k = 0; k < span.Weights.size(); ++k) {
                const QRgb p = line[span.First + int(k)];
                const float w = span.Weights[k];
                sum[0] += w * float(qRed(p));
                sum[1] += w * float(qGreen(p));
                sum[2] += w * float(qBlue(p));
                sum[3] += w * float(qAlpha(p));
            }
            out[x] = sum;
        }
    }
    // Then down.
    QImage scaled(target.size(), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < target.height(); ++y) {
        const TSpan& span = rows[std::size_t(y)];
        auto* line = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (std::size_t x = 0; x < width; ++x) {
            std::array<float, 4> sum{};
            for (std::size_t k = 0; k < span.Weights.size(); ++k) {
                const std::array<float, 4>& p =
                    across[width * std::size_t(span.First + int(k) - firstRow) + x];
                const float w = span.Weights[k];
                for (std::size_t c = 0; c < 4; ++c)
                    sum[c] += w * p[c];
            }
            const auto channel = [&](std::size_t c) {
                return std::clamp(int(std::lround(sum[c])), 0, 255);
            };
            line[x] = qRgba(channel(0), channel(1), channel(2), channel(3));
        }
    }
    return scaled;
}
