#pragma once
// Splits a pixel loop over rows between the processor's cores (two at most). Each row is
// worked on by exactly one thread and rows do not depend on each other, so the result is the
// same bit for bit however the rows are split.
#include "platform/Bitmap.h"

#include <cstdint>
#include <functional>
#include <vector>

// The row pointers of a bitmap, fetched once on this thread: fetching a row may make the
// picture's pixels its own, which must not happen on two threads at once.
std::vector<std::uint8_t*> RowPointers(TBitmap& bitmap);

// Calls body(first, last) for parts of the rows 0..rows-1, on up to two threads.
void ForRows(int rows, const std::function<void(int first, int last)>& body);
