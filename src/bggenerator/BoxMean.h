#pragma once
// The mean of the (2r + 1) x (2r + 1) cells around every cell of a band array, with
// coordinates beyond an edge clamped to it, rounded half away from zero. Running sums make
// the cost per cell the same for every radius; the rows come out one at a time, so the
// caller can use each row at once and no second picture-sized array is needed.
#include <cstdint>
#include <vector>

class BoxMeanRows {
public:
    // `cells`: W x H values, row by row, |value| <= 255 (so that sums stay exact in a float);
    // r: 0..255. The array must outlive this object.
    BoxMeanRows(const std::int16_t* cells, int W, int H, int r);

    // The means of the next row, starting at row 0; W values, valid until the next call.
    const std::int32_t* Next();

private:
    void AddRow(int y, int factor);

    const std::int16_t* FCells;
    int FW, FH, FR, FY = 0;
    float FCount;
    std::vector<std::int32_t> FVertical, FRow, FOut;
};
