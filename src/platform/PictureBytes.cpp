#include "platform/PictureBytes.h"

#include <QByteArrayView>
#include <algorithm>
#include <vector>

namespace {

const QByteArrayView PngSignature("\x89PNG\r\n\x1a\n", 8);

quint32 BigEndian32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | u[3];
}

quint32 LittleEndian32(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[3]) << 24 | quint32(u[2]) << 16 | quint32(u[1]) << 8 | u[0];
}

quint16 LittleEndian16(const char* p) {
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[1] << 8 | u[0]);
}

void PutLittleEndian32(char* p, quint32 v) {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

bool IsTextChunk(QByteArrayView type) {
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

// A PNG without its text chunks; a chunk cut short by the end of the bytes counts as whole, so a
// text chunk is dropped even when its end is missing. Untouched bytes are shared, not copied.
QByteArray PngWithoutText(const QByteArray& bytes) {
    QByteArray out;
    bool changed = false;
    qsizetype pos = PngSignature.size();
    qsizetype kept = 0; // bytes [0, kept) are in `out` or still shared with `bytes`
    while (pos + 8 <= bytes.size()) {
        const qsizetype end = pos + 12 + qsizetype(BigEndian32(bytes.constData() + pos));
        if (IsTextChunk(QByteArrayView(bytes).sliced(pos + 4, 4))) {
            if (!changed)
                out.reserve(bytes.size());
            out += QByteArrayView(bytes).sliced(kept, pos - kept);
            changed = true;
            kept = std::min(end, bytes.size());
        }
        pos = end;
    }
    if (!changed)
        return bytes;
    out += QByteArrayView(bytes).sliced(kept);
    return out;
}

// An icon or cursor file: a directory of pictures, each a BMP or a PNG somewhere in the file.
// The decoder reads the first one only; when that is a PNG with text, the file becomes a
// directory of that one picture without its text.
QByteArray IconWithoutPngText(const QByteArray& bytes) {
    constexpr qsizetype Directory = 6 + 16; // the header and the first entry
    if (bytes.size() < Directory || LittleEndian16(bytes.constData() + 4) == 0)
        return bytes;
    const char* entry = bytes.constData() + 6;
    const qsizetype offset = std::min<qsizetype>(LittleEndian32(entry + 12), bytes.size());
    const qsizetype size = std::min<qsizetype>(LittleEndian32(entry + 8), bytes.size() - offset);
    const QByteArray picture = bytes.sliced(offset, size);
    if (!picture.startsWith(PngSignature))
        return bytes;
    const QByteArray clean = PngWithoutText(picture);
    if (clean.size() == picture.size())
        return bytes;
    QByteArray out = bytes.first(Directory);
    out[4] = 1;
    out[5] = 0;
    PutLittleEndian32(out.data() + 6 + 8, quint32(clean.size()));
    PutLittleEndian32(out.data() + 6 + 12, quint32(Directory));
    return out + clean;
}

bool IsIcon(const QByteArray& bytes) {
    return bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 &&
           (bytes[2] == 1 || bytes[2] == 2) && bytes[3] == 0;
}

// A JPEG frame header: the picture's size in blocks for each component.
struct TJpegFrame {
    struct TComponent {
        int Id = -1;
        qint64 Blocks = 0;
    };
    std::vector<TComponent> Components;
    bool Progressive = false;
    qint64 Weight = 1;
};

// SOF0 to SOF15, less the three other markers in that range (DHT, JPG, DAC).
bool IsFrameHeader(unsigned char marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Each component counts the blocks of whole MCUs: as many as an interleaved scan visits, and at
// least as many as a scan of that component alone.
TJpegFrame ReadFrame(unsigned char marker, QByteArrayView segment) {
    TJpegFrame frame;
    frame.Progressive = marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE;
    frame.Weight = marker >= 0xC9 ? ArithmeticJpegWeight : 1;
    const auto* p = reinterpret_cast<const unsigned char*>(segment.data());
    if (segment.size() < 6)
        return frame;
    const qint64 height = p[1] << 8 | p[2], width = p[3] << 8 | p[4];
    const int count = std::min<int>(p[5], int((segment.size() - 6) / 3));
    int hMax = 1, vMax = 1;
    for (int c = 0; c < count; ++c) {
        hMax = std::max(hMax, p[7 + 3 * c] >> 4);
        vMax = std::max(vMax, p[7 + 3 * c] & 15);
    }
    const qint64 mcuColumns = (width + 8 * hMax - 1) / (8 * hMax);
    const qint64 mcuRows = (height + 8 * vMax - 1) / (8 * vMax);
    for (int c = 0; c < count; ++c) {
        const int h = std::max(p[7 + 3 * c] >> 4, 1), v = std::max(p[7 + 3 * c] & 15, 1);
        frame.Components.push_back({p[6 + 3 * c], mcuColumns * h * mcuRows * v});
    }
    return frame;
}

// A scan visits the blocks of the components it names, each for the coefficients of its band
// and once more for the block. A band the decoder would refuse counts as all 64.
qint64 ScanWork(const TJpegFrame& frame, QByteArrayView segment) {
    const auto* p = reinterpret_cast<const unsigned char*>(segment.data());
    if (segment.size() < 1)
        return 0;
    const int count = std::min<int>(p[0], int((segment.size() - 1) / 2));
    int band = 64;
    if (frame.Progressive && segment.size() >= 1 + 2 * count + 2) {
        const int first = p[1 + 2 * count], last = p[2 + 2 * count];
        if (first <= last && last < 64)
            band = last - first + 1;
    }
    qint64 blocks = 0;
    for (int s = 0; s < count; ++s)
        for (const TJpegFrame::TComponent& component : frame.Components)
            if (component.Id == p[1 + 2 * s]) {
                blocks += component.Blocks;
                break;
            }
    return blocks * (band + 1) * frame.Weight;
}

// Far above any budget, and far below overflow after adding one more scan.
constexpr qint64 MaxCountedWork = qint64(1) << 60;

} // namespace

QByteArray WithoutPngText(const QByteArray& bytes) {
    if (bytes.startsWith(PngSignature))
        return PngWithoutText(bytes);
    if (IsIcon(bytes))
        return IconWithoutPngText(bytes);
    return bytes;
}

qint64 JpegDecodingWork(const QByteArray& bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    if (n < 2 || b[0] != 0xFF || b[1] != 0xD8)
        return 0;
    TJpegFrame frame;
    qint64 work = 0;
    // Markers as the decoder finds them: anything up to the next 0xFF is scan data (or junk,
    // which it skips too); fill bytes 0xFF may repeat; 0xFF 0x00 is a data byte, restart markers
    // and TEM stand alone, and every other marker starts a segment with its length.
    for (qsizetype i = 2; i < n;) {
        if (b[i] != 0xFF) {
            ++i;
            continue;
        }
        while (i < n && b[i] == 0xFF)
            ++i;
        if (i >= n)
            break;
        const unsigned char marker = b[i++];
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;
        if (marker == 0xD9) // end of picture: the decoder reads no further
            break;
        if (i + 2 > n)
            break;
        const qsizetype length = qsizetype(b[i]) << 8 | b[i + 1]; // counts its own two bytes
        const QByteArrayView segment(b + i + 2, std::clamp<qsizetype>(length - 2, 0, n - i - 2));
        if (IsFrameHeader(marker))
            frame = ReadFrame(marker, segment);
        else if (marker == 0xDA)
            work = std::min(work + ScanWork(frame, segment), MaxCountedWork);
        i += length;
    }
    return work;
}
