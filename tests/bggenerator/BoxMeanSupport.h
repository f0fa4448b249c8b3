#pragma once
// The box mean as the rules write it, and a band array held whole, for the blur tests.
#include "bggenerator/BoxMean.h"

#include <algorithm>
#include <cmath>
#include <vector>

// Every cell adds its whole (2r + 1) x (2r + 1) window, edges repeated.
inline std::vector<int> PlainMean(const std::vector<std::int16_t>& cells, int W, int H, int r) {
    std::vector<int> out(static_cast<std::size_t>(W) * H);
    const float count = static_cast<float>((2 * r + 1) * (2 * r + 1));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int sum = 0;
            for (int dy = -r; dy <= r; ++dy)
                for (int dx = -r; dx <= r; ++dx) {
                    const int cx = std::clamp(x + dx, 0, W - 1);
                    const int cy = std::clamp(y + dy, 0, H - 1);
                    sum += cells[static_cast<std::size_t>(cy) * W + cx];
                }
            out[static_cast<std::size_t>(y) * W + x] =
                static_cast<int>(std::lround(static_cast<float>(sum) / count));
        }
    return out;
}

// Rows of a whole array; rows first..last-1 may be declared equal (one key).
class ArrayRows : public CellRows {
public:
    ArrayRows(const std::vector<std::int16_t>& cells, int W, int first = 0, int last = 0)
        : FCells(cells), FW(W), FFirst(first), FLast(last) {}
    const std::int16_t* Row(int y) override {
        return FCells.data() + static_cast<std::size_t>(y) * FW;
    }
    int Key(int y) const override { return y >= FFirst && y < FLast ? FFirst : y; }

private:
    const std::vector<std::int16_t>& FCells;
    int FW, FFirst, FLast;
};
