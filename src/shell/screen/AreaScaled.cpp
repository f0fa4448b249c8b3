#include "shell/screen/AreaScaled.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The source pixels each target pixel covers along one side, and how much of each (the
// shares of one target pixel sum to 1).
struct TSpans {
    std::vector<int> First, Count;
    std::vector<int> Start; // where a pixel's shares begin in Shares
    std::vector<float> Shares;
};

TSpans Spans(int targetFirst, int targetCount, double scale, int sourceLength) {
    TSpans spans;
    for (int i = 0; i < targetCount; ++i) {
        const double from = (targetFirst + i) / scale;
        const double to = std::min(double(sourceLength), (targetFirst + i + 1) / scale);
        int first = std::clamp(int(std::floor(from)), 0, sourceLength - 1);
        const std::size_t start = spans.Shares.size();
        double total = 0;
        for (int s = first; s < to; ++s) {
            const double share = std::min(to, s + 1.0) - std::max(from, double(s));
            spans.Shares.push_back(float(share));
            total += share;
        }
        if (!(total > 0)) { // wholly outside the source: the nearest pixel
            first = from < 0 ? 0 : sourceLength - 1;
            spans.Shares.resize(start);
            spans.Shares.push_back(1.0F);
            total = 1;
        }
        for (std::size_t k = start; k < spans.Shares.size(); ++k)
            spans.Shares[k] = float(spans.Shares[k] / total);
        spans.First.push_back(first);
        spans.Count.push_back(int(spans.Shares.size() - start));
        spans.Start.push_back(int(start));
    }
    return spans;
}

} // namespace

QImage AreaScaled(const QImage& source, double scale, QRect target) {
    if (source.isNull() || target.isEmpty() || !(scale > 0))
        return {};
    // Premultiplied channels average right under see-through pixels.
    const QImage src = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const TSpans columns = Spans(target.x(), target.width(), scale, src.width());
    const TSpans rows = Spans(target.y(), target.height(), scale, src.height());
    const int width = target.width();
    const int* colFirst = columns.First.data();
    const int* colCount = columns.Count.data();
    const int* colStart = columns.Start.data();
    const float* colShares = columns.Shares.data();

    QImage scaled(target.size(), QImage::Format_ARGB32_Premultiplied);
    // One target row at a time: each source row it covers is scaled across and added by its
    // share, so only a row of sums is held.
    std::vector<float> sums(std::size_t(width) * 4);
    float* sum = sums.data();
    for (int y = 0; y < target.height(); ++y) {
        std::fill(sums.begin(), sums.end(), 0.0F);
        const std::size_t rowStart = std::size_t(rows.Start[std::size_t(y)]);
        for (int k = 0; k < rows.Count[std::size_t(y)]; ++k) {
            const float rowShare = rows.Shares[rowStart + std::size_t(k)];
            const auto* line =
                reinterpret_cast<const QRgb*>(src.constScanLine(rows.First[std::size_t(y)] + k));
            for (int x = 0; x < width; ++x) {
                const QRgb* p = line + colFirst[x];
                const float* share = colShares + colStart[x];
                float a = 0, r = 0, g = 0, b = 0;
                for (int t = 0; t < colCount[x]; ++t) {
                    const QRgb c = p[t];
                    const float w = share[t];
                    a += w * float(c >> 24);
                    r += w * float((c >> 16) & 0xFF);
                    g += w * float((c >> 8) & 0xFF);
                    b += w * float(c & 0xFF);
                }
                float* s = sum + 4 * x;
                s[0] += rowShare * a;
                s[1] += rowShare * r;
                s[2] += rowShare * g;
                s[3] += rowShare * b;
            }
        }
        auto* out = reinterpret_cast<QRgb*>(scaled.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const float* s = sum + 4 * x;
            // Rounded; a colour never above its alpha (float sums may pass it by a hair).
            const unsigned alpha = std::min(255U, unsigned(s[0] + 0.5F));
            const auto channel = [alpha](float v) { return std::min(alpha, unsigned(v + 0.5F)); };
            out[x] = (alpha << 24) | (channel(s[1]) << 16) | (channel(s[2]) << 8) | channel(s[3]);
        }
    }
    return scaled;
}
