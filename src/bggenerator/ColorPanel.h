#pragma once
// A flat 23 x 22 panel whose background colour is its value; left and right clicks are
// reported so the window can open the colour dialog or derive other colours.
#include "platform/Color.h"

#include <QFrame>

class TColorPanel : public QFrame {
    Q_OBJECT
public:
    TColorPanel(const QString& name, TColor color, QWidget* parent);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);

signals:
    void Clicked();
    void RightClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TColor FColor;
};
