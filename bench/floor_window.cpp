// The toolkit's floor for the start-up benchmark: a bare Qt window of the default theme's size
// that fills itself with a painter, reports its first frame as the game does, and quits.
#include "platform/ProcessFigures.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class TFloorWindow : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(40, 60, 90));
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
    window.resize(WINDOW_WIDTH, WINDOW_HEIGHT);
    window.show();
    return app.exec();
}
