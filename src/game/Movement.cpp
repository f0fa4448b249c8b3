// Moving, turning and dropping the current figure, its landing and the check after a move.
#include "game/Game.h"
#include "game/InputScope.h"
#include "game/Landing.h"

#include <algorithm>

namespace {

bool InField(int x, int y) {
    return x >= 0 && x < FieldColumns && y >= 0 && y < FieldRows;
}

} // namespace

// Asks that every cell be above the bottom row, where ElementNoBelowFloor asks for just one. With
// one cell on the bottom row and another above it, a plain figure is stopped but a bomb can still
// sink.
bool TGame::ElementAboveFloor() const {
    for (int i = 0; i < LastElement; ++i)
        if (YFigure[i] >= FieldRows - 1)
            return false;
    return true;
}

bool TGame::ElementNoBelowFloor() const {
    for (int i = 0; i < LastElement; ++i)
        if (YFigure[i] < FieldRows - 1)
            return true;
    return false;
}

bool TGame::PlaceBelowFree() const {
    // Keeps the writes below inside the array, whatever LastElement holds.
    const int count = std::min(LastElement, MaxElements);
    int below[MaxElements];
    for (int i = 0; i < count; ++i)
        below[i] = YFigure[i] + 1;
    return CellsFit(FieldA, XFigure, below, count);
}

bool TGame::ElementAboveCeiling() const {
    for (int i = 0; i < LastElement; ++i)
        if (YFigure[i] < EntryRows)
            return true;
    return false;
}

bool TGame::PlaceFree(const int (&x)[MaxElements], const int (&y)[MaxElements]) const {
    return CellsFit(FieldA, x, y, LastElement);
}

// Moves the figure down one row and tells whether it moved. A false result also sets FigureFalled,
// which blocks shifts, turns and further moves until NoMove brings the next figure; landing the
// cells is left to the caller.
bool TGame::MoveFigure() {
    if (FigureFalled)
        return false;
    bool moved = false;
    if (Bomb == 0) {
        if (ElementAboveFloor() && PlaceBelowFree()) {
            for (int i = 0; i < LastElement; ++i)
                ++YFigure[i];
            moved = true;
        } else if (ElementAboveCeiling()) {
            // It came to rest while still touching the entry rows; zen makes room instead.
            if (FMode == TGameMode::Zen && BeginGame)
                FZenFull = true;
            else
                EndGame(TGameEnd::NoRoom);
        }
    } else if (ElementNoBelowFloor()) {
        for (int i = 0; i < LastElement; ++i)
            ++YFigure[i];
        moved = true;
        bool hit = false;
        // The row test must come first: a bomb cell may already be past the bottom, and the field
        // must not be indexed there.
        for (int i = 0; i < LastElement; ++i)
            if (YFigure[i] >= FieldRows || FieldA[XFigure[i]][YFigure[i]] != EmptyCell)
                hit = true;
        if (hit) {
            PauseBomb();
            // LastElement is read again after PauseBomb. A bomb with no cells left counts as not
            // moved, which ends its fall; TestXY is then skipped, so the air search is run here.
            if (LastElement == 0) {
                moved = false;
                // After a game has ended the air search must not give the lives back.
                if (Person && BeginGame)
                    TestAir();
            }
        }
    }
    FigureFalled = !moved;
    if (moved)
        TestXY();
    return moved;
}

void TGame::ShiftFigure(int d) {
    const TInputScope input(*this, d < 0 ? TGameInputKind::ShiftLeft : TGameInputKind::ShiftRight);
    if (!input.Allowed())
        return;
    if (FigureFalled)
        return;
    // All cells are checked against the walls before anything moves, so the column indexes used
    // below stay inside the field.
    for (int i = 0; i < LastElement; ++i) {
        const int x = XFigure[i] + d;
        if (x < 0 || x >= FieldColumns)
            return; // against a wall: not even a redraw
    }
    if (Bomb == 0) {
        bool free = true;
        // One blocked cell holds back the whole figure; a bomb, in the other branch, moves onto
        // landed cells and then strikes.
        for (int i = 0; i < LastElement; ++i)
            if (FieldA[XFigure[i] + d][YFigure[i]] != EmptyCell)
                free = false;
        if (free) {
            for (int i = 0; i < LastElement; ++i)
                XFigure[i] += d;
            Report(TGameEventKind::Shift);
        }
    } else {
        bool hit = false;
        for (int i = 0; i < LastElement; ++i) {
            XFigure[i] += d;
            if (FieldA[XFigure[i]][YFigure[i]] != EmptyCell)
                hit = true;
        }
        Report(TGameEventKind::Shift);
        if (hit)
            PauseBomb();
    }
    PaintField();
    TestXY();
}

