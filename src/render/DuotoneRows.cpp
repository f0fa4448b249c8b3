/*
 * Finds the range of the pixels' channel sums, and recolours pixels by using that sum as an index
 * into a 766-entry table. Each pass has an AVX2 loop over eight pixels and a baseline over four;
 * the AVX2 loop hands its remainder to the baseline, which finishes pixel by pixel. The range
 * lives in the caller's SumSpan, so several runs can be folded into one.
 */
#include "render/DuotoneRows.h"
#include "render/EightLanes.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr bool Little = std::endian::native == std::endian::little;

std::uint32_t Load32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    return v;
}

void Store32(std::uint8_t* p, std::uint32_t v) {
    std::memcpy(p, &v, 4);
}

// The top byte is left out, so a caller may pass a word whose highest byte belongs to the next
// pixel.
std::uint32_t ByteSum(std::uint32_t v) {
    return (v & 0xFF) + (v >> 8 & 0xFF) + (v >> 16 & 0xFF);
}

// Four pixels are twelve bytes, three 32-bit words (the byte order in a word is that of
// little-endian machines; others take the pixel loop).
void WidenSumSpanWords(const std::uint8_t* p, int n, SumSpan& range) {
    // Starting from the caller's range lets successive calls add up, and an n of 0 leaves it as it
    // was.
    std::uint32_t lo = static_cast<std::uint32_t>(range.Smallest);
    std::uint32_t hi = static_cast<std::uint32_t>(range.Largest);
    int x = 0;
    for (; Little && x + 4 <= n; x += 4, p += 12) {
        const std::uint32_t w0 = Load32(p), w1 = Load32(p + 4), w2 = Load32(p + 8);
        const std::uint32_t s0 = ByteSum(w0);
        // The second pixel straddles two words: its blue is the top byte of w0, its green and red
        // the bottom two of w1.
        const std::uint32_t s1 = ByteSum(w0 >> 24 | w1 << 8);
        const std::uint32_t s2 = ByteSum(w1 >> 16 | w2 << 16);
        const std::uint32_t s3 = ByteSum(w2 >> 8);
        lo = std::min({lo, s0, s1, s2, s3});
        hi = std::max({hi, s0, s1, s2, s3});
    }
    for (; x < n; ++x, p += 3) {
        const std::uint32_t sum = std::uint32_t{p[0]} + p[1] + p[2];
        lo = std::min(lo, sum);
        hi = std::max(hi, sum);
    }
    range.Smallest = static_cast<int>(lo);
    range.Largest = static_cast<int>(hi);
}

void ColourBySumWords(std::uint8_t* p, int n, const std::uint32_t (&lut)[766]) {
    int x = 0;
    for (; Little && x + 4 <= n; x += 4, p += 12) {
        const std::uint32_t w0 = Load32(p), w1 = Load32(p + 4), w2 = Load32(p + 8);
        const std::uint32_t c0 = lut[ByteSum(w0)];
        const std::uint32_t c1 = lut[ByteSum(w0 >> 24 | w1 << 8)];
        const std::uint32_t c2 = lut[ByteSum(w1 >> 16 | w2 << 16)];
        const std::uint32_t c3 = lut[ByteSum(w2 >> 8)];
        // Table entries must keep their top byte zero, or it would be ORed into the next pixel's
        // blue.
        Store32(p, c0 | c1 << 24);
        Store32(p + 4, c1 >> 8 | c2 << 16);
        Store32(p + 8, c2 >> 16 | c3 << 8);
    }
    for (; x < n; ++x, p += 3) {
        const std::uint32_t c = lut[std::uint32_t{p[0]} + p[1] + p[2]];
        p[0] = static_cast<std::uint8_t>(c);
        p[1] = static_cast<std::uint8_t>(c >> 8);
        p[2] = static_cast<std::uint8_t>(c >> 16);
    }
}

#if STAKKATO_EIGHT_LANES
using lanes8::I8;

EIGHT_LANES I8 Sums(I8 pixels) {
    const I8 byte = I8{} + 0xFF;
    // Red is taken without a mask, so the top byte of each lane must be zero on entry.
    return (pixels & byte) + ((pixels >> 8) & byte) + (pixels >> 16);
}

__attribute__((target("avx2"))) void WidenSumSpan8(const std::uint8_t* p, int n, SumSpan& range) {
    I8 lo = I8{} + range.Smallest, hi = I8{} + range.Largest;
    int x = 0;
    for (; x + 8 <= n; x += 8, p += 24) {
        const I8 s = Sums(lanes8::LoadPixels(p));
        lo = s < lo ? s : lo;
        hi = hi < s ? s : hi;
    }
    for (int k = 0; k < 8; ++k) {
        range.Smallest = std::min(range.Smallest, static_cast<int>(lo[k]));
        range.Largest = std::max(range.Largest, static_cast<int>(hi[k]));
    }
    lanes8::EndLanes();
    // With 21 pixels, two rounds of eight leave 5: the baseline takes four as words and the last
    // one singly.
    WidenSumSpanWords(p, n - x, range);
}

__attribute__((target("avx2"))) void ColourBySum8(std::uint8_t* p, int n,
                                                  const std::uint32_t (&lut)[766]) {
    int x = 0;
    for (; x + 8 <= n; x += 8, p += 24) {
        const I8 s = Sums(lanes8::LoadPixels(p));
        // Scale 4 steps by whole table entries: a sum of 765 reads at byte 3060, the last entry.
        const __m256i colours = _mm256_i32gather_epi32(reinterpret_cast<const int*>(lut),
                                                       __builtin_bit_cast(__m256i, s), 4);
        lanes8::StorePixels(p, __builtin_bit_cast(I8, colours));
    }
    lanes8::EndLanes();
    ColourBySumWords(p, n - x, lut);
}
#endif

} // namespace

bool DuotoneEightLanes() {
    return lanes8::Available();
}

void WidenSumSpan(const std::uint8_t* p, int n, SumSpan& range, int lanes) {
#if STAKKATO_EIGHT_LANES
    // The processor is checked even when 8 lanes are requested, because AVX2 instructions fault
    // where it lacks them.
    if (lanes == 8 && lanes8::Available())
        return WidenSumSpan8(p, n, range);
#endif
    (void)lanes;
    WidenSumSpanWords(p, n, range);
}

void ColourBySum(std::uint8_t* p, int n, const std::uint32_t (&lut)[766], int lanes) {
#if STAKKATO_EIGHT_LANES
    if (lanes == 8 && lanes8::Available())
        return ColourBySum8(p, n, lut);
#endif
    (void)lanes;
    ColourBySumWords(p, n, lut);
}
