/*
 * Copies the falling figure's cells and tries them one row lower at a time until the next row is
 * refused. With Bomb at zero the last place that fits is the answer; otherwise it is the first
 * place that strikes, overlap included. The game view is only read.
 */
#include "game/Landing.h"

#include <algorithm>

namespace {

bool InField(int x, int y) {
    return x >= 0 && x < FieldColumns && y >= 0 && y < FieldRows;
}

TLandingPlace OneRowDown(const TLandingPlace& p) {
    TLandingPlace next = p;
    for (int i = 0; i < p.Count; ++i)
        ++next.Y[i];
    return next;
}

bool AllOnBottomRow(const TLandingPlace& p) {
    for (int i = 0; i < p.Count; ++i)
        if (p.Y[i] < FieldRows - 1)
            return false;
    return true;
}

bool Strikes(const TGameView& g, const TLandingPlace& p) {
    for (int i = 0; i < p.Count; ++i) {
        if (p.Y[i] >= FieldRows)
            return true;
        if (InField(p.X[i], p.Y[i]) && g.FieldA[p.X[i]][p.Y[i]] != EmptyCell)
            return true;
    }
    return false;
}

} // namespace

bool CellsFit(const int (&field)[FieldColumns][FieldRows], const int* x, const int* y, int count) {
    for (int i = 0; i < count; ++i)
        if (!InField(x[i], y[i]) || field[x[i]][y[i]] != EmptyCell)
            return false;
    return true;
}

TLandingPlace LandingPlace(const TGameView& g) {
    TLandingPlace place;
    // Keeps the loops within the arrays; a count of zero or less skips the search.
    place.Count = std::clamp(g.LastElement, 0, MaxElements);
    for (int i = 0; i < place.Count; ++i) {
        place.X[i] = g.XFigure[i];
        place.Y[i] = g.YFigure[i];
    }
    // Each step goes one row down, so FieldRows steps always end the search.
    for (int step = 0; step <= FieldRows && place.Count > 0; ++step) {
        const TLandingPlace next = OneRowDown(place);
        if (g.Bomb == 0) {
            if (!CellsFit(g.FieldA, next.X, next.Y, next.Count))
                break;
        } else {
            // Tested before Strikes, which would count leaving the field as a hit. Cells in rows
            // 23 and 24 still step on, to 24 and 25.
            if (AllOnBottomRow(place))
                break;
            if (Strikes(g, next))
                return next;
        }
        place = next;
    }
    return place;
}
