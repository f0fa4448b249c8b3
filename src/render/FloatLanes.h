#pragma once
// Four single-precision lanes (the GCC and Clang vector extension). Every operation works on
// each lane exactly as the scalar operation would, so code written with them gives the same
// floats as the plain loops; unlike a plain loop with branches, it is always vector code.
#include <bit>
#include <cstdint>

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
