/*
 * Changes the place, size and font of the selected control and keeps one flag that tells whether
 * anything changed since the last save. Each key command takes the control from the drag object,
 * works out the stepped or switched value and applies it only when it differs from the present
 * one. Font changes from the keys, the list and the dialog meet in SetControlFont, which sets the
 * flag for them. Mouse drags set the same flag through a signal, and MayLeave reads it before the
 * window is left.
 */
#include "shell/input/LayoutEditor.h"

#include "platform/Widgets.h"
#include "theme/ControlEditing.h"

#include <QFontDatabase>
#include <QListWidget>
#include <algorithm>

namespace {

bool IsButtonOrLabel(const QWidget* w) {
    return qobject_cast<const TSpeedButton*>(w) || qobject_cast<const TLabel*>(w);
}

} // namespace

TLayoutEditor::TLayoutEditor(QWidget& window, std::function<QSize()> client, TFontAsker askFont)
    : Window(window), Client(std::move(client)), AskFont(std::move(askFont)) {
    // Drags move the control without passing through MoveControl, so this signal is what makes
    // them count as edits.
    connect(&FDrag, &TLayoutDrag::Moved, this, [this] { FEdited = true; });
}

void TLayoutEditor::SetControlFont(QWidget* c, const QFont& font) {
    // Choosing the font the control already has must not leave the layout unsaved.
    if (font == c->font())
        return;
    c->setFont(font);
    // A label fits its text to the new font; a button keeps its size.
    if (qobject_cast<TLabel*>(c))
        c->adjustSize();
    FEdited = true;
}

bool TLayoutEditor::MayLeave(const std::function<TUnsavedChoice()>& ask,
                             const std::function<bool()>& save) {
    if (!FEdited)
        return true;
    switch (ask()) {
    case TUnsavedChoice::Save:
        // A failed save keeps the player in the window. The flag is not cleared here; that is left
        // to Saved.
        return save();
    case TUnsavedChoice::Discard:
        return true;
    case TUnsavedChoice::Cancel:
        break;
    }
    return false;
}

QWidget* TLayoutEditor::FontControl() const {
    QWidget* c = Control();
    // isHidden is true only for a control hidden itself, so one whose window is not on screen yet
    // still qualifies.
    return c && !c->isHidden() && IsButtonOrLabel(c) ? c : nullptr;
}

void TLayoutEditor::MoveControl(int dx, int dy) {
    QWidget* c = Control();
    if (!c || c->isHidden())
        return;
    // The client size is asked for at every step, so the limit follows a window that was resized
    // in between.
    const QPoint place = SteppedPlace(c->geometry(), dx, dy, Client());
    if (place != c->pos()) {
        c->move(place);
        FEdited = true;
    }
}

void TLayoutEditor::SizeControl(int dw, int dh) {
    QWidget* c = Control();
    if (!c || c->isHidden())
        return;
    const QSize size = SteppedSize(c->size(), dw, dh);
    if (size != c->size()) {
        c->resize(size);
        FEdited = true;
    }
}

void TLayoutEditor::StepFontSize(int step) {
    QWidget* c = FontControl();
    if (!c)
        return;
    QFont font = c->font();
    const int size = SteppedFontSize(font.pointSize(), step);
    if (size != font.pointSize()) {
        font.setPointSize(size);
        SetControlFont(c, font);
    }
}

// Switching twice brings the old font back but still counts as an edit, because nothing is
// compared with the saved layout.
void TLayoutEditor::SwitchBold() {
    if (QWidget* c = FontControl()) {
        QFont font = c->font();
        font.setBold(!font.bold());
        SetControlFont(c, font);
    }
}

void TLayoutEditor::SwitchItalic() {
    if (QWidget* c = FontControl()) {
        QFont font = c->font();
        font.setItalic(!font.italic());
        SetControlFont(c, font);
    }
}

void TLayoutEditor::ShowListBox() {
    QWidget* c = Control();
    if (!c || c->isHidden())
        return;
    // The window is the list's parent and deletes it. Hiding it explicitly keeps it from appearing
    // together with the window.
    if (!ListBox) {
        ListBox = new QListWidget(&Window);
        ListBox->setObjectName(QStringLiteral("ListBox"));
        ListBox->hide();
        connect(ListBox, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { ListBoxClick(item->text()); });
    }
    // A list that was open is closed by the same command, and the work ends there.
    if (HideFontList())
        return;
    // HideFontList empties the list on closing, so filling it at each opening does not double the
    // names.
    ListBox->addItems(QFontDatabase::families());
    // A control at (20, 100), 90 wide and 25 high, gets its list at (20, 125), 160 wide; a control
    // 200 wide gets a list 200 wide. The place fits controls that are direct children of the
    // window, whose coordinates the list shares.
    ListBox->setGeometry(c->x(), c->y() + c->height(), std::max(c->width(), 160), 160);
    ListBox->show();
    ListBox->raise();
    ListBox->setFocus();
}

bool TLayoutEditor::HideFontList() {
    if (!ListBox || !ListBox->isVisible())
        return false;
    ListBox->clear();
    ListBox->hide();
    // The list took the keyboard when it opened; this gives it back to the window.
    Window.setFocus();
    return true;
}

void TLayoutEditor::ListBoxClick(const QString& fontName) {
    QWidget* c = Control();
    // The selected control is read anew at the click, as it may have changed or been destroyed
    // while the list was open.
    if (!c || !IsButtonOrLabel(c))
        return;
    QFont font = c->font();
    // Only the family is replaced; size, bold and italic stay as the control had them.
    font.setFamily(fontName);
    SetControlFont(c, font);
}

void TLayoutEditor::ShowFontDialog() {
    if (QWidget* c = FontControl())
        if (const auto font = AskFont(c->font()))
            SetControlFont(c, *font);
}
