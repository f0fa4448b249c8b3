#pragma once
// Arithmetic on places that a theme may set anywhere in the int range (the table's place is
// not clamped): sums are formed in 64 bits and brought back into int, so that a place at the
// end of the range stays there instead of wrapping round to the other end.
#include <QRect>
#include <algorithm>
#include <limits>

inline int SaturateInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(),
                                                  std::numeric_limits<int>::max()));
}

// A rectangle of the given size as near to (left, top) as QRect can hold it: QRect works out
// left + width - 1 for its right edge (top + height - 1 for its bottom), and the sum must
// stay an int.
inline QRect SaturatedRect(long long left, long long top, int width, int height) {
    const auto place = [](long long at, int size) {
        const long long last =
            static_cast<long long>(std::numeric_limits<int>::max()) - std::max(size, 0);
        return static_cast<int>(std::clamp<long long>(at, std::numeric_limits<int>::min(), last));
    };
    return QRect(place(left, width), place(top, height), width, height);
}
