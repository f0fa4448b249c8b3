#pragma once
// Closes a window when the process is asked to end (SIGTERM, SIGINT, SIGHUP), as when the
// desktop session logs out: the window closes the normal way, so the high score is saved and
// the program exits with status 0.
class QWidget;

// Call once, after the window exists; the window must outlive the event loop.
void CloseOnSignal(QWidget& window);
