#pragma once
// Row access and row splitting shared by the pixel effects.
#include "platform/Bitmap.h"

#include <cstddef>
#include <cstdint>
#include <system_error>
#include <thread>

// The rows of a bitmap, fetched once: the effects' threads must not call ScanLine, which
// may detach the image.
struct PixelRows {
    std::uint8_t* Base = nullptr;
    std::ptrdiff_t Stride = 0;

    explicit PixelRows(TBitmap& bitmap)
        : Base(bitmap.ScanLine(0)), Stride(bitmap.Image().bytesPerLine()) {}
    std::uint8_t* operator[](int row) const { return Base + row * Stride; }
};

// Runs work(first, last) over the rows first .. last - 1. Large areas are split in two and
// the lower half runs on a second thread; every row's result depends on that row only, so the
// pixels are the same either way.
template <typename Work>
void ForRowBands(int first, int last, long long pixelsPerRow, const Work& work) {
    constexpr long long SplitFrom = 1LL << 18; // below this a thread costs more than it saves
    if (first >= last)
        return;
    if (static_cast<long long>(last - first) * pixelsPerRow < SplitFrom || last - first < 2 ||
        std::thread::hardware_concurrency() < 2) {
        work(first, last);
        return;
    }
    const int middle = first + (last - first) / 2;
    std::thread helper;
    try {
        helper = std::thread([&work, middle, last] { work(middle, last); });
    } catch (const std::system_error&) {
        work(first, last); // no thread to be had: all on this one
        return;
    }
    work(first, middle);
    helper.join();
}
