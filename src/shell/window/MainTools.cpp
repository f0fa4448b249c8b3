// The Tools menu: the theme, language and settings files and the external programs it opens,
// restarting, showing the program's file; the window's own minimize, close and menu buttons.
#include "shell/screen/ShownWindow.h"
#include "shell/window/MainUnit.h"

#include "platform/SystemColors.h"
#include "platform/Widgets.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/settings/BootFile.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMenu>

namespace {
// An item that opens a file: its hint names the file when it exists.
void OfferFile(QAction* item, const QString& file, bool usable) {
    if (usable)
        item->setStatusTip(file);
    item->setEnabled(usable);
}
} // namespace

void TMainForm::WireTools() {
    connect(W.ToolsMI, &QMenu::aboutToShow, this, [this] { ToolsMIClick(); });
    for (QAction* item : {W.ThemeMI2, W.LanguageMI2, W.BootMI})
        connect(item, &QAction::triggered, this, [this, item] { AppClick(item); });
    for (QAction* item : W.ProgramMI)
        connect(item, &QAction::triggered, this, [this, item] { AppClick(item); });
    connect(W.RestartMI, &QAction::triggered, this, [this] { RestartMIClick(); });
    connect(W.PathMI, &QAction::triggered, this, [this] { PathMIClick(); });
}

void TMainForm::ToolsMIClick() {
    const bool theme = CorrectFile(LoadedFile);
    OfferFile(W.ThemeMI2, LoadedFile, theme);
    W.RestartMI->setEnabled(theme);
    OfferFile(W.LanguageMI2, LangFile, CorrectFile(LangFile));
    const QString boot = GetBootFile(false);
    OfferFile(W.BootMI, boot, QFileInfo(boot).isFile());
    for (int i = 0; i < ToolKindCount; ++i) {
        const QString program = FindToolProgram(ToolPrograms()[i].Kind);
        W.ProgramMI[i]->setStatusTip(program);
        W.ProgramMI[i]->setEnabled(!program.isEmpty());
    }
}

void TMainForm::AppClick(QAction* item) {
    const QString target = item->statusTip();
    if (target.isEmpty())
        return;
    if (std::find(W.ProgramMI.begin(), W.ProgramMI.end(), item) != W.ProgramMI.end())
        Desktop->Start(target, {}, {}); // a program: started by its path, no arguments
    else if (QFileInfo(target).isFile())
        Desktop->Open(target);
}

void TMainForm::RestartMIClick() {
    ReadIniFile(LoadedFile);
}

void TMainForm::PathMIClick() {
    Desktop->Select(QCoreApplication::applicationFilePath());
}

void TMainForm::MinimizeSBClick() {
    ShownWindow(*this).showMinimized();
}

void TMainForm::CloseSBClick() {
    // A Ctrl-click belongs to moving the button.
    if (CtrlKeyDown() || Editor.Drag().LastPressWithCtrl())
        return;
    close();
}

void TMainForm::MenuSBClick() {
    Editor.Drag().Mouse_Down = false;
    TSpeedButton* menu = W.Buttons[MenuB];
    W.StakkaPM->popup(menu->mapToGlobal(menu->rect().center()));
}
