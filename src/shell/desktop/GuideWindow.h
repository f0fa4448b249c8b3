#pragma once
// The player's guide in a window of our own, for a desktop that cannot open text files:
// read-only, shown as plain text, with a find field (Ctrl+F; Enter finds the next match).
#include <QDialog>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class TDesktopHost;

// The largest guide read; a bigger file is not read at all.
inline constexpr qint64 MaxGuideFileSize = 4 * 1024 * 1024;

class TGuideWindow : public QDialog {
    Q_OBJECT
public:
    explicit TGuideWindow(QWidget* parent);
    // Shows the text of `file` from its start; a file that cannot be read says so instead.
    void ShowFile(const QString& file);
    // Selects the next match of the find field's text after the selection, from the start
    // again past the end; false when the text holds none.
    bool FindNext();
    QPlainTextEdit* Text() const { return FText; }
    QLineEdit* FindField() const { return FFind; }

private:
    QPlainTextEdit* FText = nullptr;
    QLineEdit* FFind = nullptr;
    QLabel* FNotFound = nullptr;
};

// Opens the guide through the desktop; when the desktop cannot, shows it in the guide window
// of `owner` (made on first use, one per owner).
void OpenGuide(TDesktopHost& desktop, QWidget* owner, const QString& file);
