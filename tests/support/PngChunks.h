#pragma once
// PNG chunks made by hand, for hostile pictures.
#include "shell/settings/Crc32.h"

#include <QByteArray>

inline void AppendBigEndian32(QByteArray& out, quint32 v) {
    for (int s = 24; s >= 0; s -= 8)
        out.append(static_cast<char>((v >> s) & 0xFF));
}

// A chunk of `type` with its length and CRC (the same CRC-32 as the program's records).
inline QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk;
    AppendBigEndian32(chunk, quint32(data.size()));
    const QByteArray body = QByteArray(type, 4) + data;
    chunk += body;
    AppendBigEndian32(chunk, Crc32(body.constData(), static_cast<std::size_t>(body.size())));
    return chunk;
}

// A zlib stream of `size` bytes of 'A': a thousandth of its size or less.
inline QByteArray ZlibOfLetters(int size) {
    return qCompress(QByteArray(size, 'A'), 9).mid(4); // without Qt's length prefix
}
