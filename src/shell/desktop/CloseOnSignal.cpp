/*
 * Turns a termination signal into an ordinary event on the window's thread: the handler writes one
 * byte to one end of a socket pair, a notifier on the other end wakes the event loop, and the slot
 * there reads the byte, runs the callback and closes the window.
 */
#include "shell/desktop/CloseOnSignal.h"

#include <QSocketNotifier>
#include <QWidget>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int SignalPipe[2] = {-1, -1};

// Only async-signal-safe work here: one byte into the pipe, read on the window thread.
void OnSignal(int) {
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(SignalPipe[1], &byte, 1);
}

} // namespace

void CloseOnSignal(QWidget& window, std::function<void()> first) {
    if (SignalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM, 0, SignalPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, &window);
    QObject::connect(notifier, &QSocketNotifier::activated, &window, [&window, first] {
        char byte;
        [[maybe_unused]] const auto read = ::read(SignalPipe[0], &byte, 1);
        if (first)
            first();
        window.close();
    });
    // Installed last, so the pair and its notifier exist before a signal can reach OnSignal.
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}
