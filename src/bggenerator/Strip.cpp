#include "bggenerator/Lighting.h"

#include "bggenerator/LightingDetail.h"
#include "bggenerator/LightingLanes.h"
#include "bggenerator/LightingRows.h"
#include "platform/Bitmap.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace {

// The key of a pixel is |t|: the cosine is even. The same relative slack as the ellipse.
float DistanceKey(double angle, bool up) {
    const double t = angle * (up ? 1.0 + 1e-6 : 1.0 - 1e-6);
    float f = static_cast<float>(t);
    if (up && static_cast<double>(f) < t)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    if (!up && static_cast<double>(f) > t)
        f = std::nextafter(f, 0.0f);
    return f;
}

// A row by the order of its keys: t grows (or falls) along the row, as its float value does
// too (rounding keeps the order), so |t| falls and then grows, and the pixels of one interval
// are neighbours within each of the two parts. A run's end is then found from its slope
// and checked by a few keys, not by the key of every pixel.
template <typename T, typename Plain>
void OrderedRow(std::uint8_t* row, int width, const ChangeIntervals& steps, T t, float slope,
                Plain plain) {
    // Pixels per unit of the key (a guess only: every end is checked).
    const double perKey = slope > 0.0f ? 1.0 / static_cast<double>(slope) : 0.0;
    const auto key = [&t](int x) { return std::fabs(t(x)); };
    // The first column where the sign of t changes.
    const bool positive = t(0) > 0.0f;
    int split = 0;
    for (int hi = width; split < hi;) {
        const int mid = split + (hi - split) / 2;
        if ((t(mid) > 0.0f) != positive)
            hi = mid;
        else
            split = mid + 1;
    }
    const int parts[3] = {0, split, width};
    for (int part = 0; part < 2; ++part) {
        const int first = parts[part], end = parts[part + 1];
        if (first >= end)
            continue;
        const bool rising = key(end - 1) >= key(first);
        for (int x = first; x < end;) {
            const float k = key(x);
            const ChangeIntervals::Interval in = steps.Find(k);
            const auto inside = [&](int i) {
                const float v = key(i);
                return v >= in.Low && v < in.High;
            };
            // x is inside, `last` is the end or outside; the pixels inside come first.
            int in0 = x, last = end;
            const double room =
                rising ? static_cast<double>(in.High) - k : k - static_cast<double>(in.Low);
            const double guess = slope > 0.0f ? x + 1 + room * perKey : end;
            for (const double g : {guess - 1, guess}) {
                if (!(g > in0 && g < last))
                    continue;
                const int i = static_cast<int>(g);
                if (i <= in0 || i >= last)
                    continue;
                (inside(i) ? in0 : last) = i;
            }
            while (last - in0 > 1) {
                const int mid = in0 + (last - in0) / 2;
                (inside(mid) ? in0 : last) = mid;
            }
            std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
            if (in.Change == ChangeIntervals::Exact)
                for (int i = x; i < last; ++i, p += 3)
                    plain(p, i);
            else if (in.Change != 0)
                AddToBytesWide(p, 3 * static_cast<std::size_t>(last - x), in.Change,
                               3 * static_cast<std::size_t>(width - x));
            x = last;
        }
    }
}

#if STAKKATO_EIGHT_LANES
// The squares of t of eight pixels of a row, t as the rule computes it.
struct Squares8 {
    __m256 tRow, m;

    EIGHT_LANES lighting8::Squares8 operator()(__m256 fromX, __m256) const {
        const __m256 t = _mm256_add_ps(tRow, _mm256_mul_ps(fromX, m));
        const __m256 size = _mm256_andnot_ps(_mm256_set1_ps(-0.0f), t);
        return {_mm256_mul_ps(t, t), _mm256_cmp_ps(size, _mm256_set1_ps(Pi), _CMP_GT_OQ)};
    }
};

template <typename Plain>
__attribute__((target("avx2"))) void EightLaneRows(const PixelRows& rows, int first, int last,
                                                   int width, float s, float sY, float m, int X,
                                                   int brightness, const Plain& plainAt) {
    const lighting8::Factor8 factor(brightness);
    Squares8 squares{{}, _mm256_set1_ps(m)};
    for (int y = first; y < last; ++y) {
        const float tRow = static_cast<float>(y) * s - sY;
        squares.tRow = _mm256_set1_ps(tRow);
        const auto plain = [&plainAt, tRow](std::uint8_t* p, int x) { plainAt(p, x, tRow); };
        lighting8::LightRow(rows[y], width, X, squares, factor, plain);
    }
    lanes8::EndLanes();
}
#endif

} // namespace

void StripBy(LightingWay way, TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle) {
    if (Brightness == 0 || bitmap.Empty())
        return;
    Width = std::max(Width, 1);
    const float a = static_cast<float>(-Angle) * Pi / 180.0f;
    const float s = static_cast<float>(PiDouble * std::cos(static_cast<double>(a)) / Width);
    const float m = static_cast<float>(std::tan(-static_cast<double>(a)) * s);
    const float sY = s * static_cast<float>(Y);
    const int W = bitmap.Width();
    const PixelRows rows(bitmap);
    const auto plainAt = [&](std::uint8_t* p, int x, float tRow) {
        const float v = tRow + static_cast<float>(x - X) * m;
        AddFactor(p, v >= -Pi && v <= Pi ? std::cos(static_cast<double>(v)) : -1.0, Brightness);
    };
#if STAKKATO_EIGHT_LANES
    if (way == LightingWay::EightLanes && LightingEightLanes() &&
        std::abs(Brightness) <= lighting8::MostBrightness) {
        ForRowBands(0, bitmap.Height(), W, [&](int first, int last) {
            EightLaneRows(rows, first, last, W, s, sY, m, X, Brightness, plainAt);
        });
        return;
    }
#endif
    const ChangeIntervals steps(Brightness, DistanceKey);
    const F4 sign = Lanes(-0.0f);
    // Rows are independent: a large picture is shared with a second thread, each band with
    // a table of its own (its search starts where its last one ended).
    const auto runs = [&](auto wide) {
        constexpr bool Wide = decltype(wide)::value;
        LightBands<Wide>(bitmap.Height(), W, [&](int first, int last) {
            const ChangeIntervals own = steps;
            for (int y = first; y < last; ++y) {
                const float tRow = static_cast<float>(y) * s - sY;
                const auto t = [&](int x) { return tRow + static_cast<float>(x - X) * m; };
                const auto key = [&](int x) { return std::fabs(t(x)); };
                const auto key4 = [&](int x) {
                    const F4 v = Lanes(tRow) + Columns(x - X) * Lanes(m);
                    return std::bit_cast<F4>(std::bit_cast<I4>(v) & ~std::bit_cast<I4>(sign));
                };
                const auto plain = [&](std::uint8_t* p, int x) { plainAt(p, x, tRow); };
                if constexpr (Wide)
                    OrderedRow(rows[y], W, own, t, std::fabs(m), plain);
                else
                    LightRow<false>(rows[y], W, own, key, key4, plain);
            }
        });
    };
    if (way == LightingWay::Plain)
        runs(std::false_type{});
    else
        runs(std::true_type{});
}

void Strip(TBitmap& bitmap, int Brightness, int Width, int X, int Y, int Angle) {
    StripBy(LightingEightLanes() ? LightingWay::EightLanes : LightingWay::Runs, bitmap, Brightness,
            Width, X, Y, Angle);
}
