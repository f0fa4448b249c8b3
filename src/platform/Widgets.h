#pragma once
// Small widget classes for the main window: a flat speed button that reports presses and
// releases, a label without background, and a picture control that hands its mouse events to
// the window.
#include "platform/Bitmap.h"
#include "platform/ShownPicture.h"

#include <QLabel>
#include <QToolButton>
#include <functional>

class TSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TSpeedButton(const QString& name, int tag, QWidget* parent);
    int Tag;

signals:
    void MouseDown(Qt::MouseButton button, QPoint pos);
    void MouseUp(Qt::MouseButton button, QPoint pos);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(const QString& name, int tag, QWidget* parent);
    int Tag;
    // Sets the text and fits the label to it.
    void SetCaption(const QString& text);
    // The font colour.
    void SetFontColor(const QColor& color);
};

// A picture that fills its widget, with its mouse events handed to callbacks.
class TImage : public QWidget {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent);
    TBitmap Picture;
    // Brings `area` of the picture, just drawn into, to the screen's format and repaints it:
    // the paint itself then only copies.
    void PictureChanged(const QRect& area);

    std::function<void(QMouseEvent*)> OnMouseDown, OnMouseMove, OnMouseUp;
    std::function<void(QWheelEvent*)> OnMouseWheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    TShownPicture Shown;
};
