/*
 * Turns an 8-bit sRGB colour into the Lab colour that one kind of vision sees, and measures how
 * far apart two such colours are. SimulatedLab runs the whole path: channels to linear light,
 * through the vision's matrix, then by way of XYZ to Lab; CIEDE2000 compares two of its results. A
 * comparison means something only when both colours went through the same TVision. EncodedChannel,
 * the way back to 8 bits, is not on that path.
 */
#pragma once
// Colour-vision measures for the tests of colours that must stay apart: the simulation of
// dichromat vision by Machado, Oliveira and Fernandes (2009, severity 1, on linear sRGB) and the
// CIEDE2000 colour difference (Sharma, Wu and Dalal's formulation) in CIELAB under D65.
#include <algorithm>
#include <array>
#include <cmath>

enum class TVision { Normal, Protanopia, Deuteranopia, Tritanopia };
// A new kind of vision has to be added here by hand, and to both switches below, whose defaults
// would otherwise treat it as normal vision.
inline constexpr std::array<TVision, 4> AllVisions = {TVision::Normal, TVision::Protanopia,
                                                      TVision::Deuteranopia, TVision::Tritanopia};

inline const char* VisionName(TVision v) {
    switch (v) {
    case TVision::Protanopia:
        return "protanopia";
    case TVision::Deuteranopia:
        return "deuteranopia";
    case TVision::Tritanopia:
        return "tritanopia";
    default:
        return "normal vision";
    }
}

struct TLab {
    double L = 0, A = 0, B = 0;
};

using TMatrix3 = std::array<std::array<double, 3>, 3>;

// Each row sums to 1 within rounding, so greys come out unchanged whatever the vision.
inline const TMatrix3& SimulationMatrix(TVision v) {
    static const TMatrix3 normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const TMatrix3 protan = {{{0.152286, 1.052583, -0.204868},
                                     {0.114503, 0.786281, 0.099216},
                                     {-0.003882, -0.048116, 1.051998}}};
    static const TMatrix3 deutan = {{{0.367322, 0.860646, -0.227968},
                                     {0.280085, 0.672501, 0.047413},
                                     {-0.011820, 0.042940, 0.968881}}};
    static const TMatrix3 tritan = {{{1.255528, -0.076749, -0.178779},
                                     {-0.078411, 0.930809, 0.147602},
                                     {0.004733, 0.691367, 0.303900}}};
    switch (v) {
    case TVision::Protanopia:
        return protan;
    case TVision::Deuteranopia:
        return deutan;
    case TVision::Tritanopia:
        return tritan;
    default:
        return normal;
    }
}

inline double LinearChannel(int v) {
    const double s = v / 255.0;
    // The straight piece near black serves values up to 10 (10 / 255 = 0.0392); from 11 on the
    // power curve applies.
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

inline int EncodedChannel(double l) {
    l = std::clamp(l, 0.0, 1.0);
    const double s = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return static_cast<int>(std::lround(s * 255.0));
}

// The linear sRGB colour `v` sees for the 8-bit sRGB colour (r, g, b).
inline std::array<double, 3> SimulatedLinear(int r, int g, int b, TVision v) {
    const std::array<double, 3> in = {LinearChannel(r), LinearChannel(g), LinearChannel(b)};
    const TMatrix3& m = SimulationMatrix(v);
    std::array<double, 3> out{};
    // The matrices have negative terms and terms above 1: pure green under protanopia gives red
    // 1.053 and blue -0.048, which become 1 and 0.
    for (int i = 0; i < 3; ++i)
        out[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
    return out;
}

inline TLab LabOfLinear(const std::array<double, 3>& s) {
    const double X = 0.4124564 * s[0] + 0.3575761 * s[1] + 0.1804375 * s[2];
    const double Y = 0.2126729 * s[0] + 0.7151522 * s[1] + 0.0721750 * s[2];
    const double Z = 0.0193339 * s[0] + 0.1191920 * s[1] + 0.9503041 * s[2];
    const auto f = [](double t) {
        constexpr double d = 6.0 / 29.0;
        // The straight piece gives 4/29 at zero, so black gets L = 116 * 4/29 - 16 = 0.
        return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29.0;
    };
    // The divisors are the row sums above, so white (1, 1, 1) gets L = 100 and A = B = 0.
    const double fx = f(X / 0.95047), fy = f(Y / 1.0), fz = f(Z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

inline TLab SimulatedLab(int r, int g, int b, TVision v) {
    return LabOfLinear(SimulatedLinear(r, g, b, v));
}

inline double CIEDE2000(const TLab& p, const TLab& q) {
    constexpr double pi = 3.14159265358979323846;
    const auto rad = [&](double deg) { return deg * pi / 180.0; };
    const auto deg = [&](double r) { return r * 180.0 / pi; };
    const double c1 = std::hypot(p.A, p.B), c2 = std::hypot(q.A, q.B);
    const double cb7 = std::pow((c1 + c2) / 2, 7);
    // Stretches A for weak colours: g nears 0.5 at low chroma, is about 0.146 at a mean chroma of
    // 25 and fades to 0 beyond.
    const double g = 0.5 * (1 - std::sqrt(cb7 / (cb7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * p.A, a2 = (1 + g) * q.A;
    const double c1p = std::hypot(a1, p.B), c2p = std::hypot(a2, q.B);
    const auto hue = [&](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = deg(std::atan2(b, a));
        return h < 0 ? h + 360 : h;
    };
    const double h1 = hue(p.B, a1), h2 = hue(q.B, a2);
    const double dL = q.L - p.L, dC = c2p - c1p;
    double dh = 0;
    // Takes the short way round the hue circle: 350 to 10 degrees gives -340, then 20. A grey has
    // no hue, so the difference stays 0.
    if (c1p * c2p != 0) {
        dh = h2 - h1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(c1p * c2p) * std::sin(rad(dh / 2));
    const double lb = (p.L + q.L) / 2, cbp = (c1p + c2p) / 2;
    // With a grey, whose hue is set to 0, the sum is simply the other colour's hue. Otherwise the
    // mean lies on the shorter arc: 350 and 10 give 0, not 180.
    double hb = h1 + h2;
    if (c1p * c2p != 0) {
        if (std::abs(h1 - h2) <= 180)
            hb = (h1 + h2) / 2;
        else
            hb = h1 + h2 < 360 ? (h1 + h2 + 360) / 2 : (h1 + h2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos(rad(hb - 30)) + 0.24 * std::cos(rad(2 * hb)) +
                     0.32 * std::cos(rad(3 * hb + 6)) - 0.20 * std::cos(rad(4 * hb - 63));
    const double dTheta = 30 * std::exp(-std::pow((hb - 275) / 25, 2));
    const double cbp7 = std::pow(cbp, 7);
    const double rc = 2 * std::sqrt(cbp7 / (cbp7 + std::pow(25.0, 7)));
    const double sl = 1 + 0.015 * std::pow(lb - 50, 2) / std::sqrt(20 + std::pow(lb - 50, 2));
    const double sc = 1 + 0.045 * cbp, sh = 1 + 0.015 * cbp * t;
    // Strongest for saturated colours near hue 275, and never positive there, so chroma and hue
    // differences of the same sign count for less together.
    const double rt = -std::sin(rad(2 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2) + std::pow(dC / sc, 2) + std::pow(dH / sh, 2) +
                     rt * (dC / sc) * (dH / sh));
}
