/*
 * Paints the cells of a game view in a fixed order, so a later picture lies over an earlier one in
 * the same cell. Small lambdas look up a picture, test whether a cell is in the shown rows, and
 * draw. Rows above EntryRows are left out for the person, the figure and the landed blocks alike.
 */
#pragma once
// The field composition as first written, kept to check the faster one: a whole copy of the
// background, then the person, the falling figure and the landed blocks, each drawn with its
// transparency.
#include "game/GameView.h"
#include "platform/Canvas.h"
#include "render/CellPictures.h"
#include "render/FieldDrawing.h"

#include <algorithm>

inline void ReferenceComposeField(TBitmap& fieldBM2, const TBitmap& fieldBM1, const TGameView& g,
                                  const TPictureList& pictures, int lastPerson, int F) {
    // An index outside the list gives null, which draw skips, so a bad index leaves the cell as it
    // was.
    const auto at = [&pictures](int index) -> const TBitmap* {
        if (index < 0 || index >= static_cast<int>(pictures.size()))
            return nullptr;
        return &pictures[static_cast<std::size_t>(index)];
    };
    const auto visible = [](int column, int row) {
        return column >= 0 && column < FieldColumns && row >= EntryRows && row < FieldRows;
    };
    const auto draw = [&](int column, int row, const TBitmap* picture) {
        if (picture)
            fieldBM2.Canvas().Draw(CellLeft(column, F), CellTop(row, F), *picture);
    };
    const QRect all(0, 0, fieldBM1.Width(), fieldBM1.Height());
    fieldBM2.Canvas().CopyRect(all, fieldBM1, all);

    // Keeps the loops below within MaxElements cells, whatever count the view carries.
    const int elements = std::clamp(g.LastElement, 0, MaxElements);
    bool bombOnPerson = false;
    for (int i = 0; g.Bomb != 0 && i < elements; ++i)
        bombOnPerson |= g.XFigure[i] == g.PersonX && g.YFigure[i] == g.PersonY;
    // With lastPerson 5 the person is picture 2 when Life is 9 and picture 3 otherwise; the bomb
    // is picture 4.
    if (g.Person && g.BeginGame && !bombOnPerson && visible(g.PersonX, g.PersonY))
        draw(g.PersonX, g.PersonY, at(g.Life == 9 ? lastPerson - 3 : lastPerson - 2));

    const TBitmap* figure = at(g.Bomb > 0 ? lastPerson - 1 : g.ColorFigure);
    for (int i = 0; i < elements; ++i) {
        const int x = g.XFigure[i], y = g.YFigure[i];
        // visible must come first, because it keeps x and y within the bounds used to index
        // FieldA.
        if (visible(x, y) && g.FieldA[x][y] == EmptyCell)
            draw(x, y, figure);
    }
    for (int row = EntryRows; row < FieldRows; ++row)
        for (int column = 0; column < FieldColumns; ++column)
            if (g.FieldA[column][row] >= 0)
                draw(column, row, at(g.FieldA[column][row]));
}
