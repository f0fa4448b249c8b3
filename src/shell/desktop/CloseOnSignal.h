#pragma once
// Closes a window when the process is asked to end (SIGTERM, SIGINT, SIGHUP), as when the
// desktop session logs out: the window closes the normal way, so the high score is saved and
// the program exits with status 0.
#include <functional>

class QWidget;

// Call once, after the window exists; the window must outlive the event loop. `first` runs
// before the window is closed (to close it without questions: nobody may be there to answer).
void CloseOnSignal(QWidget& window, std::function<void()> first = {});
