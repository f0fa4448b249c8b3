#pragma once
// A one-row strip in the Keys dialog where the player tries the handling: a block that a held
// Left or Right key moves as a held shift moves in play, with the values shown in the dialog.
#include "game/Handling.h"

#include <QTimer>
#include <QWidget>

class THandlingTestField : public QWidget {
    Q_OBJECT
public:
    explicit THandlingTestField(QWidget* parent = nullptr);

    void SetHandling(const THandling& handling) { FHandling = ClampedHandling(handling); }
    // The block's column, 0..Columns - 1.
    int Column() const { return FColumn; }
    static constexpr int Columns = 10;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Step();

    THandling FHandling;
    QTimer Repeat;
    int FColumn = Columns / 2;
    int FDirection = 0;
};
