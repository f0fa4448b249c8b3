#pragma once
// Row copies of the canvas blits. The colour-keyed copy has a plain version and, on x86, one
// that tests sixteen pixels at a time; both give the same bytes (the tests run both).
#include <cstddef>
#include <cstdint>

namespace CanvasRows {

// Copies n pixels from s to d, leaving out those whose bytes are the key (blue, green, red).
void KeyedCopyPlain(std::uint8_t* d, const std::uint8_t* s, std::size_t n,
                    const std::uint8_t (&key)[3]);
void KeyedCopyWide(std::uint8_t* d, const std::uint8_t* s, std::size_t n,
                   const std::uint8_t (&key)[3]);
// The fastest of the two that this machine has.
void KeyedCopy(std::uint8_t* d, const std::uint8_t* s, std::size_t n, const std::uint8_t (&key)[3]);

// Fills n pixels at d with one colour (blue, green, red).
void FillPixels(std::uint8_t* d, std::size_t n, const std::uint8_t (&colour)[3]);

} // namespace CanvasRows
