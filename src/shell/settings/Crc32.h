#pragma once
// CRC-32 of IEEE 802.3 (reflected polynomial 0xEDB88320), table-driven.
#include <QtGlobal>
#include <cstddef>

// Continues a CRC over more bytes; start with crc = 0. Crc32("123456789") is 0xCBF43926.
quint32 Crc32(const void* data, std::size_t size, quint32 crc = 0);
