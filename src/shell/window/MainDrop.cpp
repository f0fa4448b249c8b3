// Files dropped on the window, and switching to another theme by starting a new instance.
#include "shell/window/MainUnit.h"

#include "shell/desktop/ShellUtils.h"
#include "shell/themes/FileDrop.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    const QStringList names = GetFileNames(event->mimeData());
    DropOK = !names.isEmpty() && DropAllowed(names);
    if (DropOK)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainForm::dragMoveEvent(QDragMoveEvent* event) {
    if (DropOK)
        event->acceptProposedAction();
    else
        event->ignore();
}

void TMainForm::dropEvent(QDropEvent* event) {
    const QStringList names = GetFileNames(event->mimeData());
    if (DropOK)
        event->acceptProposedAction();
    for (const QString& name : names) {
        if (!CorrectFile(name))
            continue;
        if (ShiftKeyDown() || (event->modifiers() & Qt::ShiftModifier)) {
            LoadLangFile(name);
        } else if (ReadIniFile(name)) {
            break; // this window is closing; one new instance is enough
        }
    }
}

bool TMainForm::ReadIniFile(const QString& fileName) {
    if (!CorrectFile(fileName))
        return false;
    // Asked before the new instance starts: once it runs, this window only closes.
    if (!MayLeaveLayout())
        return false;
    // Absolute names, since the new instance starts in the theme's folder.
    QStringList arguments{QFileInfo(fileName).absoluteFilePath()};
    if (CorrectFile(LangFile))
        arguments << QFileInfo(LangFile).absoluteFilePath();
    hide();
    // An argument list, never a shell: file names are passed on exactly as they are.
    const bool started = Desktop->Start(QCoreApplication::applicationFilePath(), arguments,
                                        QFileInfo(fileName).absolutePath());
    if (!started) {
        show();
        return false;
    }
    // Closing saves what the window keeps (the high score). A hidden window's close does not
    // end the application, so the program is told to end as well: the new instance takes over.
    if (CloseUnasked())
        QCoreApplication::quit();
    return true;
}
