#pragma once
// Adding to and taking from channel bytes with the result held in 0..255, on whole runs of
// bytes. Each has a plain loop and, where the machine has them, a version with the vector
// instructions for saturating byte arithmetic; both give the same bytes (the tests run both).
#include <algorithm>
#include <cstddef>
#include <cstdint>

// One byte: (v + plus - minus) clamped, where at most one of plus and minus is not 0.
inline std::uint8_t ShiftByteSaturated(std::uint8_t v, std::uint8_t plus, std::uint8_t minus) {
    const std::uint8_t up = static_cast<std::uint8_t>(v + plus);
    const std::uint8_t high = up < v ? 255 : up;
    const std::uint8_t down = static_cast<std::uint8_t>(high - minus);
    return down > high ? 0 : down;
}

// A signed change of a channel split into the two saturating steps; changes beyond 255 act
// like 255.
inline void SplitChange(int change, std::uint8_t& plus, std::uint8_t& minus) {
    plus = static_cast<std::uint8_t>(std::clamp(change, 0, 255));
    minus = static_cast<std::uint8_t>(std::clamp(-change, 0, 255));
}

// p[i] moved by plus[i] - minus[i], for n bytes.
void ShiftBytesSaturatedPlain(std::uint8_t* p, const std::uint8_t* plus, const std::uint8_t* minus,
                              std::size_t n);
void ShiftBytesSaturatedWide(std::uint8_t* p, const std::uint8_t* plus, const std::uint8_t* minus,
                             std::size_t n);
inline void ShiftBytesSaturated(std::uint8_t* p, const std::uint8_t* plus,
                                const std::uint8_t* minus, std::size_t n) {
    ShiftBytesSaturatedWide(p, plus, minus, n);
}

// The same with changes that repeat every 48 bytes (sixteen pixels, three vector registers).
constexpr std::size_t ShiftPattern = 48;
void ShiftBytesByPatternPlain(std::uint8_t* p, std::size_t n,
                              const std::uint8_t (&plus)[ShiftPattern],
                              const std::uint8_t (&minus)[ShiftPattern]);
void ShiftBytesByPatternWide(std::uint8_t* p, std::size_t n,
                             const std::uint8_t (&plus)[ShiftPattern],
                             const std::uint8_t (&minus)[ShiftPattern]);
inline void ShiftBytesByPattern(std::uint8_t* p, std::size_t n,
                                const std::uint8_t (&plus)[ShiftPattern],
                                const std::uint8_t (&minus)[ShiftPattern]) {
    ShiftBytesByPatternWide(p, n, plus, minus);
}
