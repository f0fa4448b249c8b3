#pragma once
// Eight 32-bit lanes (AVX2), for the effects that have a version for them, chosen at run time:
// the rest of the program is built for the baseline processor. Everything used on these lanes
// is inlined into functions compiled for AVX2 (EIGHT_LANES), so the same source gives AVX
// code there and baseline code elsewhere.
#include <cstdint>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#define STAKKATO_EIGHT_LANES 1
#include <immintrin.h>
#else
#define STAKKATO_EIGHT_LANES 0
#endif

#define LANE_INLINE inline __attribute__((always_inline))
#define EIGHT_LANES inline __attribute__((always_inline, target("avx2")))

// The eight-lane values never cross a call that is not inlined, so the calling convention of
// 32-byte vectors without AVX, which the compiler warns about, never comes into play. (Library
// templates such as std::bit_cast are real calls in unoptimised builds, so they are kept away
// from these values: __builtin_bit_cast instead.)
#pragma GCC diagnostic ignored "-Wpsabi"

namespace lanes8 {

using I8 = std::int32_t __attribute__((vector_size(32)));
using F8 = float __attribute__((vector_size(32)));
using U8x32 = std::uint8_t __attribute__((vector_size(32)));
using U8x16 = std::uint8_t __attribute__((vector_size(16)));
using U64x2 = std::uint64_t __attribute__((vector_size(16)));
using U64x4 = std::uint64_t __attribute__((vector_size(32)));

// Whether this processor has them.
inline bool Available() {
#if STAKKATO_EIGHT_LANES
    static const bool has = [] {
        __builtin_cpu_init(); // in case this runs before the library's own start-up code
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return has;
#else
    return false;
#endif
}

#if STAKKATO_EIGHT_LANES

// Called at the end of every function that works on eight lanes: the baseline code that runs
// next would otherwise be slowed down several times by the lanes' dirty upper halves, and the
// compiler does not add this for functions compiled for AVX2 only by attribute.
EIGHT_LANES void EndLanes() {
    _mm256_zeroupper();
}

// Eight pixels as they lie in a row (24 bytes, blue, green, red), one per lane: blue in the
// low byte, then green and red, the top byte 0. Straight from the row and back, without a
// round trip through memory (a wide load of narrower stores just made would wait for them).
EIGHT_LANES I8 LoadPixels(const std::uint8_t* p) {
    U8x16 low;
    std::memcpy(&low, p, 16);
    U64x2 high{};
    std::memcpy(&high, p + 16, 8);
    const U8x32 bytes = __builtin_shufflevector(low, __builtin_bit_cast(U8x16, high), 0, 1, 2, 3, 4,
                                                5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18,
                                                19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31);
    const U8x32 zero{};
    return __builtin_bit_cast(I8,
                              __builtin_shufflevector(bytes, zero, 0, 1, 2, 32, 3, 4, 5, 32, 6, 7,
                                                      8, 32, 9, 10, 11, 32, 12, 13, 14, 32, 15, 16,
                                                      17, 32, 18, 19, 20, 32, 21, 22, 23, 32));
}

// The low three bytes of each lane written as eight pixels.
EIGHT_LANES void StorePixels(std::uint8_t* p, I8 lanes) {
    const U8x32 bytes = __builtin_bit_cast(U8x32, lanes);
    const U8x32 packed =
        __builtin_shufflevector(bytes, bytes, 0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16, 17, 18,
                                20, 21, 22, 24, 25, 26, 28, 29, 30, 0, 0, 0, 0, 0, 0, 0, 0);
    const U8x16 low = __builtin_shufflevector(packed, packed, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                                              12, 13, 14, 15);
    std::memcpy(p, &low, 16);
    const std::uint64_t high = __builtin_bit_cast(U64x4, packed)[2];
    std::memcpy(p + 16, &high, 8);
}

// Each lane's pixel compared with its left neighbour; `before` holds the pixel left of the
// first in its last lane.
EIGHT_LANES I8 SameAsLeft(I8 before, I8 pixels) {
    return pixels == __builtin_shufflevector(before, pixels, 7, 8, 9, 10, 11, 12, 13, 14);
}

#endif

} // namespace lanes8
