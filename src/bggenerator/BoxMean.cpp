#include "bggenerator/BoxMean.h"

#include "bggenerator/Rounding.h"

#include <algorithm>

BoxMeanRows::BoxMeanRows(CellRows& rows, int W, int H, int r)
    : FRows(rows), FW(W), FH(H), FR(r), FCount(static_cast<float>((2 * r + 1) * (2 * r + 1))),
      FVertical(W, 0), FRow(W), FOut(W) {
    if (W <= 0 || H <= 0)
        return;
    // Rows -r .. r around row 0: the rows above the top are row 0 again.
    AddRow(0, r + 1);
    for (int dy = 1; dy <= r; ++dy)
        AddRow(std::min(dy, H - 1), 1);
}

// Adds factor times the horizontal window sums of row y to the vertical sums.
void BoxMeanRows::AddRow(int y, int factor) {
    const std::int16_t* row = FRows.Row(y);
    const int last = FW - 1;
    std::int32_t sum = (FR + 1) * row[0];
    for (int dx = 1; dx <= FR; ++dx)
        sum += row[std::min(dx, last)];
    // Where the window lies inside the row no clamping is needed: split the walk so the
    // inner part is a plain add and subtract.
    int x = 0;
    const int innerEnd = std::max(0, std::min(last - FR, FW)); // x + r + 1 <= last
    for (; x < std::min(FR, innerEnd); ++x) {
        FRow[x] = sum;
        sum += row[x + FR + 1] - row[0];
    }
    for (; x < innerEnd; ++x) {
        FRow[x] = sum;
        sum += row[x + FR + 1] - row[x - FR];
    }
    for (; x < FW; ++x) {
        FRow[x] = sum;
        sum += row[last] - row[std::max(x - FR, 0)];
    }
    std::int32_t* v = FVertical.data();
    const std::int32_t* h = FRow.data();
    if (factor == 1)
        for (int i = 0; i < FW; ++i)
            v[i] += h[i];
    else
        for (int i = 0; i < FW; ++i)
            v[i] += factor * h[i];
}

const std::int32_t* BoxMeanRows::Next() {
    FReturnedChanged = FChanged;
    if (FChanged)
        for (int x = 0; x < FW; ++x)
            FOut[x] = RoundHalfAway(static_cast<float>(FVertical[x]) / FCount);
    // Slide the window one row down: the row entering below, the row leaving above. Equal
    // rows cancel, and the means stay as they are.
    FChanged = false;
    if (FY + 1 < FH) {
        const int enter = std::min(FY + FR + 1, FH - 1), leave = std::max(FY - FR, 0);
        if (FRows.Key(enter) != FRows.Key(leave)) {
            AddRow(enter, 1);
            AddRow(leave, -1);
            FChanged = true;
        }
    }
    ++FY;
    return FOut.data();
}
