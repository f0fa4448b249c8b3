#include "bggenerator/LightingRows.h"

#include "bggenerator/LightingDetail.h"
#include "render/ByteMath.h"
#include "render/EightLanes.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

bool LightingEightLanes() {
    return lanes8::Available();
}

void AddToBytesPlain(std::uint8_t* p, std::size_t n, int change) {
    for (std::size_t i = 0; i < n; ++i)
        p[i] = IntToUInt8(p[i] + change);
}

#if defined(__SSE2__)
namespace {

template <bool Up> __m128i Moved(__m128i v, __m128i amount) {
    return Up ? _mm_adds_epu8(v, amount) : _mm_subs_epu8(v, amount);
}

// Sixteen bytes at a time; the last, partial step is the sixteen bytes at the end, worked
// out from their first values before anything is stored (bytes done twice get the same
// value).
template <bool Up> void MoveBytes(std::uint8_t* p, std::size_t n, __m128i amount) {
    auto* last = reinterpret_cast<__m128i*>(p + n - 16);
    const __m128i tail = Moved<Up>(_mm_loadu_si128(last), amount);
    for (std::size_t i = 0; i + 16 < n; i += 16) {
        auto* q = reinterpret_cast<__m128i*>(p + i);
        _mm_storeu_si128(q, Moved<Up>(_mm_loadu_si128(q), amount));
    }
    _mm_storeu_si128(last, tail);
}

} // namespace
#endif

void AddToBytesWide(std::uint8_t* p, std::size_t n, int change, std::size_t room) {
#if defined(__SSE2__)
    if (n < 16 && room < 16)
        return AddToBytesPlain(p, n, change);
    // Beyond 255 every byte saturates anyway.
    const __m128i amount = _mm_set1_epi8(static_cast<char>(std::min(std::abs(change), 255)));
    if (n < 16) {
        // The first n bytes moved, the rest of the sixteen written back as they were.
        static constexpr std::uint8_t Ones[32] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                                                  0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
        const __m128i mask = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Ones + 16 - n));
        auto* q = reinterpret_cast<__m128i*>(p);
        const __m128i v = _mm_loadu_si128(q);
        const __m128i moved = change > 0 ? Moved<true>(v, amount) : Moved<false>(v, amount);
        _mm_storeu_si128(q, _mm_or_si128(_mm_and_si128(mask, moved), _mm_andnot_si128(mask, v)));
        return;
    }
    if (change > 0)
        MoveBytes<true>(p, n, amount);
    else
        MoveBytes<false>(p, n, amount);
#else
    (void)room;
    AddToBytesPlain(p, n, change);
#endif
}