void TGame::RotationFigure() {
    const TInputScope input(*this, TGameInputKind::Turn);
    if (!input.Allowed())
        return;
    if (FigureFalled || LastElement < 2)
        return;
    int left = 99;
    int lowest = -99;
    for (int i = 0; i < LastElement; ++i) {
        if (XFigure[i] < left)
            left = XFigure[i];
        if (YFigure[i] > lowest)
            lowest = YFigure[i];
    }
    // A figure with a cell on the bottom row can no longer turn.
    if (lowest >= FieldRows - 1)
        return;

    // A quarter turn counter-clockwise on screen (rows grow downwards), then put back so that
    // the left edge and the lowest row stay where they were.
    int newX[MaxElements];
    int newY[MaxElements];
    int newLeft = 99;
    int newLowest = -99;
    // Three cells at column 4, rows 2 to 4, become columns 2 to 4 on row -4. Adding left - newLeft
    // = 2 and lowest - newLowest = 8 puts them at columns 4 to 6 on row 4.
    for (int i = 0; i < LastElement; ++i) {
        newX[i] = YFigure[i];
        newY[i] = -XFigure[i];
        if (newX[i] < newLeft)
            newLeft = newX[i];
        if (newY[i] > newLowest)
            newLowest = newY[i];
    }
    int right = 0;
    for (int i = 0; i < LastElement; ++i) {
        newX[i] += left - newLeft;
        newY[i] += lowest - newLowest;
        if (newX[i] > right)
            right = newX[i];
    }
    // Only the right wall needs a kick: the left edge is kept.
    if (right > FieldColumns - 1)
        for (int i = 0; i < LastElement; ++i)
            newX[i] -= right - (FieldColumns - 1);
    // All MaxElements slots are copied to the figure below, so the unused ones need defined
    // values; row -1 lies outside the field.
    for (int i = LastElement; i < MaxElements; ++i) {
        newX[i] = 0;
        newY[i] = -1;
    }

    if (Bomb == 0) {
        // The turn was worked out in local arrays, so giving up here leaves the figure untouched.
        if (!PlaceFree(newX, newY))
            return;
    } else {
        // A bomb turns onto landed cells, but never out of the field.
        for (int i = 0; i < LastElement; ++i)
            if (!InField(newX[i], newY[i]))
                return;
    }
    for (int i = 0; i < MaxElements; ++i) {
        XFigure[i] = newX[i];
        YFigure[i] = newY[i];
    }
    Report(TGameEventKind::Turn);
    PaintField();
    TestXY();
}

void TGame::FallingNow() {
    const TInputScope input(*this, TGameInputKind::Drop);
    if (!input.Allowed())
        return;
    if (FigureFalled)
        return;
    Report(TGameEventKind::Drop);
    // Each step is a full move with its own TestXY, so a dropped figure can crush the person or
    // set off a bomb on the way down.
    while (MoveFigure()) {
    }
    NoMove();
    PaintField();
}

// Finishes the current figure and brings in the next one. The landed cells must be in the field
// before GetNewFigure and ChoiceFigure overwrite the coordinates, and TestLine runs last, on the
// field with those cells in it.
void TGame::NoMove() {
    if (Bomb > 0) {
        --Bomb; // a spent or stopped bomb vanishes
    } else {
        for (int i = 0; i < LastElement; ++i) {
            // Each cell earns a point, even one outside the field that is not stored.
            ++Score;
            if (InField(XFigure[i], YFigure[i]))
                FieldA[XFigure[i]][YFigure[i]] = ColorFigure;
        }
        if (BeginGame)
            Report(TGameEventKind::Land);
    }
    // MoveFigure only sets the flag. Clearing waits until the cells are stored, so those of the
    // figure that filled the field go as well.
    if (FZenFull) {
        FZenFull = false;
        ClearTopRows();
    }
    OutStatistics();
    GetNewFigure();
    ChoiceFigure(NumberFigure, XFigure, YFigure, LastElement);
    FigureFalled = false;
    TestLine();
}

// True only when the game runs with a person who was not hit; PersonTTimer takes a step only then.
// Surviving also renews the air search, since the figure or the person may have moved.
bool TGame::TestXY() {
    if (!BeginGame || !Person)
        return false;
    for (int i = 0; i < LastElement; ++i)
        if (XFigure[i] == PersonX && YFigure[i] == PersonY) {
            EndGame(TGameEnd::Crushed);
            return false;
        }
    TestAir();
    return true;
}

void TGame::ClearTopRows() {
    // Cells are emptied where they are; the rows below do not move.
    for (auto& column : FieldA)
        for (int r = 0; r < EntryRows + ZenClearedRows; ++r)
            column[r] = EmptyCell;
    PaintField();
}
