#pragma once
// Marks on the cells, so that colours are told apart by more than their hue: a small shape in
// the middle of every colour cell, chosen by the colour index (a dot, a ring, a bar, a cross,
// ...), cycled, in black or white, whichever stands out from the middle of the picture. The
// marked pictures are made once, when the pictures change; the field composition draws them
// in place of the plain ones, so the marks cost it nothing.
#include "render/CellPictures.h"

#include <array>
#include <cstdint>
#include <vector>

constexpr int CellMarkCount = 8;

// The mark of colour `index`: 0 dot, 1 ring, 2 bar, 3 cross, 4 diagonal cross, 5 square,
// 6 triangle, 7 diamond.
inline int CellMarkOf(int index) {
    return index < 0 ? 0 : index % CellMarkCount;
}

// Which pixels of a cell of side `size` mark `mark` covers, row by row (size x size values).
std::vector<std::uint8_t> CellMarkMask(int mark, int size);

class TCellMarks {
public:
    TCellMarks() = default;
    // The colour pictures 0 .. lastColor-1 of `pictures` with their marks, at cells of side
    // `size` (a picture of another size is scaled to it first).
    TCellMarks(const TPictureList& pictures, int lastColor, int size);

    bool Empty() const { return FSize <= 0; }
    int Size() const { return FSize; }
    // The marked picture of colour `index`; null for an index that is not a colour.
    const TBitmap* Marked(int index) const;
    // Whether colour `index` is marked in white (else black).
    bool WhiteInk(int index) const;

private:
    int FSize = 0;
    TPictureList FMarked;
    std::vector<bool> FWhite;
};
