// Switching to another theme by starting a new instance.
#include "shell/window/MainUnit.h"

#include "shell/desktop/ShellUtils.h"

#include <QCoreApplication>
#include <QFileInfo>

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
