#pragma once
// The window on screen that shows the main window at any scale. The main window keeps the
// theme's size and layout in its own pixels; this window shows it through a graphics view,
// scaled as a whole (WindowFit), and Qt maps every mouse and key event back to the main
// window's pixels exactly. It takes the theme's window behaviour (border, see-through shape)
// from the main window, follows the screen's free area, may be maximised and made full
// screen, and remembers those states in the settings file. It owns the content's dialogs and
// windows (one owned by a widget in the scene would not scroll its lists right), and the
// keyboard comes back to the content whenever a menu or dialog of ours closes.
#include "shell/screen/WindowFit.h"
#include "shell/settings/PlayerSettings.h"

#include <QColor>
#include <QDialog>
#include <QGraphicsView>
#include <QPointer>
#include <optional>

class QGraphicsProxyWidget;

class TScaledWindow : public QGraphicsView {
    Q_OBJECT
public:
    // Shows `content` (a window of its own, made and themed, not yet shown); the content stays
    // owned by the caller and must outlive this window.
    explicit TScaledWindow(QWidget& content, QColor surround);
    ~TScaledWindow() override;

    // The free area of the screen the window is sized for; tests set one, else the screen's.
    void SetScreenArea(std::optional<QSize> area);
    // Shows the window normal, maximised or full screen as the settings file says (read by
    // the main window at the start).
    void ShowAsStored(const TWindowState& stored);
    const TWindowFit& Fit() const { return CurrentFit; }
    QWidget& Content() const { return ContentW; }
    // Takes the content's see-through shape and the colour shown around it again.
    void FollowContent(QColor surround);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSize ScreenArea() const;
    void FitToSize();
    void FollowShape();
    bool IsMenuOrDialogOfOurs(const QObject* object) const;
    // The keyboard back to the content once a menu or dialog of ours closed.
    void TakeKeyboardBack();

    QWidget& ContentW;
    QGraphicsProxyWidget* Proxy = nullptr;
    std::optional<QSize> TestArea;
    QList<QPointer<QDialog>> Adopted; // shown once this window shows
    TWindowFit CurrentFit;
    bool SeeThrough = false;
    bool Closing = false;
};
