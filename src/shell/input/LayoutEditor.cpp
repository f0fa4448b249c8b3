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

// A label fits its text to the new font; a button keeps its size.
void SetControlFont(QWidget* c, const QFont& font) {
    c->setFont(font);
    if (qobject_cast<TLabel*>(c))
        c->adjustSize();
}

} // namespace

TLayoutEditor::TLayoutEditor(QWidget& window, std::function<QSize()> client, TFontAsker askFont)
    : Window(window), Client(std::move(client)), AskFont(std::move(askFont)) {}

QWidget* TLayoutEditor::FontControl() const {
    QWidget* c = Control();
    return c && !c->isHidden() && IsButtonOrLabel(c) ? c : nullptr;
}

void TLayoutEditor::MoveControl(int dx, int dy) {
    if (QWidget* c = Control(); c && !c->isHidden())
        c->move(SteppedPlace(c->geometry(), dx, dy, Client()));
}

void TLayoutEditor::SizeControl(int dw, int dh) {
    if (QWidget* c = Control(); c && !c->isHidden())
        c->resize(SteppedSize(c->size(), dw, dh));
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
    if (!ListBox) {
        ListBox = new QListWidget(&Window);
        ListBox->setObjectName(QStringLiteral("ListBox"));
        ListBox->hide();
        connect(ListBox, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { ListBoxClick(item->text()); });
    }
    if (HideFontList())
        return;
    ListBox->addItems(QFontDatabase::families());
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
    Window.setFocus();
    return true;
}

void TLayoutEditor::ListBoxClick(const QString& fontName) {
    QWidget* c = Control();
    if (!c || !IsButtonOrLabel(c))
        return;
    QFont font = c->font();
    font.setFamily(fontName);
    SetControlFont(c, font);
}

void TLayoutEditor::ShowFontDialog() {
    if (QWidget* c = FontControl())
        if (const auto font = AskFont(c->font()))
            SetControlFont(c, *font);
}
