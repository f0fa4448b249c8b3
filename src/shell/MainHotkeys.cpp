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
    case Qt::Key_Plus: // keypad +
    case Qt::Key_Equal:
    case Qt::Key_Period:
        SetStyle(+1);
        break;
    case Qt::Key_Minus: // keypad - and the main keyboard's
    case Qt::Key_Comma:
        SetStyle(-1);
        break;
    default:
        break;
    }
}
