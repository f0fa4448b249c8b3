#include "platform/JpegEnd.h"

#include <cstring>

namespace {

constexpr unsigned char Mark = 0xFF, StartOfImage = 0xD8, EndOfImage = 0xD9, StartOfScan = 0xDA;

bool IsRestart(unsigned char code) {
    return code >= 0xD0 && code <= 0xD7;
}

// Markers that stand alone, without a length.
bool HasNoLength(unsigned char code) {
    return code == 0x00 || code == 0x01 || IsRestart(code);
}

} // namespace

bool JpegReachesItsEnd(QByteArrayView data) {
    const auto* b = reinterpret_cast<const unsigned char*>(data.data());
    const qsizetype n = data.size();
    if (n < 4 || b[0] != Mark || b[1] != StartOfImage)
        return false;
    qsizetype pos = 2;
    for (;;) {
        // The next marker; stray bytes before it are passed over as a decoder does, and a
        // marker may be preceded by fill bytes 0xFF.
        while (pos < n && b[pos] != Mark)
            ++pos;
        while (pos < n && b[pos] == Mark)
            ++pos;
        if (pos >= n)
            return false;
        const unsigned char code = b[pos++];
        if (code == EndOfImage)
            return true;
        if (HasNoLength(code))
            continue;
        if (n - pos < 2)
            return false;
        const int length = (b[pos] << 8) | b[pos + 1]; // counts its own two bytes
        if (length < 2 || n - pos < length)
            return false;
        pos += length;
        if (code != StartOfScan)
            continue;
        // The scan's data runs to the first 0xFF that is neither a stuffed byte (0xFF 0x00)
        // nor a restart marker.
        for (;;) {
            const void* found = std::memchr(b + pos, Mark, static_cast<std::size_t>(n - pos));
            if (!found)
                return false;
            pos = static_cast<const unsigned char*>(found) - b;
            if (n - pos < 2)
                return false;
            const unsigned char next = b[pos + 1];
            if (next == 0x00 || IsRestart(next))
                pos += 2;
            else if (next == Mark)
                ++pos; // a fill byte before a marker
            else
                break;
        }
    }
}
