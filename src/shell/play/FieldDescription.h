#pragma once
// The field in words, for a screen reader: the falling figure's shape and columns and the
// height of the stack.
#include "game/GameView.h"

#include <QString>

// The shape of the cells (x, y) as the catalogue knows it, in any of its four turns: "T", "L",
// "bar of four", ...; empty for cells that are no figure of the catalogue.
QString FigureShapeName(const int (&x)[MaxElements], const int (&y)[MaxElements], int count);
// How many rows of the visible field, counted from the bottom, the landed cells reach.
int StackHeight(const TGameView& game);
// "Falling: T, 4 squares, columns 4 to 6. The stack is 3 rows high." in the language in use;
// without a game running, that none is.
QString DescribeField(const TGameView& game);
