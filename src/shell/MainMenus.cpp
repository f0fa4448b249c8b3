// The Theme and Language submenus on the window: filling them when they open, choosing a
// file, and the Open and Save items with their file dialogs.
#include "shell/MainUnit.h"

#include <QFileDialog>
#include <QMenu>

namespace {
const QString IniFilter = QStringLiteral("Ini (*.ini)");

QString AskOpen(QWidget* owner, const QString& folder) {
    return QFileDialog::getOpenFileName(owner, QString(), folder, IniFilter);
}
QString AskSave(QWidget* owner, const QString& folder) {
    QFileDialog dialog(owner, QString(), folder, IniFilter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}
} // namespace

void TMainForm::WireFileMenus() {
    Menus.OnTheme = [this](const QString& file) { ReadIniFile(file); };
    Menus.OnLanguage = [this](const QString& file) { LoadLangFile(file); };
    connect(W.ThemeMI, &QMenu::aboutToShow, this,
            [this] { Menus.ThemeMIClick(ExePath, LoadedFile); });
    connect(W.LanguageMI, &QMenu::aboutToShow, this,
            [this] { Menus.LanguageMIClick(ExePath, LoadedFile); });
    connect(W.NoneMI, &QAction::triggered, this,
            [this] { Menus.LangClick(W.NoneMI->statusTip()); });

    // The dialogs only ever open on the player's request; a cancelled one does nothing.
    connect(W.OpenMI, &QAction::triggered, this, [this] {
        const QString file = AskOpen(this, ExePath);
        if (!file.isEmpty())
            ReadIniFile(file);
    });
    connect(W.Open2MI, &QAction::triggered, this, [this] {
        const QString file = AskOpen(this, ExePath);
        if (!file.isEmpty())
            LoadLangFile(file);
    });
    connect(W.Save2MI, &QAction::triggered, this, [this] {
        const QString file = AskSave(this, ExePath);
        if (!file.isEmpty())
            SaveLangFile(file);
    });
    // Saving a theme belongs to the theme writer; until it is wired the item stays disabled.
    W.SaveMI->setEnabled(false);
}
