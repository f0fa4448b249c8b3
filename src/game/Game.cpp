#include "game/Game.h"

TGame::TGame(TGameHost& host) : Host(host) {
    for (auto& column : FieldA)
        for (int& cell : column)
            cell = EmptyCell;
    FallingT.OnTimer = [this] { FallingTTimer(); };
    PersonT.OnTimer = [this] { PersonTTimer(); };
    ShiftT.OnTimer = [this] { ShiftTTimer(); };
    ShiftT.SetInterval(ShiftRepeatInterval);
}

void TGame::PaintField() {
    Host.PaintField();
}

void TGame::PaintNext() {
    Host.PaintNext();
}

void TGame::OutStatistics() {
    if (Score > HighScore)
        HighScore = Score;
    Host.OutStatistics();
}
