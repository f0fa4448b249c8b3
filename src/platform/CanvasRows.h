#pragma once
// Row copies of the canvas blits. The colour-keyed copy has a plain version and, on x86, one
// that tests sixteen pixels at a time; both give the same bytes (the tests run both).
#include <cstddef>
#include <cstdint>

namespace CanvasRows {

// Copies runs of pixels, leaving out those whose bytes are the key (blue, green, red).
class TKeyedCopy {
public:
    explicit TKeyedCopy(const std::uint8_t (&key)[3]);
    // Copies n pixels from s to d, pixel by pixel.
    void Plain(std::uint8_t* d, const std::uint8_t* s, std::size_t n) const;
    // The same, sixteen pixels at a time where the machine has the vector instructions.
    void Wide(std::uint8_t* d, const std::uint8_t* s, std::size_t n) const {
        WideRows(d, 0, s, 0, n, 1);
    }
    // Wide over `rows` rows of n pixels, each `dStride` / `sStride` bytes after the last: a
    // picture's rows in one call (small pictures have short rows; the set-up is made once).
    void WideRows(std::uint8_t* d, std::ptrdiff_t dStride, const std::uint8_t* s,
                  std::ptrdiff_t sStride, std::size_t n, std::size_t rows) const;
    // The fastest of the two that this machine has.
    void operator()(std::uint8_t* d, const std::uint8_t* s, std::size_t n) const { Wide(d, s, n); }

private:
    alignas(16) std::uint8_t FPattern[48]; // the key sixteen times over
};

// The rows of a 24-bit picture as the copies below read or write them.
template <typename Byte> struct TRows {
    Byte* Bits;
    long long Stride, Width, Height;
};

// Copies the w x h pixels at (sx, sy) of `from` to (dx, dy) of `to`, clipped to both pictures
// (pixels whose source lies off `from` are left as they are); with a `key` (blue, green, red),
// pixels of that colour are left out.
void CopyClipped(const TRows<std::uint8_t>& to, long long dx, long long dy,
                 const TRows<const std::uint8_t>& from, long long sx, long long sy, long long w,
                 long long h, const std::uint8_t* key);

// Fills n pixels at d with one colour (blue, green, red).
void FillPixels(std::uint8_t* d, std::size_t n, const std::uint8_t (&colour)[3]);

} // namespace CanvasRows
