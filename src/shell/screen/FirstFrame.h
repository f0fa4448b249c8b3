#pragma once
// The moment the first frame is on screen: what the first frame does not need (the sound
// system, the gamepads, a benchmark's report) starts only then, so the window shows as soon as
// it can.
#include <functional>

class QWidget;

// Calls `then` once, from the event loop, after `painted` has painted for the first time (the
// frame is flushed to the screen by then). When `painted` goes away first, nothing is called.
void AfterFirstFrame(QWidget& painted, std::function<void()> then);

// The environment variable that makes the program print FirstFrameLine() (resident memory and
// threads) on standard output after its first frame and quit: for the start-up benchmark and
// its test, not for players.
inline constexpr const char* FirstFrameReportVariable = "STAKKATO_REPORT_FIRST_FRAME";
// Whether that variable is set (to anything but empty or "0").
bool FirstFrameReportAsked();
