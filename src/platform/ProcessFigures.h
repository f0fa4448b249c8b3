#pragma once
// What the running process holds, as the kernel counts it: resident memory and threads. Plain
// C++ over /proc, so that a bare program can report the same figures the same way.
#include <string>

// The resident set (VmRSS) in KiB; -1 where the kernel does not tell.
long ResidentKiB();
// The threads of this process; -1 where the kernel does not tell.
int ThreadCount();
// The line a program prints once its first frame is on screen, read by the start-up
// benchmark: "first-frame rss-kib=N threads=N".
std::string FirstFrameLine();
