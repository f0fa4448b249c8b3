// The player's input: the window's events handed to the input mapper, and the level menu.
#include "shell/window/MainUnit.h"

#include <QAction>
#include <QKeyEvent>

void TMainForm::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
    Notices.HideHint(); // the first key ends the first-start hint
    if (ReplayMenu)
        ReplayMenu->EndForNewGame(Input.Keys().ActionOf(key, modifiers));
    Input.KeyDown(key, modifiers, autoRepeat);
    NoticeShow.Update();
}

void TMainForm::FormKeyUp(int key, Qt::KeyboardModifiers modifiers) {
    Input.KeyUp(key, modifiers);
}

void TMainForm::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(event->key(), event->modifiers(), event->isAutoRepeat());
}

void TMainForm::keyReleaseEvent(QKeyEvent* event) {
    // X11 repeats a held key as release/press pairs; only the real release ends a fast fall.
    if (event->isAutoRepeat())
        return;
    FormKeyUp(event->key(), event->modifiers());
}

void TMainForm::StartSBClick() {
    ReplayMenu->EndForNewGame(TGameAction::NewGame);
    Input.StartClick();
}

void TMainForm::PauseSBClick() {
    Input.PauseClick();
    NoticeShow.Update();
}

void TMainForm::FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos) {
    Input.MouseDown(button, buttons, pos);
    NoticeShow.Update();
}

void TMainForm::FormMouseMove(Qt::MouseButtons buttons, QPoint pos) {
    Input.MouseMove(buttons, pos);
}

void TMainForm::LevelMIClick(int level) {
    Game.InitialLevel = level;
    W.LevelMI[level - 1]->setChecked(true);
}
