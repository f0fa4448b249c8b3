/*
 * Opens a message box that returns at once and is owned by the window on screen.
 */
#include "shell/screen/ShownNote.h"

#include "shell/screen/ShownWindow.h"

void ShowNote(QWidget& content, const QString& text, QMessageBox::Icon icon) {
    auto* box = new QMessageBox(icon, QStringLiteral("Stakkato"), text, QMessageBox::Ok,
                                DialogOwner(content));
    box->setTextFormat(Qt::PlainText);
    // No pointer to the box is kept, so closing it has to free it.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}
