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
    void Wide(std::uint8_t* d, const std::uint8_t* s, std::size_t n) const;
    // The fastest of the two that this machine has.
    void operator()(std::uint8_t* d, const std::uint8_t* s, std::size_t n) const {
        Wide(d, s, n);
    }

private:
    alignas(16) std::uint8_t FPattern[48]; // the key sixteen times over
};

// Fills n pixels at d with one colour (blue, green, red).
void FillPixels(std::uint8_t* d, std::size_t n, const std::uint8_t (&colour)[3]);

} // namespace CanvasRows
