#include "shell/settings/ScoreRecord.h"

#include "shell/settings/Crc32.h"

#include <bit>

namespace {

// The encoding: xor with a mask, rotate, multiply by an odd number. Each step can be undone,
// and the multiplication spreads a change of one bit over the higher bits.
constexpr quint32 Mask = 0xA5C3F00Du;
constexpr int Rotation = 13;
constexpr quint32 Factor = 0x9E3779B1u;
// The seed, taken from the code, is code ^ (code * SeedFactor). Over four data bytes the CRC
// register starts from the inverted seed xor the data, so the code cancels out and what
// remains is code * SeedFactor: one-to-one. A plain code ^ mask seed would cancel the code
// altogether (a constant check value), and code * factor alone would let many codes share
// one check value.
constexpr quint32 SeedFactor = 0x2545F491u;
constexpr quint32 SeedMask = 0x5354414Bu;

constexpr quint32 Inverse(quint32 odd) {
    quint32 x = odd; // Newton's iteration doubles the correct low bits each step
    for (int i = 0; i < 5; ++i)
        x *= 2u - odd * x;
    return x;
}
constexpr quint32 FactorInverse = Inverse(Factor);
static_assert(Factor * FactorInverse == 1u);

quint32 Encode(quint32 score) {
    return std::rotl(score ^ Mask, Rotation) * Factor;
}
quint32 Decode(quint32 encoded) {
    return std::rotr(encoded * FactorInverse, Rotation) ^ Mask;
}

quint32 Check(quint32 encoded) {
    const unsigned char bytes[4] = {
        static_cast<unsigned char>(encoded), static_cast<unsigned char>(encoded >> 8),
        static_cast<unsigned char>(encoded >> 16), static_cast<unsigned char>(encoded >> 24)};
    return Crc32(bytes, sizeof bytes, encoded ^ (encoded * SeedFactor) ^ SeedMask);
}

} // namespace

// Layout from the high end: check high half, code low half, check low half, code high half.
qint64 ScoreToInt64(int score) {
    const quint32 e = Encode(static_cast<quint32>(score));
    const quint32 c = Check(e);
    const quint64 v = (quint64(c >> 16) << 48) | (quint64(e & 0xFFFF) << 32) |
                      (quint64(c & 0xFFFF) << 16) | quint64(e >> 16);
    return static_cast<qint64>(v);
}

int Int64ToScore(qint64 value, int fallback) {
    const auto v = static_cast<quint64>(value);
    const quint32 c = (quint32(v >> 48) << 16) | quint32((v >> 16) & 0xFFFF);
    const quint32 e = (quint32(v & 0xFFFF) << 16) | quint32((v >> 32) & 0xFFFF);
    if (Check(e) != c)
        return fallback;
    return static_cast<int>(Decode(e));
}
