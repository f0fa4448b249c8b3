#pragma once
// A picture control that stands in for a skinned speed button: it shows one of three
// pictures (normal, under the mouse, pressed) and hands its mouse events to the button, which
// stays hidden at the same place and size, so the button's own handlers do the work.
#include "platform/Bitmap.h"
#include "platform/Widgets.h"

#include <QPointer>
#include <QWidget>
#include <array>

class TSkinnedButton : public QWidget {
    Q_OBJECT
public:
    enum TState { Normal, Hot, Pressed };

    // Takes the button's place with the size of the first picture; hides the button and gives
    // it that size.
    TSkinnedButton(TSpeedButton& button, std::array<TBitmap, 3> pictures, QWidget* parent);

    // The button it stands for; null once the window has destroyed it.
    TSpeedButton* Button() const { return FButton; }
    TState State() const { return FState; }
    const TBitmap& Picture(TState state) const { return Pictures[state]; }
    // Other pictures of the same size (painted anew with another caption).
    void SetPictures(std::array<TBitmap, 3> pictures);
    // The left mouse button went down here and has not come up yet.
    bool ImageDown() const { return Image_Down; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void Show(TState state);
    void Forward(const QEvent& event);

    QPointer<TSpeedButton> FButton; // the window may destroy it first

    std::array<TBitmap, 3> Pictures;
    TState FState = Normal;
    bool Image_Down = false;
};
