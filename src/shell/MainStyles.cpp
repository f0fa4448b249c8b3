// The Style menu: one item per visual style, the active one checked.
#include "shell/MainUnit.h"

#include "platform/StyleManager.h"

#include <QActionGroup>

void TMainForm::BuildStyleMenu() {
    StyleNamesSL = TStyleManager::StyleNames();
    // With no styles the menu stays empty, and no group is made for it.
    if (StyleNamesSL.isEmpty())
        return;
    StyleNamesSL.sort(Qt::CaseInsensitive);
    // An action group is exclusive by default, so checking one style's item unchecks the others.
    auto* group = new QActionGroup(this);
    for (const QString& name : StyleNamesSL) {
        QAction* item = StyleMI->addAction(name);
        item->setCheckable(true);
        item->setToolTip(name);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, name] { StyleClick(name); });
    }
}

void TMainForm::StyleClick(const QString& name) {
    if (TStyleManager::TrySetStyle(name)) {
        MarkActiveStyle();
        PrepareScreen();
    }
}

// BuildStyleMenu gave each item the bare style name as its text, so comparing the text finds the
// active one.
void TMainForm::MarkActiveStyle() {
    const QString active = TStyleManager::ActiveStyle();
    for (QAction* item : StyleMI->actions())
        item->setChecked(item->text() == active);
}
