#pragma once
// Adding to and taking from channel bytes with the result held in 0..255, on whole runs of
// bytes: plain loops over bytes that the compiler turns into vector code.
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

// p[i] moved by plus[i] - minus[i], for n bytes.
inline void ShiftBytesSaturated(std::uint8_t* p, const std::uint8_t* plus,
                                const std::uint8_t* minus, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        p[i] = ShiftByteSaturated(p[i], plus[i], minus[i]);
}

// A signed change of a channel split into the two saturating steps; changes beyond 255 act
// like 255.
inline void SplitChange(int change, std::uint8_t& plus, std::uint8_t& minus) {
    plus = static_cast<std::uint8_t>(std::clamp(change, 0, 255));
    minus = static_cast<std::uint8_t>(std::clamp(-change, 0, 255));
}
