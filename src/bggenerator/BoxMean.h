#pragma once
// The mean of the (2r + 1) x (2r + 1) cells around every cell of a band array, with
// coordinates beyond an edge clamped to it, rounded half away from zero. Running sums make
// the cost per cell the same for every radius; the rows come out one at a time, so the
// caller can use each row at once and no second picture-sized array is needed.
#include <cstdint>
#include <vector>

// The rows of the band array, handed out one at a time. Rows with the same key hold the same
// values, so sliding the window from one to the other changes nothing.
class CellRows {
public:
    virtual ~CellRows() = default;
    // W values, |value| <= 255; valid until the next call.
    virtual const std::int16_t* Row(int y) = 0;
    virtual int Key(int y) const { return y; }
};

class BoxMeanRows {
public:
    // r: 0..255. `rows` must outlive this object.
    BoxMeanRows(CellRows& rows, int W, int H, int r);

    // The means of the next row, starting at row 0; W values, valid until the next call.
    const std::int32_t* Next();
    // Whether the row Next() returned differs from the one before it (the first always does).
    bool Changed() const { return FReturnedChanged; }

private:
    void AddRow(int y, int factor);

    CellRows& FRows;
    int FW, FH, FR, FY = 0;
    float FCount;
    bool FChanged = true, FReturnedChanged = true;
    std::vector<std::int32_t> FVertical, FRow, FOut;
};
