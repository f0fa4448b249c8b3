/*
 * Answers the main window's requests with the real desktop. The file and link methods pass
 * straight on to the ShellUtils functions, while the Ask methods each run a modal dialog and
 * return once it is closed. The file dialogs hand back a path, or an empty string on cancel, and
 * leave reading or writing the file to the caller. Nothing is kept from one call to the next.
 */
#include "shell/desktop/DesktopHost.h"

#include "shell/desktop/ShellUtils.h"
#include "shell/texts/ShellTexts.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>

namespace {
QString IniFilter() {
    return ShellText("Dialogs", "IniFilter") + QStringLiteral(" (*.ini)");
}
QString PackageFilter() {
    return ShellText("ThemePackage", "Filter") + QStringLiteral(" (*.stakkato-theme)");
}
} // namespace

bool TDesktopHost::Open(const QString& pathOrAddress) {
    return ShellOpen(pathOrAddress);
}

void TDesktopHost::Select(const QString& path) {
    SelectFileInExplorer(path);
}

void TDesktopHost::Properties(const QString& path) {
    ShowProperties(path);
}

void TDesktopHost::ContextMenu(QWidget* owner, QPoint globalPos, const QString& path) {
    ShowICM(owner, globalPos, path);
}

bool TDesktopHost::Start(const QString& program, const QStringList& arguments,
                         const QString& folder) {
    // The program runs detached and is not waited for, so true says that it started, not that it
    // ended well.
    return QProcess::startDetached(program, arguments, folder);
}

QString TDesktopHost::AskOpenFile(QWidget* owner, const QString& folder, const QString& title) {
    return QFileDialog::getOpenFileName(owner, title, folder, IniFilter());
}

QString TDesktopHost::AskSaveFile(QWidget* owner, const QString& folder, const QString& title) {
    // Built by hand because the static save dialog has no way to set a default suffix: with it, a
    // name typed as "mine" comes back as "mine.ini".
    QFileDialog dialog(owner, title, folder, IniFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("ini"));
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

QString TDesktopHost::AskOpenPackage(QWidget* owner, const QString& folder, const QString& title,
                                     bool themesToo) {
    // Both kinds at once first, as the Themes window names them.
    const QString both =
        ShellText("Menu", "ChooserMI") + QStringLiteral(" (*.ini *.stakkato-theme)");
    // Qt separates filters with ";;" and starts on the first one, so with themesToo the dialog
    // opens showing both kinds.
    const QString filter = themesToo ? both + QStringLiteral(";;") + IniFilter() +
                                           QStringLiteral(";;") + PackageFilter()
                                     : PackageFilter();
    return QFileDialog::getOpenFileName(owner, title, folder, filter);
}

QString TDesktopHost::AskSavePackage(QWidget* owner, const QString& folder, const QString& title,
                                     const QString& name) {
    QFileDialog dialog(owner, title, folder, PackageFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("stakkato-theme"));
    // Fills in the suggested name; the file need not exist yet.
    dialog.selectFile(name);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

bool TDesktopHost::AskYesNo(QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Stakkato"), text,
                    QMessageBox::Yes | QMessageBox::No, owner);
    box.setTextFormat(Qt::PlainText); // names from files may hold anything
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and closing the box count as No, so true takes a deliberate Yes or Enter on the
    // default button.
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString TDesktopHost::AskReplayFile(QWidget* owner, const QString& folder, const QString& title,
                                    const QString& filter, bool save) {
    QFileDialog dialog(owner, title, folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only a file that exists, saving any name; the suffix is added only when
    // saving, so "game1" becomes "game1.stakkato-replay".
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save)
        dialog.setDefaultSuffix(QStringLiteral("stakkato-replay"));
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

std::optional<QFont> TDesktopHost::AskFont(QWidget* owner, const QFont& initial) {
    bool ok = false;
    // On cancel getFont returns the initial font, so only the flag tells a cancel from choosing
    // the same font again.
    const QFont font = QFontDialog::getFont(&ok, initial, owner);
    if (!ok)
        return std::nullopt;
    return font;
}

TUnsavedChoice TDesktopHost::AskUnsavedLayout(QWidget* owner) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Stakkato"),
                    ShellText("UnsavedLayout", "Text"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box.setTextFormat(Qt::PlainText);
    // Only the captions change. The buttons stay the standard ones, so exec() still returns the
    // values the switch below tests.
    box.button(QMessageBox::Save)->setText(ShellText("UnsavedLayout", "Save"));
    box.button(QMessageBox::Discard)->setText(ShellText("UnsavedLayout", "Discard"));
    box.button(QMessageBox::Cancel)->setText(ShellText("UnsavedLayout", "Cancel"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return TUnsavedChoice::Save;
    case QMessageBox::Discard:
        return TUnsavedChoice::Discard;
    default: // Cancel, Escape, the box closed
        return TUnsavedChoice::Cancel;
    }
}
