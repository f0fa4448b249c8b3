#pragma once
// A ring drawn around the control that has the keyboard focus in a window, so that a player
// working with keys alone sees where the focus is on every kind of control (buttons, tables,
// lists, text, pictures), whatever the visual style draws by itself. It takes no input.
#include <QPointer>
#include <QWidget>

class TFocusRing : public QWidget {
    Q_OBJECT
public:
    // Follows the focus inside `window` for as long as the window lives.
    static void Follow(QWidget& window);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TFocusRing(QWidget& window);
    void FocusMoved(QWidget* now);
    void Place();

    QWidget& FWindow;
    QPointer<QWidget> FTarget;
};
