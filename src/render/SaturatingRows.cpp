/*
 * Moves runs of bytes up or down, holding them at 0 and 255. With SSE2 the wide versions work on
 * sixteen bytes at a time and leave the remainder to the plain loop, so n need not be a multiple
 * of the block size. Without SSE2 the wide names forward to the plain ones, so callers need no
 * conditional code of their own.
 */
#include "render/SaturatingRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void ShiftBytesSaturatedPlain(std::uint8_t* p, const std::uint8_t* plus, const std::uint8_t* minus,
                              std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        p[i] = ShiftByteSaturated(p[i], plus[i], minus[i]);
}

void ShiftBytesByPatternPlain(std::uint8_t* p, std::size_t n,
                              const std::uint8_t (&plus)[ShiftPattern],
                              const std::uint8_t (&minus)[ShiftPattern]) {
    std::size_t i = 0;
    for (; i + ShiftPattern <= n; i += ShiftPattern)
        ShiftBytesSaturatedPlain(p + i, plus, minus, ShiftPattern);
    // The rest starts at a multiple of 48, so it takes the pattern from its first byte again. With
    // n = 100, two blocks cover 96 bytes and 4 are left.
    ShiftBytesSaturatedPlain(p + i, plus, minus, n - i);
}

#if defined(__SSE2__)

namespace {

__m128i Load(const std::uint8_t* p) {
    // The unaligned form is needed because runs may start at any byte; an aligned load would fault
    // there.
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

void Store(std::uint8_t* p, __m128i v) {
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
}

// Saturating add, then saturating subtract: the same as ShiftByteSaturated on each byte.
__m128i Shift(__m128i v, __m128i plus, __m128i minus) {
    // The order counts when both changes are non-zero: 250 with plus 10 and minus 5 stops at 255
    // and then drops to 250.
    return _mm_subs_epu8(_mm_adds_epu8(v, plus), minus);
}

} // namespace

void ShiftBytesSaturatedWide(std::uint8_t* p, const std::uint8_t* plus, const std::uint8_t* minus,
                             std::size_t n) {
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16)
        Store(p + i, Shift(Load(p + i), Load(plus + i), Load(minus + i)));
    ShiftBytesSaturatedPlain(p + i, plus + i, minus + i, n - i);
}

void ShiftBytesByPatternWide(std::uint8_t* p, std::size_t n,
                             const std::uint8_t (&plus)[ShiftPattern],
                             const std::uint8_t (&minus)[ShiftPattern]) {
    // Loaded once before the loop, since the same 48 changes serve each block.
    const __m128i a0 = Load(plus), a1 = Load(plus + 16), a2 = Load(plus + 32);
    const __m128i s0 = Load(minus), s1 = Load(minus + 16), s2 = Load(minus + 32);
    std::size_t i = 0;
    for (; i + ShiftPattern <= n; i += ShiftPattern) {
        Store(p + i, Shift(Load(p + i), a0, s0));
        Store(p + i + 16, Shift(Load(p + i + 16), a1, s1));
        Store(p + i + 32, Shift(Load(p + i + 32), a2, s2));
    }
    ShiftBytesSaturatedPlain(p + i, plus, minus, n - i);
}

#else

void ShiftBytesSaturatedWide(std::uint8_t* p, const std::uint8_t* plus, const std::uint8_t* minus,
                             std::size_t n) {
    ShiftBytesSaturatedPlain(p, plus, minus, n);
}

void ShiftBytesByPatternWide(std::uint8_t* p, std::size_t n,
                             const std::uint8_t (&plus)[ShiftPattern],
                             const std::uint8_t (&minus)[ShiftPattern]) {
    ShiftBytesByPatternPlain(p, n, plus, minus);
}

#endif
