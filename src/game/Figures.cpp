/*
 * Turns a figure number into element coordinates by copying a row of a constant table into the
 * caller's arrays. A row of -1 marks an unused slot, and ChoiceFigure and GetLastElement both
 * depend on that mark. ChoiceFigure clears the slots, fills those the shape needs and lets
 * GetLastElement derive the count from the result.
 */
#include "game/Figures.h"

namespace {

struct TCell {
    int X;
    int Y;
};

// Cells past Count are zero-filled, and {0, 0} looks like a real position, so Count alone tells
// where a shape ends.
struct TFigureShape {
    int Count;
    TCell Cells[MaxElements];
};

// Every figure starts in the entry rows 0..4, columns 3..5, and touches row 4. The element
// order matters: rotation and the bomb work entry by entry.
constexpr TFigureShape FigureTable[FigureCount] = {
    {4, {{4, 3}, {5, 3}, {4, 4}, {5, 4}}},         // 0  square
    {4, {{4, 3}, {3, 4}, {4, 4}, {5, 4}}},         // 1  T
    {4, {{4, 1}, {4, 2}, {4, 3}, {4, 4}}},         // 2  bar of four
    {4, {{4, 2}, {5, 2}, {4, 3}, {4, 4}}},         // 3  L
    {4, {{4, 2}, {5, 2}, {5, 3}, {5, 4}}},         // 4  J
    {4, {{3, 3}, {4, 3}, {4, 4}, {5, 4}}},         // 5  Z
    {4, {{4, 3}, {5, 3}, {4, 4}, {3, 4}}},         // 6  S
    {1, {{4, 4}}},                                 // 7  single
    {2, {{4, 3}, {4, 4}}},                         // 8  pair
    {3, {{4, 2}, {4, 3}, {4, 4}}},                 // 9  bar of three
    {3, {{4, 3}, {4, 4}, {5, 4}}},                 // 10 corner
    {5, {{4, 2}, {3, 3}, {4, 3}, {5, 3}, {4, 4}}}, // 11 cross
    {5, {{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}}, // 12 bar of five
    {5, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 1}}}, // 13
    {5, {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {4, 1}}}, // 14
    {5, {{4, 2}, {5, 2}, {4, 3}, {4, 4}, {3, 4}}}, // 15
    {5, {{3, 2}, {4, 2}, {4, 3}, {4, 4}, {5, 4}}}, // 16
    {5, {{3, 3}, {4, 3}, {4, 4}, {5, 4}, {5, 3}}}, // 17
    {5, {{4, 3}, {5, 3}, {4, 4}, {3, 4}, {3, 3}}}, // 18
    {5, {{3, 3}, {5, 3}, {3, 4}, {4, 4}, {5, 4}}}, // 19
    {5, {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {5, 2}}}, // 20
    {5, {{5, 1}, {5, 2}, {5, 3}, {5, 4}, {4, 2}}}, // 21
    {5, {{3, 2}, {3, 3}, {3, 4}, {4, 4}, {5, 4}}}, // 22
    {5, {{4, 2}, {5, 2}, {4, 3}, {4, 4}, {3, 3}}}, // 23
    {5, {{3, 2}, {4, 2}, {4, 3}, {4, 4}, {5, 3}}}, // 24
    {5, {{3, 2}, {4, 2}, {5, 2}, {4, 3}, {4, 4}}}, // 25
    {5, {{4, 1}, {4, 2}, {5, 2}, {5, 3}, {5, 4}}}, // 26
    {5, {{5, 1}, {4, 2}, {5, 2}, {4, 3}, {4, 4}}}, // 27
    {5, {{3, 2}, {3, 3}, {4, 3}, {4, 4}, {5, 4}}}, // 28
};

} // namespace

// Only rows are reset, so columns of unused slots keep their old values and mean nothing. Number 8
// gives rows 3, 4, -1, -1, -1 and a count of 2.
void ChoiceFigure(int number, int (&x)[MaxElements], int (&y)[MaxElements], int& lastElement) {
    for (int& row : y)
        row = -1;
    if (number >= 0 && number < FigureCount) {
        const TFigureShape& shape = FigureTable[number];
        for (int i = 0; i < shape.Count; ++i) {
            x[i] = shape.Cells[i].X;
            y[i] = shape.Cells[i].Y;
        }
    }
    GetLastElement(y, lastElement);
}

// This is a count, not the index of the last used slot: rows 3, -1, 4, -1, -1 give 2. Code that
// loops up to the count needs the used slots packed at the front, as PauseBomb does before calling
// this.
void GetLastElement(const int (&y)[MaxElements], int& lastElement) {
    lastElement = 0;
    for (int row : y)
        if (row != -1)
            ++lastElement;
}
