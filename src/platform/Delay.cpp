/*
 * Pauses through QThread::msleep unless a replacement is set, which receives every ms value, even
 * zero or negative ones.
 */
#include "platform/Delay.h"

#include <QThread>

namespace {
std::function<void(int)>& SleepFunction() {
    static std::function<void(int)> fn;
    return fn;
}
} // namespace

void Sleep(int ms) {
    if (SleepFunction())
        SleepFunction()(ms);
    else if (ms > 0)
        QThread::msleep(static_cast<unsigned long>(ms));
}

void SetSleepFunction(std::function<void(int)> fn) {
    SleepFunction() = std::move(fn);
}
