#pragma once
// The figure catalogue: 29 shapes of one to five elements, laid out in the entry rows.

constexpr int FigureCount = 29;     // figures with the five-element ones
constexpr int PlainFigureCount = 7; // the seven four-element figures 0..6
constexpr int MaxElements = 5;

// Fills the columns and rows of figure `number` (rows beyond its elements become -1) and
// sets `lastElement` to the number of elements. An unknown number gives no elements.
void ChoiceFigure(int number, int (&x)[MaxElements], int (&y)[MaxElements], int& lastElement);
// Counts the rows that are not -1.
void GetLastElement(const int (&y)[MaxElements], int& lastElement);
