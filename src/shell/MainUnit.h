#pragma once
// The main window: the one place that ties the game, its drawing, the theme and the shell
// together.
#include <QWidget>

class TMainForm : public QWidget {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
};
