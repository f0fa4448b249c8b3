// The player's input: the window's events handed to the input mapper, and the level menu.
#include "shell/window/MainUnit.h"

#include <QAction>
#include <QKeyEvent>

void TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    Notices.HideHint(); // the first key ends the first-start hint
    EndWatchForNewGame(Input.Keys().ActionOf(key, modifiers));
    Input.KeyDown(key, modifiers);
    UpdateNotice();
}

void TMainForm::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    Input.KeyUp(key, modifiers);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key(), event->modifiers());
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
    // X11 repeats a held key as release/press pairs; only the real release ends a fast fall.
    if (event->isAutoRepeat())
        return;
    FormKeyUp(event->key(), event->modifiers());
}

void TMainForm::StartSBClick() {
    EndWatchForNewGame(TGameAction::NewGame);
    Input.StartClick();
}

void TMainForm::PauseSBClick() {
    Input.PauseClick();
    UpdateNotice();
}

void TMainForm::FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
    Input.MouseDown(button, buttons, pos);
    UpdateNotice();
}

void TMainForm::FormMouseMove(Qt::MouseButtons buttons, QPoint pos) {
    Input.MouseMove(buttons, pos);
}

void TMainForm::mousePressEvent(QMouseEvent* event) {
    FormMouseDown(event->button(), event->buttons(), event->position().toPoint());
}

void TMainForm::mouseMoveEvent(QMouseEvent* event) {
    FormMouseMove(event->buttons(), event->position().toPoint());
}

void TMainForm::mouseReleaseEvent(QMouseEvent* event) {
    Input.MouseUp(event->button(), event->position().toPoint());
}

void TMainForm::wheelEvent(QWheelEvent* event) {
    Input.WheelAngle(event->angleDelta().y());
    event->accept();
}

void TMainForm::LevelMIClick(int level) {
    Game.InitialLevel = level;
    W.LevelMI[level - 1]->setChecked(true);
}
