/*
 * Runs a callback once a widget has painted for the first time, through an event filter that posts
 * it to the event loop, and reads the environment switch for the report.
 */
#include "shell/screen/FirstFrame.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

class TFirstPaintWatch : public QObject {
public:
    // Being a child of the painted widget, the watch dies with it, and so does a callback still
    // queued on the timer.
    TFirstPaintWatch(QWidget& painted, std::function<void()> then)
        : QObject(&painted), Then(std::move(then)) {
        painted.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !Posted) {
            Posted = true;
            watched->removeEventFilter(this);
            // Queued: the paint and the flush that follows it come first.
            QTimer::singleShot(0, this, [this] {
                // Held in a local, the callback stays alive even if running it destroys the widget
                // and this watch.
                const auto then = std::move(Then);
                deleteLater();
                then();
            });
        }
        return false;
    }

private:
    std::function<void()> Then;
    bool Posted = false;
};

} // namespace

void AfterFirstFrame(QWidget& painted, std::function<void()> then) {
    new TFirstPaintWatch(painted, std::move(then));
}

bool FirstFrameReportAsked() {
    const char* value = std::getenv(FirstFrameReportVariable);
    return value && *value && std::strcmp(value, "0") != 0;
}
