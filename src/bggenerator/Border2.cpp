#include "bggenerator/Borders.h"

#include "bggenerator/BoxMean.h"
#include "bggenerator/Rounding.h"
#include "platform/Bitmap.h"
#include "render/ByteMath.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The band array. All rows between the top and the bottom band hold the same values (the
// left and right bands cover them whole), so they share one stored row: the array stays
// small and the blur sees that sliding over them changes nothing.
class Bands : public CellRows {
public:
    // Rows first..last-1 are the shared rows (none when first >= last).
    Bands(int W, int H, int first, int last)
        : FW(W), FFirst(first), FShared(std::max(last - first, 0)),
          FCells(static_cast<std::size_t>(W) * static_cast<std::size_t>(H - FShared + 1), 0) {}

    int Key(int y) const override {
        if (y < FFirst)
            return y;
        if (y < FFirst + FShared)
            return FFirst;
        return y - FShared + 1;
    }
    const std::int16_t* Row(int y) override { return RowOf(y); }
    std::int16_t* RowOf(int y) { return FCells.data() + static_cast<std::size_t>(Key(y)) * FW; }
    void Set(int x, int y, int v) { RowOf(y)[x] = static_cast<std::int16_t>(v); }

private:
    int FW, FFirst, FShared;
    std::vector<std::int16_t> FCells;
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

// One band: `lines` lines of fading values; line i covers positions first..last-1 along
// the edge. After each line `first` grows while it is below `firstStop` and `last` shrinks
// while it is above `lastStop` (a stop of -1 or past the edge: the neighbour band is
// missing and the end stays).
struct Band {
    int Brightness, Lines;
    int First, FirstStop, Last, LastStop;
};

// `set(i, j, v)`: line i, position j along the line.
template <typename Set> void Paint(const Band& b, Set set) {
    if (b.Lines < 1 || b.Brightness == 0)
        return;
    Fade fade(b.Brightness, b.Lines);
    int first = b.First, last = b.Last;
    for (int i = 0; i < b.Lines; ++i) {
        const int v = fade.Take();
        for (int j = first; j < last; ++j)
            set(i, j, v);
        if (first < b.FirstStop)
            ++first;
        if (last > b.LastStop)
            --last;
    }
}

// The four bands in the order left, top, right, bottom, each shortened at both ends line by
// line so that neighbours meet in mitres. A later band overwrites an earlier one. A band
// exists for the mitres when its width is at least 1.
void FillBands(Bands& b, int W, int H, const Sides& s, int B1, int B2, int B3, int B4) {
    const bool left = s.L >= 1, top = s.T >= 1, right = s.R >= 1, bottom = s.Bo >= 1;
    const int noGrow = -1, noShrinkH = H, noShrinkW = W;
    Paint(Band{B1, s.L, top ? 1 : 0, top ? s.T : noGrow, H, bottom ? H - s.Bo : noShrinkH},
          [&](int i, int j, int v) { b.Set(i, j, v); });
    Paint(Band{B2, s.T, 0, left ? s.L : noGrow, right ? W - 1 : W, right ? W - s.R : noShrinkW},
          [&](int i, int j, int v) { b.Set(j, i, v); });
    // The lower end starts one row short when the top band exists, as the rules have it.
    Paint(Band{B3, s.R, 0, top ? s.T : noGrow, top ? H - 1 : H, bottom ? H - s.Bo : noShrinkH},
          [&](int i, int j, int v) { b.Set(W - 1 - i, j, v); });
    Paint(Band{B4, s.Bo, left ? 1 : 0, left ? s.L : noGrow, W, right ? W - s.R : noShrinkW},
          [&](int i, int j, int v) { b.Set(j, H - 1 - i, v); });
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
            const float q = FRad2 - d2;
            const int add = q >= FBand ? FB7 : RoundHalfAway(FSlope * q);
            cells[x] += FRad2 > d2 ? add : 0;
        }
    }

private:
    int FB7;
    float FRad;
    int FCx;
    float FCy, FK, FBand, FSlope, FRad2;
};

// The runs of non-zero cells of a row.
struct NonZero {
    std::vector<std::pair<int, int>> Runs;
    void Find(const std::int32_t* row, int W) {
        Runs.clear();
        for (int x = 0; x < W;) {
            while (x < W && row[x] == 0)
                ++x;
            const int from = x;
            while (x < W && row[x] != 0)
                ++x;
            if (x > from)
                Runs.emplace_back(from, x);
        }
    }
};

// Adds cells from..to-1 of a row to the pixels' three channels, clamped.
void AddCells(std::uint8_t* row, const std::int32_t* cells, int from, int to) {
    std::uint8_t* p = row + 3 * from;
    for (int x = from; x < to; ++x, p += 3) {
        const int c = cells[x];
        p[0] = IntToUInt8(p[0] + c);
        p[1] = IntToUInt8(p[1] + c);
        p[2] = IntToUInt8(p[2] + c);
    }
}

// The same for a whole row in two simple passes the compiler can vectorise: the cells spread
// to the three channels, then added and clamped byte by byte.
void AddRow(std::uint8_t* row, const std::int32_t* cells, int W, std::vector<int>& spread) {
    int* s = spread.data();
    for (int x = 0; x < W; ++x)
        s[3 * x] = s[3 * x + 1] = s[3 * x + 2] = cells[x];
    for (int i = 0; i < 3 * W; ++i)
        row[i] = static_cast<std::uint8_t>(std::clamp(row[i] + s[i], 0, 255));
}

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

    // The right band's lowest row is left out when the top band exists and the bottom one
    // does not, so that row is not one of the shared rows then.
    const int quirk = s.T >= 1 && s.Bo < 1 ? 1 : 0;
    Bands bands(W, H, s.T, H - s.Bo - quirk);
    FillBands(bands, W, H, s, bright(B1), bright(B2), bright(B3), bright(B4));

    const bool halves = B5 != 0 || B6 != 0;
    const Highlight highlight(W, H, B7);
    BoxMeanRows blur(bands, W, H, r);
    std::vector<std::int32_t> cells(W);
    NonZero runs;
    bool runsKept = false;
    std::vector<int> spread(3 * static_cast<std::size_t>(W));
    for (int y = 0; y < H; ++y) {
        const std::int32_t* row;
        bool changed;
        if (r > 0) {
            row = blur.Next();
            changed = blur.Changed();
        } else {
            const std::int16_t* band = bands.Row(y);
            std::copy(band, band + W, cells.begin());
            row = cells.data();
            changed = y == 0 || bands.Key(y) != bands.Key(y - 1);
        }
        std::uint8_t* p = bitmap.ScanLine(y);
        const bool lit = B7 != 0 && y <= H / 2;
        if (!halves && !lit) {
            // Most cells are 0: only the runs of others are added, found again only when
            // the row changed or the runs were not kept for the row before.
            if (changed || !runsKept)
                runs.Find(row, W);
            runsKept = true;
            for (const auto& [from, to] : runs.Runs)
                AddCells(p, row, from, to);
            continue;
        }
        runsKept = false;
        if (row != cells.data())
            std::copy(row, row + W, cells.begin());
        if (halves) {
            const int add = y < H / 2 ? B5 : B6;
            for (int x = 0; x < W; ++x)
                cells[x] += add;
        }
        if (lit)
            highlight.AddTo(cells.data(), y, W);
        AddRow(p, cells.data(), W, spread);
    }
}
