/*
 * Computes the checksum a byte at a time, using a table built at compile time so no lookup has to
 * wait for initialisation.
 */
#include "shell/settings/Crc32.h"

#include <array>

namespace {

constexpr std::array<quint32, 256> MakeTable() {
    std::array<quint32, 256> table{};
    for (quint32 n = 0; n < 256; ++n) {
        quint32 c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr std::array<quint32, 256> Table = MakeTable();

} // namespace

quint32 Crc32(const void* data, std::size_t size, quint32 crc) {
    const auto* p = static_cast<const unsigned char*>(data);
    // Undoes the inversion at the previous call's end, so a returned value continues the sum.
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = Table[(crc ^ p[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}
