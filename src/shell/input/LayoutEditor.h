#pragma once
// Editing the window's layout: the mouse moves buttons and labels (Ctrl + drag), and the keys
// move, size and restyle the selected one within the step rules. The font list under the
// selected control and the font dialog change its font. Saving writes what this changed, and
// until then the edits are unsaved: leaving the window asks first.
#include "shell/desktop/DesktopHost.h"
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

    // A place, size or font changed here or by the drag since the last save.
    bool Edited() const { return FEdited; }
    // The window's look was saved as a theme.
    void Saved() { FEdited = false; }
    // Whether the edits may be left behind: at once when nothing is unsaved; otherwise as the
    // player answers `ask`: Save runs `save` and holds when it succeeded, Discard holds,
    // Cancel does not.
    bool MayLeave(const std::function<TUnsavedChoice()>& ask, const std::function<bool()>& save);

private:
    // The selected control when it is a shown button or label, the only ones with a font.
    QWidget* FontControl() const;
    // Gives `c` the font; an edit when it differs from the one it has.
    void SetControlFont(QWidget* c, const QFont& font);

    QWidget& Window;
    std::function<QSize()> Client;
    TFontAsker AskFont;
    TLayoutDrag FDrag;
    QListWidget* ListBox = nullptr; // created on first use
    bool FEdited = false;
};
