#pragma once
// Legibility measures of the web accessibility guidelines, shared by the tests that check
// colours: the visual styles' palettes and the shipped themes' rendered windows.
#include <QColor>
#include <algorithm>
#include <cmath>

// Relative luminance as the web accessibility guidelines define it.
inline double Luminance(const QColor& c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// 1 (the same) to 21 (black on white); 4.5 is the least for normal text.
inline double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
