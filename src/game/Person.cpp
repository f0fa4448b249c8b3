// The walking person: falling, walking, turning and climbing, and the search for air.
#include "game/Game.h"
#include "game/InputScope.h"

namespace {

constexpr int MaxClimb = 2;           // climbing attempts before the person turns away
constexpr int AirSearchPatience = 20; // rounds without rising before the search gives up

} // namespace

void TGame::PersonTTimer() {
    if (Host.IsMinimized() && !FReplayed) // a replay's tick is played as recorded
        return;
    const TInputScope input(*this, TGameInputKind::PersonTick);
    if (!input.Allowed())
        return;
    if (!TestXY())
        return;
    if (PersonY < FieldRows - 1 && FieldA[PersonX][PersonY + 1] == EmptyCell &&
        PlaceBelowPersonFree() && AlreadyUp == 0)
        ++PersonY;
    else
        ChangeXY();
    PaintField();
}

void TGame::ChangeIncX() {
    IncX = -IncX;
    PersonX += IncX;
}

void TGame::ChangeXY() {
    const int oldX = PersonX;
    PersonX += IncX;
    if (PersonX < 0 || PersonX >= FieldColumns)
        ChangeIncX(); // the side wall
    if ((PersonX >= 0 && PersonX < FieldColumns && FieldA[PersonX][PersonY] != EmptyCell) ||
        !NoConcurrence(0))
        ChangeIncX();

    if (PersonX == oldX && AlreadyUp < MaxClimb) {
        IncX = -IncX; // face the obstacle again and try to climb it
        ++AlreadyUp;
        const int above = PersonY + IncY;
        if (above >= 0 && FieldA[PersonX][above] == EmptyCell && NoConcurrence(IncY))
            PersonY = above;
    } else {
        AlreadyUp = 0;
    }

    if (PersonX < 0)
        PersonX = 0;
    if (PersonX > FieldColumns - 1)
        PersonX = FieldColumns - 1;
    if (PersonY < 0)
        PersonY = 0;
    if (PersonY > FieldRows - 1)
        PersonY = FieldRows - 1;
}

bool TGame::NoConcurrence(int d) const {
    for (int i = 0; i < LastElement; ++i)
        if (XFigure[i] == PersonX && YFigure[i] == PersonY + d)
            return false;
    return true;
}

bool TGame::PlaceBelowPersonFree() const {
    return NoConcurrence(1);
}

void TGame::TestAir() {
    // Like water rising in a pocket: up wherever possible, sideways along a ceiling,
    // bouncing between the pocket's sides. Only landed cells count.
    int x = PersonX;
    int y = PersonY;
    int direction = 1;
    int patience = 0;
    while (y > EntryRows && patience < AirSearchPatience) {
        const int oldY = y;
        if (FieldA[x][y - 1] == EmptyCell)
            --y;
        else if (x + direction >= 0 && x + direction < FieldColumns &&
                 FieldA[x + direction][y] == EmptyCell)
            x += direction;
        else
            direction = -direction;
        patience = y == oldY ? patience + 1 : 0;
    }
    if (y <= EntryRows) {
        NoAir = false;
        Life = PersonLives;
    } else {
        NoAir = true;
    }
}
