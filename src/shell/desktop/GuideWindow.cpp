/*
 * Shows the guide as plain text in a dialog with a find field, as a fallback when the desktop
 * cannot open the file itself. OpenGuide tries the desktop first, then reuses the owner's visible
 * guide window or makes one, and loads the file again each time. The text cursor is the only
 * search state: each find starts from the selection the last one left.
 */
#include "shell/desktop/GuideWindow.h"

#include "platform/FocusRing.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/texts/ShellTexts.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <optional>

namespace {

// The guide's text, or nothing when the file is missing, too big or unreadable.
std::optional<QString> ReadGuide(const QString& file) {
    QFile in(file);
    // The size is tested before opening, so a big file costs no read; isFile also keeps out
    // folders and devices.
    if (!QFileInfo(file).isFile() || in.size() > MaxGuideFileSize || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Asks for one byte more than the limit: a result of MaxGuideFileSize + 1 bytes proves the
    // file is too big, while exactly the limit still passes.
    const QByteArray bytes = in.read(MaxGuideFileSize + 1);
    if (bytes.size() > MaxGuideFileSize) // grew while it was read
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

} // namespace

TGuideWindow::TGuideWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(ShellText("Guide", "Title"));
    auto* layout = new QVBoxLayout(this);
    FText = new QPlainTextEdit(this);
    FText->setObjectName(QStringLiteral("GuideText"));
    FText->setAccessibleName(windowTitle());
    FText->setReadOnly(true);
    FText->setLineWrapMode(QPlainTextEdit::NoWrap); // the guide lays out its own lines
    FText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(FText);

    auto* findRow = new QHBoxLayout;
    auto* findLabel = new QLabel(ShellText("Guide", "Find"), this);
    FFind = new QLineEdit(this);
    FFind->setObjectName(QStringLiteral("GuideFind"));
    FFind->setClearButtonEnabled(true);
    findLabel->setBuddy(FFind);
    FNotFound = new QLabel(ShellText("Guide", "NotFound"), this);
    FNotFound->setTextFormat(Qt::PlainText);
    FNotFound->hide();
    findRow->addWidget(findLabel);
    findRow->addWidget(FFind, 1);
    findRow->addWidget(FNotFound);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Enter belongs to the find field: no button takes it.
    for (QPushButton* b : buttons->findChildren<QPushButton*>())
        b->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    findRow->addWidget(buttons);
    layout->addLayout(findRow);

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        FFind->setFocus(Qt::ShortcutFocusReason);
        FFind->selectAll();
    });
    connect(FFind, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    // A "not found" message speaks of the old search text, so any edit removes it.
    connect(FFind, &QLineEdit::textChanged, FNotFound, &QWidget::hide);
    resize(720, 560);
    TFocusRing::Follow(*this);
}

void TGuideWindow::ShowFile(const QString& file) {
    const std::optional<QString> text = ReadGuide(file);
    // setPlainText: the guide is never read as markup.
    FText->setPlainText(text ? *text : ShellText("Guide", "Unreadable").arg(file));
    FText->moveCursor(QTextCursor::Start);
}

bool TGuideWindow::FindNext() {
    const QString wanted = FFind->text();
    // Searches on from the cursor, ignoring case since no flags are given; an empty field finds
    // nothing and shows no message.
    bool found = !wanted.isEmpty() && FText->find(wanted);
    if (!found && !wanted.isEmpty()) {
        // Wraps round. With "ab" in "ab cd ab", the first two calls select positions 0 and 6, and
        // the third finds nothing after 8, restarts at the top and selects 0 again. When that
        // fails too, the saved cursor puts the player's place back.
        const QTextCursor before = FText->textCursor();
        FText->moveCursor(QTextCursor::Start);
        found = FText->find(wanted);
        if (!found)
            FText->setTextCursor(before);
    }
    FNotFound->setVisible(!wanted.isEmpty() && !found);
    return found;
}

void OpenGuide(TDesktopHost& desktop, QWidget* owner, const QString& file) {
    if (desktop.Open(file))
        return;
    // A window closed but not yet deleted is not reused.
    TGuideWindow* window = nullptr;
    for (TGuideWindow* open : owner->findChildren<TGuideWindow*>(Qt::FindDirectChildrenOnly))
        if (open->isVisible())
            window = open;
    if (!window) {
        window = new TGuideWindow(owner);
        // Closing deletes the window, but only later from the event loop, so until then it is
        // still among the owner's children, though hidden.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->ShowFile(file);
    window->show();
    window->raise();
    window->activateWindow();
}
