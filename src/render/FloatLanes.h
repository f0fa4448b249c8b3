#pragma once
// Four single-precision lanes (the GCC and Clang vector extension). Every operation works on
// each lane exactly as the scalar operation would, so code written with them gives the same
// floats as the plain loops; unlike a plain loop with branches, it is always vector code.
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using F4 = float __attribute__((vector_size(16)));
using I4 = std::int32_t __attribute__((vector_size(16)));

inline F4 Lanes(float v) {
    return F4{v, v, v, v};
}

// a where the mask (a lane comparison) is set, otherwise b.
inline F4 Select(I4 mask, F4 a, F4 b) {
    return std::bit_cast<F4>((std::bit_cast<I4>(a) & mask) | (std::bit_cast<I4>(b) & ~mask));
}

// Truncation towards zero, lane by lane; for |v| < 2^31.
inline I4 Truncate(F4 v) {
    return __builtin_convertvector(v, I4);
}

inline F4 ToFloat(I4 v) {
    return __builtin_convertvector(v, F4);
}

// Sixteen lanes of values 0..255 written as bytes, lane by lane.
inline void NarrowToBytesPlain(std::uint8_t* p, I4 a, I4 b, I4 c, I4 d) {
    for (int k = 0; k < 4; ++k) {
        p[k] = static_cast<std::uint8_t>(a[k]);
        p[4 + k] = static_cast<std::uint8_t>(b[k]);
        p[8 + k] = static_cast<std::uint8_t>(c[k]);
        p[12 + k] = static_cast<std::uint8_t>(d[k]);
    }
}

// The same by packing instructions where the machine has them.
inline void NarrowToBytes(std::uint8_t* p, I4 a, I4 b, I4 c, I4 d) {
#if defined(__SSE2__)
    const __m128i low = _mm_packs_epi32(std::bit_cast<__m128i>(a), std::bit_cast<__m128i>(b));
    const __m128i high = _mm_packs_epi32(std::bit_cast<__m128i>(c), std::bit_cast<__m128i>(d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(p), _mm_packus_epi16(low, high));
#else
    NarrowToBytesPlain(p, a, b, c, d);
#endif
}
