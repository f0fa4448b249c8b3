#pragma once
// A note for the player over the window on screen: shown as plain text (it may name files) and
// not modal, so the game goes on and nothing waits for the answer.
#include <QMessageBox>

class QString;
class QWidget;

void ShowNote(QWidget& content, const QString& text,
              QMessageBox::Icon icon = QMessageBox::Information);
