// The toolkit's floor for the start-up benchmark: a bare Qt window of the default theme's size
// that fills itself with a painter, reports its first frame as the game does, and quits. With
// the argument "text" it also writes a line of text (the fonts' start is then part of it).
#include "platform/ProcessFigures.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class TFloorWindow : public QWidget {
public:
    bool Text = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(40, 60, 90));
        if (Text)
            painter.drawText(rect(), Qt::AlignCenter, QStringLiteral("Score 0"));
        if (Reported)
            return;
        Reported = true;
        QTimer::singleShot(0, [] {
            std::puts(FirstFrameLine().c_str());
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

private:
    bool Reported = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TFloorWindow window;
    window.Text = argc > 1 && QByteArray(argv[1]) == "text";
    window.resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    window.show();
    return app.exec();
}
