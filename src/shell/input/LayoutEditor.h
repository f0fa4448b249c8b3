#pragma once
// Editing the window's layout: the mouse moves buttons and labels (Ctrl + drag), and the keys
// move, size and restyle the selected one within the step rules. The font list under the
// selected control and the font dialog change its font. Saving writes what this changed.
#include "shell/input/LayoutDrag.h"

#include <QFont>
#include <QObject>
#include <QSize>
#include <functional>
#include <optional>

class QListWidget;

class TLayoutEditor : public QObject {
    Q_OBJECT
public:
    // `window` holds the controls and the font list; `client` is the size a control must stay
    // inside; `askFont` asks the player for a font (nothing when the player declines).
    using TFontAsker = std::function<std::optional<QFont>(const QFont& initial)>;
    TLayoutEditor(QWidget& window, std::function<QSize()> client, TFontAsker askFont);

    TLayoutDrag& Drag() { return FDrag; }
    // The selected control; null only when it was destroyed.
    QWidget* Control() const { return FDrag.Control(); }

    void MoveControl(int dx, int dy);
    void SizeControl(int dw, int dh);
    void StepFontSize(int step);
    void SwitchBold();
    void SwitchItalic();
    // The installed fonts under the selected control, or hidden when shown.
    void ShowListBox();
    // Hides the font list when it is shown (Escape); returns whether it was.
    bool HideFontList();
    void ListBoxClick(const QString& fontName);
    void ShowFontDialog();
    QListWidget* FontList() const { return ListBox; }

private:
    // The selected control when it is a shown button or label, the only ones with a font.
    QWidget* FontControl() const;

    QWidget& Window;
    std::function<QSize()> Client;
    TFontAsker AskFont;
    TLayoutDrag FDrag;
    QListWidget* ListBox = nullptr; // created on first use
};
