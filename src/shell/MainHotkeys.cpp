// Keys that are not game keys.
#include "shell/MainUnit.h"

#include <QKeyEvent>

void TMainForm::FormKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::ShiftModifier))
        return;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Game.NewGame();
        break;
    case Qt::Key_Escape:
        close();
        break;
    default:
        break;
    }
}
