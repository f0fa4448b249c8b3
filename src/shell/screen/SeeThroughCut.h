#pragma once
// The see-through pixels of a translucent window, cleared after everything else has painted
// them. Where the window system shapes only a window's input (Wayland), this is what makes
// them see-through; where it also shapes the pixels (X11), the two agree.
#include <QRegion>
#include <QWidget>

class TSeeThroughCut : public QWidget {
public:
    // Lies over the whole of `window`, above its other children; takes no mouse.
    explicit TSeeThroughCut(QWidget& window);

    // The window's solid part; everything else in it is cleared.
    void SetSolid(const QRegion& solid);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRegion SolidRG;
};
