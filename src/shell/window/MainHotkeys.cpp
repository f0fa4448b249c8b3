// Keys that are not game keys: the hotkey tables' commands, and the editing of the selected
// control's place, size and font.
#include "shell/window/MainUnit.h"

#include "platform/Widgets.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/desktop/ToolPrograms.h"
#include "shell/settings/BootFile.h"
#include "theme/ControlEditing.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>

namespace {

bool IsButtonOrLabel(const QWidget* w) {
    return qobject_cast<const TSpeedButton*>(w) || qobject_cast<const TLabel*>(w);
}

// A label fits its text to the new font; a button keeps its size.
void SetControlFont(QWidget* c, const QFont& font) {
    c->setFont(font);
    if (qobject_cast<TLabel*>(c))
        c->adjustSize();
}

} // namespace

void TMainForm::FormKey(int key, Qt::KeyboardModifiers modifiers) {
    if (const auto command = HotkeyOf(key, modifiers))
        RunHotkey(*command);
}

void TMainForm::RunHotkey(THotkey command) {
    const QString program = QCoreApplication::applicationFilePath();
    switch (command) {
    case THotkey::EscapeKey:
        if (ListBox && ListBox->isVisible()) {
            ListBox->clear();
            ListBox->hide();
            setFocus();
        } else {
            close();
        }
        break;
    case THotkey::FullScreen:
        FullScreenClick();
        break;
    case THotkey::StyleNext:
        SetStyle(+1);
        break;
    case THotkey::StylePrevious:
        SetStyle(-1);
        break;
    case THotkey::ReadMe:
        Desktop->Open(GuideFile());
        break;
    case THotkey::SaveTheme:
        SaveThemeAs();
        break;
    case THotkey::OpenTheme:
        OpenTheme();
        break;
    case THotkey::EditTheme:
        ShowFiles({LoadedFile}, true);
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
        ShowFiles({LangFile}, true);
        break;
    case THotkey::Narrower:
        SizeControl(-1, 0);
        break;
    case THotkey::Wider:
        SizeControl(+1, 0);
        break;
    case THotkey::Shorter:
        SizeControl(0, -1);
        break;
    case THotkey::Taller:
        SizeControl(0, +1);
        break;
    case THotkey::ShowBootFile:
        Desktop->Select(GetBootFile(false));
        break;
    case THotkey::CopyBackground:
        if (const TBitmap* background = View.BackgroundPicture())
            QGuiApplication::clipboard()->setImage(background->Image());
        break;
    case THotkey::FontDialog:
        ShowFontDialog();
        break;
    case THotkey::ShowThemeAndLanguage:
        ShowFiles({LoadedFile, LangFile}, false);
        break;
    case THotkey::ProgramProperties:
        Desktop->Properties(program);
        break;
    case THotkey::ProgramMenu:
        Desktop->ContextMenu(DialogOwner(), mapToGlobal(QPoint(Look.FieldLeft, Look.FieldTop)),
                             program);
        break;
    case THotkey::ShowTheme:
        ShowFiles({LoadedFile}, false);
        break;
    case THotkey::ShowLanguage:
        ShowFiles({LangFile}, false);
        break;
    case THotkey::MoveLeft:
        MoveControl(-1, 0);
        break;
    case THotkey::MoveRight:
        MoveControl(+1, 0);
        break;
    case THotkey::MoveUp:
        MoveControl(0, -1);
        break;
    case THotkey::MoveDown:
        MoveControl(0, +1);
        break;
    case THotkey::Bold:
    case THotkey::Italic:
        if (QWidget* c = Control(); c && !c->isHidden() && IsButtonOrLabel(c)) {
            QFont font = c->font();
            if (command == THotkey::Bold)
                font.setBold(!font.bold());
            else
                font.setItalic(!font.italic());
            SetControlFont(c, font);
        }
        break;
    case THotkey::CopyWindow:
        WinControlToBuffer(this);
        break;
    case THotkey::FontList:
        ShowListBox();
        break;
    case THotkey::EditThemeAndLanguage:
        ShowFiles({LoadedFile, LangFile}, true);
        break;
    case THotkey::ToggleTools:
        W.ToolsMI->menuAction()->setVisible(!W.ToolsMI->menuAction()->isVisible());
        break;
    case THotkey::FontBigger:
        StepFontSize(+1);
        break;
    case THotkey::FontSmaller:
        StepFontSize(-1);
        break;
    }
}

void TMainForm::ShowFiles(const QStringList& files, bool open) {
    for (const QString& file : files) {
        if (open) {
            if (CorrectFile(file)) // only usable theme and language files are opened
                Desktop->Open(file);
        } else if (!file.isEmpty()) {
            Desktop->Select(file);
        }
    }
}

void TMainForm::MoveControl(int dx, int dy) {
    if (QWidget* c = Control(); c && !c->isHidden())
        c->move(SteppedPlace(c->geometry(), dx, dy, QSize(Look.ClientWidthS, Look.ClientHeightS)));
}

void TMainForm::SizeControl(int dw, int dh) {
    if (QWidget* c = Control(); c && !c->isHidden())
        c->resize(SteppedSize(c->size(), dw, dh));
}

void TMainForm::StepFontSize(int step) {
    QWidget* c = Control();
    if (!c || c->isHidden() || !IsButtonOrLabel(c))
        return;
    QFont font = c->font();
    const int size = SteppedFontSize(font.pointSize(), step);
    if (size != font.pointSize()) {
        font.setPointSize(size);
        SetControlFont(c, font);
    }
}

void TMainForm::ShowListBox() {
    QWidget* c = Control();
    if (!c || c->isHidden())
        return;
    if (!ListBox) {
        ListBox = new QListWidget(this);
        ListBox->setObjectName(QStringLiteral("ListBox"));
        ListBox->hide();
        connect(ListBox, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { ListBoxClick(item->text()); });
    }
    if (ListBox->isVisible()) {
        ListBox->clear();
        ListBox->hide();
        setFocus();
        return;
    }
    ListBox->addItems(QFontDatabase::families());
    ListBox->setGeometry(c->x(), c->y() + c->height(), std::max(c->width(), 160), 160);
    ListBox->show();
    ListBox->raise();
    ListBox->setFocus();
}

void TMainForm::ListBoxClick(const QString& fontName) {
    QWidget* c = Control();
    if (!c || !IsButtonOrLabel(c))
        return;
    QFont font = c->font();
    font.setFamily(fontName);
    SetControlFont(c, font);
}

void TMainForm::ShowFontDialog() {
    QWidget* c = Control();
    if (!c || c->isHidden() || !IsButtonOrLabel(c))
        return;
    if (const auto font = Desktop->AskFont(DialogOwner(), c->font()))
        SetControlFont(c, *font);
}
