#include "shell/MainUnit.h"

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Stakkato"));
    setFixedSize(948, 711);
}
