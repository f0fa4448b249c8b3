// Keys that are not game keys: the hotkey tables' commands.
#include "shell/screen/ShownWindow.h"
#include "shell/window/MainUnit.h"

#include "platform/Widgets.h"
#include "shell/desktop/GuideWindow.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/desktop/ToolPrograms.h"
#include "shell/settings/BootFile.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMenu>

namespace {

// The theme and language files shown in the file manager, or opened (usable ones only).
void ShowFiles(TDesktopHost& desktop, const QStringList& files, bool open) {
    // Each file is judged by itself: with the theme and the language both listed, one that fails
    // its test is passed over and the other is still handled.
    for (const QString& file : files) {
        if (open) {
            if (CorrectFile(file)) // only usable theme and language files are opened
                desktop.Open(file);
        } else if (!file.isEmpty()) {
            // Showing a file needs only a name, so one that CorrectFile turns down can still be
            // looked up in its folder.
            desktop.Select(file);
        }
    }
}

} // namespace

// While a replay is being watched its bar gets the key first, translated to a game action, and a
// key the bar takes runs no hotkey. ReplayBar is used without a test of its own, so it has to
// exist for as long as Watch is active. A key that is in no hotkey table does nothing here.
void TMainForm::FormKey(int key, Qt::KeyboardModifiers modifiers) {
    if (Watch && Watch->Active() && ReplayBar->Key(Input.Keys().ActionOf(key, modifiers)))
        return;
    if (const auto command = HotkeyOf(key, modifiers))
        RunHotkey(*command);
}

// Runs one command at once, mostly by handing it to the piece that owns the work. There is no
// default branch, so a command added to THotkey without a case here is silently ignored.
void TMainForm::RunHotkey(THotkey command) {
    // Shared by ProgramProperties and ProgramMenu; it stands before the switch because C++ forbids
    // a case label to jump past an initialised variable in the same scope.
    const QString program = QCoreApplication::applicationFilePath();
    switch (command) {
    case THotkey::EscapeKey:
        // Escape works in two stages: an open font list is hidden first, and the window closes
        // only when HideFontList reports that there was nothing to hide.
        if (!Editor.HideFontList())
            close();
        break;
    case THotkey::FullScreen:
        SwitchFullScreen(*this);
        break;
    case THotkey::StyleNext:
        SetStyle(+1);
        break;
    case THotkey::StylePrevious:
        SetStyle(-1);
        break;
    case THotkey::ReadMe:
        OpenGuide(*Desktop, DialogOwner(*this), Guide.File(ExePath));
        break;
    case THotkey::SaveTheme:
        Files.SaveThemeAs();
        break;
    case THotkey::OpenTheme:
        Files.OpenTheme();
        break;
    case THotkey::EditTheme:
        ShowFiles(*Desktop, {LoadedFile}, true);
        break;
    case THotkey::HomePage:
        Desktop->Open(MakerLinks().HomePage);
        break;
    case THotkey::GamePage:
        Desktop->Open(MakerLinks().GamePage);
        break;
    case THotkey::ContactPage:
        Desktop->Open(MakerLinks().ContactPage);
        break;
    case THotkey::MailLink:
        Desktop->Open(MakerLinks().MailLink);
        break;
    case THotkey::EditLanguage:
        ShowFiles(*Desktop, {LangFile}, true);
        break;
    case THotkey::Narrower:
        // The first number changes the width and the second the height, so Narrower is (-1, 0) and
        // Taller is (0, +1).
        Editor.SizeControl(-1, 0);
        break;
    case THotkey::Wider:
        Editor.SizeControl(+1, 0);
        break;
    case THotkey::Shorter:
        Editor.SizeControl(0, -1);
        break;
    case THotkey::Taller:
        Editor.SizeControl(0, +1);
        break;
    case THotkey::ShowBootFile:
        Desktop->Select(GetBootFile(false));
        break;
    case THotkey::CopyBackground:
        // Without a background picture the pointer is null and the clipboard keeps what it holds.
        if (const TBitmap* background = View.BackgroundPicture())
            QGuiApplication::clipboard()->setImage(background->Image());
        break;
    case THotkey::FontDialog:
        ShowFontDialog();
        break;
    case THotkey::ShowThemeAndLanguage:
        ShowFiles(*Desktop, {LoadedFile, LangFile}, false);
        break;
    case THotkey::ProgramProperties:
        Desktop->Properties(program);
        break;
    case THotkey::ProgramMenu:
        // The menu opens at the field's top left corner, turned from window into screen
        // coordinates: in an unscaled window whose origin is at (100, 50), a field at (20, 30)
        // gives (120, 80).
        Desktop->ContextMenu(DialogOwner(*this), mapToGlobal(QPoint(Look.FieldLeft, Look.FieldTop)),
                             program);
        break;
    case THotkey::ShowTheme:
        ShowFiles(*Desktop, {LoadedFile}, false);
        break;
    case THotkey::ShowLanguage:
        ShowFiles(*Desktop, {LangFile}, false);
        break;
    case THotkey::MoveLeft:
        Editor.MoveControl(-1, 0);
        break;
    case THotkey::MoveRight:
        Editor.MoveControl(+1, 0);
        break;
    case THotkey::MoveUp:
        // Window coordinates grow downwards, so up is the negative step.
        Editor.MoveControl(0, -1);
        break;
    case THotkey::MoveDown:
        Editor.MoveControl(0, +1);
        break;
    case THotkey::Bold:
        Editor.SwitchBold();
        break;
    case THotkey::Italic:
        Editor.SwitchItalic();
        break;
    case THotkey::CopyWindow:
        WinControlToBuffer(this);
        break;
    case THotkey::FontList:
        ShowListBox();
        break;
    case THotkey::EditThemeAndLanguage:
        ShowFiles(*Desktop, {LoadedFile, LangFile}, true);
        break;
    case THotkey::ToggleTools:
        // Hides or shows the whole submenu through its action. The action stays in the menu while
        // hidden, so items placed relative to it keep their anchor.
        W.ToolsMI->menuAction()->setVisible(!W.ToolsMI->menuAction()->isVisible());
        break;
    case THotkey::FontBigger:
        Editor.StepFontSize(+1);
        break;
    case THotkey::FontSmaller:
        Editor.StepFontSize(-1);
        break;
    }
}

void TMainForm::ShowListBox() {
    Editor.ShowListBox();
}

void TMainForm::ShowFontDialog() {
    Editor.ShowFontDialog();
}
