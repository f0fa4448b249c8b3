/*
 * Runs work over a picture's rows, with the calling thread taking the first half and at most one
 * helper thread the second.
 */
#include "bggenerator/Parallel.h"

#include <algorithm>
#include <thread>

std::vector<std::uint8_t*> RowPointers(TBitmap& bitmap) {
    std::vector<std::uint8_t*> rows(static_cast<std::size_t>(std::max(bitmap.Height(), 0)));
    for (int y = 0; y < bitmap.Height(); ++y)
        rows[static_cast<std::size_t>(y)] = bitmap.ScanLine(y);
    return rows;
}

void ForRows(int rows, const std::function<void(int, int)>& body) {
    // Small pictures are not worth a thread.
    const bool split = std::thread::hardware_concurrency() >= 2 && rows >= 64;
    if (!split) {
        body(0, rows);
        return;
    }
    // An odd row falls to the helper: 65 rows give 0..32 and 32..65, ends excluded.
    const int half = rows / 2;
    std::thread other(body, half, rows);
    body(0, half);
    other.join();
}
