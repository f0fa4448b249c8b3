#include "bggenerator/Borders.h"

#include "bggenerator/BoxMean.h"
#include "bggenerator/Rounding.h"
#include "platform/Bitmap.h"
#include "render/ByteMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The band array, row by row. Values fit 16 bits because brightness is at most 255.
class Bands {
public:
    Bands(int W, int H) : FW(W), Cells(static_cast<std::size_t>(W) * H, 0) {}
    void Set(int x, int y, int v) { Cells[static_cast<std::size_t>(y) * FW + x] = v; }
    int FW;
    std::vector<std::int16_t> Cells;
};

// A band's line values: the brightness first, then a running float sum falling by
// brightness / width, truncated when stored.
class Fade {
public:
    Fade(int brightness, int width)
        : FValue(static_cast<float>(brightness)),
          FStep(static_cast<float>(static_cast<double>(brightness) / width)) {}
    int Take() {
        const int v = static_cast<int>(FValue);
        FValue -= FStep;
        return v;
    }

private:
    float FValue, FStep;
};

struct Sides {
    int L, T, R, Bo;
};

// The four bands in the order left, top, right, bottom, each shortened at both ends line by
// line so that neighbours meet in mitres. A later band overwrites an earlier one.
void FillBands(Bands& b, int W, int H, const Sides& s, int B1, int B2, int B3, int B4) {
    const bool left = s.L >= 1, top = s.T >= 1, right = s.R >= 1, bottom = s.Bo >= 1;
    if (left && B1 != 0) {
        Fade f(B1, s.L);
        int first = top ? 1 : 0, last = H;
        for (int x = 0; x < s.L; ++x) {
            const int v = f.Take();
            for (int y = first; y < last; ++y)
                b.Set(x, y, v);
            if (top && first < s.T)
                ++first;
            if (bottom && last > H - s.Bo)
                --last;
        }
    }
    if (top && B2 != 0) {
        Fade f(B2, s.T);
        int first = 0, last = right ? W - 1 : W;
        for (int y = 0; y < s.T; ++y) {
            const int v = f.Take();
            for (int x = first; x < last; ++x)
                b.Set(x, y, v);
            if (left && first < s.L)
                ++first;
            if (right && last > W - s.R)
                --last;
        }
    }
    if (right && B3 != 0) {
        Fade f(B3, s.R);
        // The lower end starts one row short when the top band exists, as the rules have it.
        int first = 0, last = top ? H - 1 : H;
        for (int x = W - 1; x >= W - s.R; --x) {
            const int v = f.Take();
            for (int y = first; y < last; ++y)
                b.Set(x, y, v);
            if (top && first < s.T)
                ++first;
            if (bottom && last > H - s.Bo)
                --last;
        }
    }
    if (bottom && B4 != 0) {
        Fade f(B4, s.Bo);
        int first = left ? 1 : 0, last = W;
        for (int y = H - 1; y >= H - s.Bo; --y) {
            const int v = f.Take();
            for (int x = first; x < last; ++x)
                b.Set(x, y, v);
            if (left && first < s.L)
                ++first;
            if (right && last > W - s.R)
                --last;
        }
    }
}

// The highlight over the upper half: an ellipse with the picture's proportions whose centre
// lies above the top edge; its rim rises from 0 to B7.
class Highlight {
public:
    Highlight(int W, int H, int B7)
        : FB7(B7), FRad(static_cast<float>(H / 1.8)), FCx(W / 2),
          FCy(static_cast<float>(H / 2) - FRad), FK(static_cast<float>(static_cast<double>(H) / W)),
          FBand(2.0f * FRad), FSlope(static_cast<float>(B7) / FBand), FRad2(sqrf(FRad)) {}

    // Adds the highlight to the cells of row y.
    void AddTo(std::int32_t* cells, int y, int W) const {
        const float dy2 = sqrf(static_cast<float>(y) - FCy);
        for (int x = 0; x < W; ++x) {
            const float d2 = sqrf(static_cast<float>(x - FCx) * FK) + dy2;
            if (FRad2 > d2) {
                const float q = FRad2 - d2;
                cells[x] += q >= FBand ? FB7 : RoundHalfAway(FSlope * q);
            }
        }
    }

private:
    int FB7;
    float FRad;
    int FCx;
    float FCy, FK, FBand, FSlope, FRad2;
};

bool Idle(int width, int brightness) {
    return width < 1 || brightness == 0;
}

} // namespace

void Border2(TBitmap& bitmap, int W1, int B1, int W2, int B2, int W3, int B3, int W4, int B4,
             std::uint8_t S, int B5, int B6, int B7) {
    if (bitmap.Empty())
        return;
    if (Idle(W1, B1) && Idle(W2, B2) && Idle(W3, B3) && Idle(W4, B4) && B5 == 0 && B6 == 0 &&
        B7 == 0)
        return;
    const int W = bitmap.Width(), H = bitmap.Height();
    const auto bright = [](int b) { return std::clamp(b, -255, 255); };
    const Sides s{std::clamp(W1, 0, W), std::clamp(W2, 0, H), std::clamp(W3, 0, W),
                  std::clamp(W4, 0, H)};
    const int r = std::min<int>(S, std::max({s.L, s.T, s.R, s.Bo}));

    Bands bands(W, H);
    FillBands(bands, W, H, s, bright(B1), bright(B2), bright(B3), bright(B4));

    const bool halves = B5 != 0 || B6 != 0;
    const Highlight highlight(W, H, B7);
    BoxMeanRows blur(bands.Cells.data(), W, H, r);
    std::vector<std::int32_t> cells(W);
    for (int y = 0; y < H; ++y) {
        if (r > 0) {
            const std::int32_t* mean = blur.Next();
            std::copy(mean, mean + W, cells.begin());
        } else {
            const std::int16_t* band = bands.Cells.data() + static_cast<std::size_t>(y) * W;
            std::copy(band, band + W, cells.begin());
        }
        if (halves) {
            const int add = y < H / 2 ? B5 : B6;
            for (int x = 0; x < W; ++x)
                cells[x] += add;
        }
        if (B7 != 0 && y <= H / 2)
            highlight.AddTo(cells.data(), y, W);
        std::uint8_t* p = bitmap.ScanLine(y);
        for (int x = 0; x < W; ++x, p += 3) {
            const int c = cells[x];
            if (c == 0)
                continue;
            p[0] = IntToUInt8(p[0] + c);
            p[1] = IntToUInt8(p[1] + c);
            p[2] = IntToUInt8(p[2] + c);
        }
    }
}
