#pragma once
// The lighting layers eight pixels at a time where the processor has AVX2. Instead of looking
// up each pixel's change in the table of intervals (one search per run, about 400 runs in a
// row of a large picture), every pixel's factor comes from a polynomial for the cosine, and
// its change is that factor times the brightness rounded to a whole number. The polynomial is
// within CosError of the library cosine, so where the product lies further than that (and
// the rule's own float roundings) from a half, the whole number is the one the rule gives;
// the few pixels nearer a half take the plain rule.
#include "render/ByteMath.h"
#include "render/EightLanes.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if STAKKATO_EIGHT_LANES

namespace lighting8 {

// |CosOfSquare(z) - cos(double(d))| is below this for every float d in 0..Pi with z its
// float square as the ellipse or strip has it: the ellipse's key, whose float root is d, and
// the strip's t * t. Checked over every such float when the polynomial was chosen (worst
// 5.1e-7); the test checks a dense sample.
inline constexpr double CosError = 1e-6;

// The largest brightness this way handles; beyond it the float sums lose the margin.
inline constexpr int MostBrightness = 1000;

// How far from the nearest whole number a pixel's approximate change may lie and still be
// rounded the way the rule rounds it: half, less the polynomial's error, the rule's rounding
// of the change to single precision, this product's rounding, and the rule's rounding of
// channel + change (below 2^-14 for sums under 2048).
inline float WholeChangeLimit(int brightness) {
    const double b = std::abs(brightness);
    return static_cast<float>(0.5 - (b * (CosError + 0x1p-23) + 0x1p-13));
}

// cos(sqrt(z)) for 0 <= z <= Pi^2: a polynomial of degree six in z, fitted on the Chebyshev
// points of that range. No square root and no folding of the angle are needed.
EIGHT_LANES __m256 CosOfSquare(__m256 z) {
    __m256 p = _mm256_set1_ps(1.72447601e-09f);
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(-2.707894e-07f));
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(2.47698736e-05f));
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(-0.00138878031f));
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(0.0416664891f));
    p = _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(-0.499999881f));
    return _mm256_add_ps(_mm256_mul_ps(p, z), _mm256_set1_ps(1.0f));
}

// The squared distances of eight pixels, and which of them lie beyond the rule's cut (its
// factor is -1 there).
struct Squares8 {
    __m256 Z, Beyond;
};

// The whole changes of eight pixels, and a bit for each pixel whose change lies too near a
// half to be decided this way.
struct Changes8 {
    __m256i Change;
    int Near;
};

struct Factor8 {
    float Brightness, Limit;

    explicit Factor8(int brightness)
        : Brightness(static_cast<float>(brightness)), Limit(WholeChangeLimit(brightness)) {}

    EIGHT_LANES Changes8 Of(Squares8 s) const {
        const __m256 c = _mm256_blendv_ps(CosOfSquare(s.Z), _mm256_set1_ps(-1.0f), s.Beyond);
        const __m256 v = _mm256_mul_ps(c, _mm256_set1_ps(Brightness));
        const __m256i whole = _mm256_cvtps_epi32(v);
        // Exact: v and its nearest whole number are within a factor two of each other or the
        // whole number is 0.
        const __m256 off =
            _mm256_andnot_ps(_mm256_set1_ps(-0.0f), _mm256_sub_ps(v, _mm256_cvtepi32_ps(whole)));
        const __m256 near = _mm256_cmp_ps(off, _mm256_set1_ps(Limit), _CMP_NLE_UQ);
        return {whole, _mm256_movemask_ps(near)};
    }
};

// Sixteen pixels (48 bytes) moved by their changes, each held in 0..255.
EIGHT_LANES void AddChanges16(std::uint8_t* p, __m256i first, __m256i second) {
    // Sixteen 16-bit changes in pixel order, then up and down parts as bytes (changes beyond a
    // byte saturate anyway).
    const __m256i words = _mm256_permute4x64_epi64(_mm256_packs_epi32(first, second), 0xD8);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i up = _mm256_max_epi16(words, zero);
    const __m256i down = _mm256_max_epi16(_mm256_sub_epi16(zero, words), zero);
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(up, down), 0xD8);
    const __m128i up8 = _mm256_castsi256_si128(bytes);
    const __m128i down8 = _mm256_extracti128_si256(bytes, 1);
    // Each pixel's byte spread over its three channels.
    const __m128i spread[3] = {
        _mm_setr_epi8(0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5),
        _mm_setr_epi8(5, 5, 6, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9, 9, 10, 10),
        _mm_setr_epi8(10, 11, 11, 11, 12, 12, 12, 13, 13, 13, 14, 14, 14, 15, 15, 15)};
    for (int k = 0; k < 3; ++k) {
        auto* q = reinterpret_cast<__m128i*>(p + 16 * k);
        const __m128i moved =
            _mm_subs_epu8(_mm_adds_epu8(_mm_loadu_si128(q), _mm_shuffle_epi8(up8, spread[k])),
                          _mm_shuffle_epi8(down8, spread[k]));
        _mm_storeu_si128(q, moved);
    }
}

// One row: `squares(fromX, column)` gives the squared distances of eight pixels from the
// floats x - X and x of their columns, computed exactly as the rule computes them;
// `plain(p, x)` is the rule for one pixel.
template <typename Squares, typename Plain>
EIGHT_LANES void LightRow(std::uint8_t* row, int width, int X, const Squares& squares,
                          const Factor8& factor, Plain& plain) {
    const __m256 steps = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
    const __m256 eight = _mm256_set1_ps(8.0f);
    // Whole numbers below 2^24: exact as floats, and so after every step.
    __m256 column = steps;
    __m256 fromX = _mm256_add_ps(steps, _mm256_set1_ps(static_cast<float>(-X)));
    for (int x = 0; x < width; x += 16) {
        const Changes8 first = factor.Of(squares(fromX, column));
        column = _mm256_add_ps(column, eight);
        fromX = _mm256_add_ps(fromX, eight);
        const Changes8 second = factor.Of(squares(fromX, column));
        column = _mm256_add_ps(column, eight);
        fromX = _mm256_add_ps(fromX, eight);
        std::uint8_t* p = row + 3 * static_cast<std::ptrdiff_t>(x);
        const int n = width - x < 16 ? width - x : 16;
        if (n == 16 && (first.Near | second.Near) == 0) {
            AddChanges16(p, first.Change, second.Change);
            continue;
        }
        // The end of the row, or a pixel near a half: one pixel at a time.
        alignas(32) std::int32_t change[16];
        _mm256_store_si256(reinterpret_cast<__m256i*>(change), first.Change);
        _mm256_store_si256(reinterpret_cast<__m256i*>(change + 8), second.Change);
        const int near = first.Near | second.Near << 8;
        for (int i = 0; i < n; ++i, p += 3) {
            if (near >> i & 1) {
                plain(p, x + i);
                continue;
            }
            for (int k = 0; k < 3; ++k)
                p[k] = IntToUInt8(p[k] + change[i]);
        }
    }
}

} // namespace lighting8

#endif
