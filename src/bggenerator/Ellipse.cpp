#include "bggenerator/Lighting.h"

#include "bggenerator/LightingDetail.h"
#include "bggenerator/LightingLanes.h"
#include "bggenerator/LightingRows.h"
#include "platform/Bitmap.h"
#include "render/EffectRows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace {

// The key of a pixel is its squared distance q = u^2 + w^2; the rule takes the float square
// root of it. A relative slack of 1e-6 on the distance covers that root and the float sums
// of the key by far.
float SquaredKey(double angle, bool up) {
    const double d = angle * (up ? 1.0 + 1e-6 : 1.0 - 1e-6);
    const double q = d * d;
    float f = static_cast<float>(q);
    if (up && static_cast<double>(f) < q)
        f = std::nextafter(f, std::numeric_limits<float>::infinity());
    if (!up && static_cast<double>(f) > q)
        f = std::nextafter(f, 0.0f);
    return f;
}

// The rule's scales, and the parts of u and w that depend on the row only, in the order
// the rule adds them.
struct Scales {
    float sx, sy, tx, ty, txY, tyX;
    int X, Y;

    Scales(int Width, int Height, int X, int Y, int Angle) : X(X), Y(Y) {
        const float a = static_cast<float>(-Angle) * Pi / 180.0f;
        const double cosA = std::cos(static_cast<double>(a));
        sx = static_cast<float>(static_cast<double>(TwoPi / Width) * cosA);
        sy = static_cast<float>(static_cast<double>(TwoPi / Height) * cosA);
        tx = static_cast<float>(std::tan(static_cast<double>(a)) * sx);
        ty = static_cast<float>(std::tan(-static_cast<double>(a)) * sy);
        txY = tx * static_cast<float>(Y);
        tyX = ty * static_cast<float>(X);
    }
    float URow(int y) const { return static_cast<float>(y) * tx - txY; }
    float WRow(int y) const { return static_cast<float>(y - Y) * sy; }
};

#if STAKKATO_EIGHT_LANES
// The largest key whose float square root is at most Pi: the rule's cut.
float LargestKeyWithin() {
    float k = Pi * Pi;
    while (std::sqrt(k) > Pi)
        k = std::nextafter(k, 0.0f);
    for (float up = std::nextafter(k, Pi * Pi * 2); std::sqrt(up) <= Pi;
         up = std::nextafter(up, Pi * Pi * 2))
        k = up;
    return k;
}

// The keys of eight pixels of a row, as the rule computes them.
struct Keys8 {
    __m256 sx, uRow, ty, wRow, tyX, cut;

    EIGHT_LANES lighting8::Squares8 operator()(__m256 fromX, __m256 column) const {
        const __m256 u = _mm256_add_ps(_mm256_mul_ps(fromX, sx), uRow);
        const __m256 w = _mm256_sub_ps(_mm256_add_ps(wRow, _mm256_mul_ps(ty, column)), tyX);
        const __m256 key = _mm256_add_ps(_mm256_mul_ps(u, u), _mm256_mul_ps(w, w));
        return {key, _mm256_cmp_ps(key, cut, _CMP_GT_OQ)};
    }
};

template <typename Plain>
__attribute__((target("avx2"))) void EightLaneRows(const PixelRows& rows, int first, int last,
                                                   int width, const Scales& s, int brightness,
                                                   const Plain& plainAt) {
    const lighting8::Factor8 factor(brightness);
    Keys8 keys{_mm256_set1_ps(s.sx),  {},
               _mm256_set1_ps(s.ty),  {},
               _mm256_set1_ps(s.tyX), _mm256_set1_ps(LargestKeyWithin())};
    for (int y = first; y < last; ++y) {
        keys.uRow = _mm256_set1_ps(s.URow(y));
        keys.wRow = _mm256_set1_ps(s.WRow(y));
        const auto plain = [&plainAt, y](std::uint8_t* p, int x) { plainAt(p, x, y); };
        lighting8::LightRow(rows[y], width, s.X, keys, factor, plain);
    }
    lanes8::EndLanes();
}
#endif

} // namespace

void EllipseBy(LightingWay way, TBitmap& bitmap, int Brightness, int Width, int Height, int X,
               int Y, int Angle) {
    if (Brightness == 0 || bitmap.Empty())
        return;
    const Scales s(std::max(Width, 1), std::max(Height, 1), X, Y, Angle);
    const int W = bitmap.Width();
    const PixelRows rows(bitmap);
    const auto key = [&s](int x, float uRow, float wRow) {
        const float u = static_cast<float>(x - s.X) * s.sx + uRow;
        const float w = (wRow + s.ty * static_cast<float>(x)) - s.tyX;
        return u * u + w * w;
    };
    const auto plainAt = [&](std::uint8_t* p, int x, int y) {
        const float d = std::sqrt(key(x, s.URow(y), s.WRow(y)));
        AddFactor(p, d >= 0.0f && d <= Pi ? std::cos(static_cast<double>(d)) : -1.0, Brightness);
    };
#if STAKKATO_EIGHT_LANES
    if (way == LightingWay::EightLanes && LightingEightLanes() &&
        std::abs(Brightness) <= lighting8::MostBrightness) {
        ForRowBands(0, bitmap.Height(), W, [&](int first, int last) {
            EightLaneRows(rows, first, last, W, s, Brightness, plainAt);
        });
        return;
    }
#endif
    const ChangeIntervals steps(Brightness, SquaredKey);
    // Rows are independent: a large picture is shared with a second thread, each band with
    // a table of its own (its search starts where its last one ended).
    const auto runs = [&](auto wide) {
        constexpr bool Wide = decltype(wide)::value;
        LightBands<Wide>(bitmap.Height(), W, [&](int first, int last) {
            const ChangeIntervals own = steps;
            for (int y = first; y < last; ++y) {
                const float uRow = s.URow(y), wRow = s.WRow(y);
                const auto key1 = [&](int x) { return key(x, uRow, wRow); };
                const auto key4 = [&](int x) {
                    const F4 u = Columns(x - X) * Lanes(s.sx) + Lanes(uRow);
                    const F4 w = (Lanes(wRow) + Lanes(s.ty) * Columns(x)) - Lanes(s.tyX);
                    return u * u + w * w;
                };
                const auto plain = [&](std::uint8_t* p, int x) { plainAt(p, x, y); };
                LightRow<Wide>(rows[y], W, own, key1, key4, plain);
            }
        });
    };
    if (way == LightingWay::Plain)
        runs(std::false_type{});
    else
        runs(std::true_type{});
}

void Ellipse(TBitmap& bitmap, int Brightness, int Width, int Height, int X, int Y, int Angle) {
    EllipseBy(LightingEightLanes() ? LightingWay::EightLanes : LightingWay::Runs, bitmap,
              Brightness, Width, Height, X, Y, Angle);
}
