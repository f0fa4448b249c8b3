#pragma once
// The blocking pause of the row and bomb animations. Real in the program; tests replace it
// so that animations take no time.
#include <functional>

// Blocks the calling thread for ms milliseconds (or calls the replacement).
void Sleep(int ms);
// Replaces the pause; an empty function restores the real one.
void SetSleepFunction(std::function<void(int)> fn);
