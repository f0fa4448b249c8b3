/*
 * Turns a replay into a compact run of bytes and back, and reads and writes it as a file. The
 * bytes are the magic, a version, the total length, a header of tagged fields, the counted inputs
 * and a CRC-32 of all before it. Numbers in the header and inputs have variable length, while the
 * length and the CRC take four bytes, lowest first. Decoding checks the outer frame first, then
 * the CRC, then the fields and inputs, and gives a replay only when all of it holds. Encoder and
 * decoder must change together, since both rely on the same tables and order.
 */
#include "shell/play/ReplayFile.h"

#include "platform/FileReplace.h"
#include "shell/settings/Crc32.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace {

constexpr char Magic[8] = {'S', 'T', 'K', 'R', 'P', 'L', 'A', 'Y'};
// The length stands at bytes 9 to 12 and the body starts at byte 13.
constexpr qsizetype LengthAt = sizeof Magic + 1; // after the magic and the version
constexpr qsizetype BodyAt = LengthAt + 4;
// Times are cut to whole units: 1234 ms is stored as 123 and read back as 1230.
constexpr int TimeUnit = 10; // milliseconds: times are for pacing only
constexpr int HeaderFieldLimit = 256;
constexpr int MaxColours = 1024;
// Most actions pass the resume gate first: the gate and the action in the same 10 ms take one
// byte, kind 32 - 11 + n for the action n of this list.
constexpr TGameInputKind GatedActions[] = {
    TGameInputKind::ShiftLeft, TGameInputKind::ShiftRight,  TGameInputKind::Turn,
    TGameInputKind::Drop,      TGameInputKind::FastFall,    TGameInputKind::NormalFall,
    TGameInputKind::PauseGame, TGameInputKind::HoldLeft,    TGameInputKind::HoldRight,
    TGameInputKind::HoldEnd,   TGameInputKind::PauseButton,
};
// Eleven actions give 32 - 11 = 21, so they take the codes 21 to 31; Drop, at index 3, is code 24.
// The order of the list is part of the format, and moving an entry would change what stored codes
// mean.
constexpr unsigned FirstGatedKind = 32 - std::size(GatedActions);
// Gated codes must stay above the code of a new game, or one code would have two meanings. Each
// action added to the list lowers the first gated code by one.
static_assert(FirstGatedKind > static_cast<unsigned>(TGameInputKind::NewGame));

// The kinds a number follows: the colour count, the cause a game was ended with, the clock's
// ticks and the handling.
bool HasValue(TGameInputKind kind) {
    // Encoder and decoder both ask this to know whether a number follows. A kind added here also
    // needs its range in ValueFits, which refuses kinds it does not list.
    return kind == TGameInputKind::Colours || kind == TGameInputKind::Stop ||
           kind == TGameInputKind::ClockTick || kind == TGameInputKind::Handling;
}

// Kinds past the five bits' room take the code of a new game (never in a stream) and follow it
// as a number.
constexpr unsigned LaterKindCode = static_cast<unsigned>(TGameInputKind::NewGame);

int GatedIndex(TGameInputKind kind) {
    for (std::size_t i = 0; i < std::size(GatedActions); ++i)
        if (GatedActions[i] == kind)
            return static_cast<int>(i);
    return -1;
}

// The start and result fields; a reader skips tags it does not know, so later versions can add
// fields (a game mode) that this one ignores.
enum TTag : quint32 {
    // These numbers are stored in files, so a new tag goes at the end and the old ones keep their
    // values. ReadHeader keeps one bit for each tag in 32 bits, which limits tags to 31.
    TagSeed = 1,
    TagDraws,
    TagGameType,
    TagSwitches,
    TagInitialLevel,
    TagColours,
    TagScore,
    TagLines,
    TagLevel,
    TagEnd,
    TagStartedAt,
    TagVersion,
    TagPlayer,
    TagMode,
    TagUltraMs,
    TagHandling,
};
// Fields outside this set may be missing; they then keep the value a new TReplay has.
constexpr quint32 RequiredTags = (1u << TagSeed) | (1u << TagDraws) | (1u << TagGameType) |
                                 (1u << TagSwitches) | (1u << TagInitialLevel) |
                                 (1u << TagColours) | (1u << TagScore) | (1u << TagLines) |
                                 (1u << TagLevel) | (1u << TagEnd);
// The switches field's bits.
constexpr quint64 Person = 1, Figures = 2, Bombs = 4, Deactivated = 8, OldET = 16;

// Writes seven bits a byte, lowest first, with the high bit set while more follow. 300 becomes AC
// 02: its low seven bits 2C with the high bit, then 300 >> 7 = 2. Zero still takes one byte.
void PutNumber(QByteArray& out, quint64 value) {
    while (value >= 0x80) {
        out.append(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(static_cast<char>(value));
}

// The size before the value is what lets a reader step over a tag it does not know.
void PutField(QByteArray& out, quint32 tag, const QByteArray& value) {
    PutNumber(out, tag);
    PutNumber(out, static_cast<quint64>(value.size()));
    out.append(value);
}

// The number is wrapped like other values: a score of 300 becomes 07 02 AC 02, that is tag 7, two
// bytes, then the number.
void PutNumberField(QByteArray& out, quint32 tag, quint64 value) {
    QByteArray bytes;
    PutNumber(bytes, value);
    PutField(out, tag, bytes);
}

// Reads from a span of bytes and remembers the first failure.
class TReader {
public:
    // Keeps pointers into the caller's bytes and no copy, so those bytes must outlive the reader.
    TReader(const char* data, qsizetype size) : P(data), End(data + size) {}
    qsizetype Left() const { return End - P; }
    bool Failed() const { return Fail; }

    // Undoes PutNumber: AC 02 gives 2C + (2 << 7) = 300. A failed read returns 0 and the failure
    // stays set, so a caller may read several numbers and check Failed once after them.
    quint64 Number() {
        quint64 value = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (P == End) {
                Fail = true;
                return 0;
            }
            const auto byte = static_cast<unsigned char>(*P++);
            value |= static_cast<quint64>(byte & 0x7F) << shift;
            if (!(byte & 0x80))
                return value;
        }
        Fail = true; // more than ten bytes: no number of ours
        return 0;
    }
    unsigned char Byte() {
        if (P == End) {
            Fail = true;
            return 0;
        }
        return static_cast<unsigned char>(*P++);
    }
    QByteArray Bytes(quint64 count) {
        // Compared as unsigned numbers before the cast, so a huge count cannot turn into a
        // negative size. On failure the rest is given up.
        if (count > static_cast<quint64>(Left())) {
            Fail = true;
            P = End;
            return {};
        }
        QByteArray out(P, static_cast<qsizetype>(count));
        P += count;
        return out;
    }

private:
    const char* P;
    const char* End;
    bool Fail = false;
};

// The value must be one number and nothing more. A false ok stays false, so an earlier failure is
// not lost.
quint64 NumberOf(const QByteArray& value, bool& ok) {
    TReader reader(value.constData(), value.size());
    const quint64 n = reader.Number();
    ok = ok && !reader.Failed() && reader.Left() == 0;
    return n;
}

bool InRange(quint64 value, quint64 low, quint64 high) {
    return value >= low && value <= high;
}

bool ValueFits(TGameInputKind kind, quint64 value) {
    switch (kind) {
    case TGameInputKind::Colours:
        return InRange(value, 1, MaxColours);
    case TGameInputKind::Stop:
        return value <= static_cast<quint64>(LastGameEnd);
    case TGameInputKind::ClockTick:
        return InRange(value, 1, MaxClockRun);
    // Unpacked only to see whether it is valid; the result is dropped and the input keeps the
    // packed number.
    case TGameInputKind::Handling: {
        THandling handling;
        return value <= 0x7FFFFFFF && UnpackHandling(static_cast<long long>(value), handling);
    }
    default:
        return false;
    }
}

TReplayRead Refused(TReplayError error) {
    TReplayRead read;
    read.Error = error;
    return read;
}

// The start and result fields into `replay`; false when one is missing or out of range.
bool ReadHeader(const QByteArray& header, TReplay& replay) {
    TReader reader(header.constData(), header.size());
    quint32 seen = 0;
    bool ok = true;
    while (reader.Left() > 0 && ok) {
        // Both numbers are read before the check, since a failed read gives 0 and leaves its mark.
        const quint64 tag = reader.Number();
        const quint64 length = reader.Number();
        if (reader.Failed() || length > HeaderFieldLimit)
            return false;
        const QByteArray value = reader.Bytes(length);
        if (reader.Failed())
            return false;
        // The value has been read by now, so skipping leaves the reader at the next tag. The check
        // also has to come before the shift below, which needs a tag under 32.
        if (tag > TagHandling || tag == 0)
            continue; // a field of a later version
        if (seen & (1u << tag))
            return false; // twice
        seen |= 1u << tag;
        if (tag == TagVersion) {
            // The two texts leave the loop before NumberOf, which would take them for bad numbers.
            replay.Version = value.toStdString();
            continue;
        }
        if (tag == TagPlayer) {
            replay.Player = value.toStdString();
            continue;
        }
        const quint64 n = NumberOf(value, ok);
        TReplayStart& s = replay.Start;
        switch (tag) {
        case TagSeed:
            // Here and below the field is assigned even when its number is out of range; ok is
            // then false, the loop ends and the caller drops the replay.
            ok = ok && n <= 0xFFFFFFFFu;
            s.Seed = static_cast<std::uint32_t>(n);
            break;
        case TagDraws:
            ok = ok && n <= MaxReplayDraws;
            s.Draws = n;
            break;
        case TagGameType:
            ok = ok && n <= 2;
            s.GameType = static_cast<int>(n);
            break;
        case TagSwitches:
            // Five switches make five bits, so 31 is the highest value: person and bombs alone are
            // 1 + 4 = 5.
            ok = ok && n < 32;
            s.Person = n & Person;
            s.Figures = n & Figures;
            s.Bombs = n & Bombs;
            s.Deactivated = n & Deactivated;
            s.OldET = n & OldET;
            break;
        case TagInitialLevel:
            ok = ok && InRange(n, 1, 13);
            s.InitialLevel = static_cast<int>(n);
            break;
        case TagColours:
            ok = ok && InRange(n, 1, MaxColours);
            s.Colours = static_cast<int>(n);
            break;
        case TagScore:
            ok = ok && n <= 0x7FFFFFFF;
            replay.Score = static_cast<int>(n);
            break;
        case TagLines:
            ok = ok && n <= 0x7FFFFFFF;
            replay.Lines = static_cast<int>(n);
            break;
        case TagLevel:
            ok = ok && n <= 13;
            replay.Level = static_cast<int>(n);
            break;
        case TagEnd:
            ok = ok && n <= static_cast<quint64>(LastGameEnd);
            replay.End = static_cast<TGameEnd>(n);
            break;
        case TagStartedAt:
            ok = ok && n <= (quint64{1} << 53);
            replay.StartedAt = static_cast<std::int64_t>(n);
            break;
        case TagMode:
            ok = ok && n <= static_cast<quint64>(TGameMode::Zen);
            s.Mode = static_cast<TGameMode>(n);
            break;
        case TagUltraMs:
            // From one tick of the clock up to a day, 86400000 ms.
            ok = ok && InRange(n, ClockTickMs, 24 * 3600 * 1000);
            s.UltraMs = static_cast<int>(n);
            break;
        case TagHandling:
            ok = ok && n <= 0x7FFFFFFF && UnpackHandling(static_cast<long long>(n), s.Handling);
            break;
        default:
            break;
        }
    }
    // Optional tags may be set in seen as well, so only the required bits are compared.
    return ok && (seen & RequiredTags) == RequiredTags;
}

} // namespace

QByteArray EncodeReplay(const TReplay& replay) {
    const TReplayStart& s = replay.Start;
    // The header is built on its own first because its size is written before it.
    QByteArray header;
    PutNumberField(header, TagSeed, s.Seed);
    PutNumberField(header, TagDraws, s.Draws);
    PutNumberField(header, TagGameType, static_cast<quint64>(s.GameType));
    PutNumberField(header, TagSwitches,
                   (s.Person ? Person : 0) | (s.Figures ? Figures : 0) | (s.Bombs ? Bombs : 0) |
                       (s.Deactivated ? Deactivated : 0) | (s.OldET ? OldET : 0));
    PutNumberField(header, TagInitialLevel, static_cast<quint64>(s.InitialLevel));
    PutNumberField(header, TagColours, static_cast<quint64>(s.Colours));
    PutNumberField(header, TagScore, static_cast<quint64>(replay.Score));
    PutNumberField(header, TagLines, static_cast<quint64>(replay.Lines));
    PutNumberField(header, TagLevel, static_cast<quint64>(replay.Level));
    PutNumberField(header, TagEnd, static_cast<quint64>(replay.End));
    // A negative time would become a huge unsigned number that ReadHeader refuses, so it is stored
    // as 0.
    PutNumberField(header, TagStartedAt,
                   static_cast<quint64>(std::max<std::int64_t>(0, replay.StartedAt)));
    // Cut to the limit in bytes, because ReadHeader refuses a header with a longer field.
    PutField(header, TagVersion, QByteArray::fromStdString(replay.Version).left(HeaderFieldLimit));
    PutField(header, TagPlayer, QByteArray::fromStdString(replay.Player).left(HeaderFieldLimit));
    PutNumberField(header, TagMode, static_cast<quint64>(s.Mode));
    PutNumberField(header, TagUltraMs, static_cast<quint64>(s.UltraMs));
    PutNumberField(header, TagHandling, static_cast<quint64>(PackedHandling(s.Handling)));

    QByteArray out(Magic, sizeof Magic);
    out.append(static_cast<char>(ReplayFormatVersion));
    out.append(4, '\0'); // the file's length, filled in at the end
    PutNumber(out, static_cast<quint64>(header.size()));
    out.append(header);
    PutNumber(out, replay.Inputs.size()); // counting both inputs of a gated action
    // Each input: its kind in the low five bits, the time since the one before in the high
    // three (in units of 10 ms; 7 means a number follows with the rest).
    std::int64_t lastUnits = 0;
    const std::vector<TReplayInput>& inputs = replay.Inputs;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const TReplayInput& input = inputs[i];
        // Differences are taken between times already cut to units, so the rounding does not add
        // up over a long game: 1234 and 1259 ms are units 123 and 125, a difference of 2. A time
        // earlier than the one before counts as the same time, which keeps the difference from
        // going negative.
        const std::int64_t units = std::max(lastUnits, input.Time / TimeUnit);
        const auto delta = static_cast<quint64>(units - lastUnits);
        lastUnits = units;
        auto kind = static_cast<unsigned>(input.Input.Kind);
        bool gatedCode = false;
        // A key gate at 1234 ms and a Drop at 1238 ms both fall in unit 123, so they share code
        // 24. If the next input is in a later unit or is not in the list, the gate is written
        // alone.
        if (input.Input.Kind == TGameInputKind::KeyOn && i + 1 < inputs.size() &&
            inputs[i + 1].Time / TimeUnit <= units) {
            if (const int gated = GatedIndex(inputs[i + 1].Input.Kind); gated >= 0) {
                kind = FirstGatedKind + static_cast<unsigned>(gated);
                gatedCode = true;
                // The second input is now covered by this byte. No number follows it, since
                // neither KeyOn nor a listed action has a value.
                ++i;
            }
        }
        // Gated codes are also above the code of a new game, so the flag is needed to tell them
        // from later kinds.
        const bool later = !gatedCode && kind > LaterKindCode;
        // Code 24 after 3 units gives 24 + (3 << 5) = 120 in one byte.
        out.append(
            static_cast<char>((later ? LaterKindCode : kind) | (std::min<quint64>(delta, 7) << 5)));
        // A difference of 20 is written as 7 in the byte and 13 after it; exactly 7 is followed by
        // 0. The rest of the time, the later kind and the value come in this order, and
        // DecodeReplay reads them in the same one.
        if (delta >= 7)
            PutNumber(out, delta - 7);
        if (later)
            PutNumber(out, kind - LaterKindCode);
        if (HasValue(input.Input.Kind))
            PutNumber(out, static_cast<quint64>(std::max(0, input.Input.Value)));
    }
    // The four bytes of the CRC are still to come and are counted already, so the stored length is
    // that of the finished file.
    const auto length = static_cast<quint32>(out.size() + 4);
    for (int i = 0; i < 4; ++i)
        out[LengthAt + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    // Taken after the length is filled in, so that the CRC covers the length too.
    const quint32 crc = Crc32(out.constData(), static_cast<std::size_t>(out.size()));
    for (int i = 0; i < 4; ++i)
        out.append(static_cast<char>((crc >> (8 * i)) & 0xFF));
    return out;
}

// Each refusal names its reason, and the order of the checks decides which reason a file with
// several faults gets. Nothing of a replay is returned unless the whole of it was read.
TReplayRead DecodeReplay(const QByteArray& bytes) {
    if (bytes.size() > MaxReplayFileSize)
        return Refused(TReplayError::TooLarge);
    if (bytes.size() < static_cast<qsizetype>(sizeof Magic) + 1 ||
        std::memcmp(bytes.constData(), Magic, sizeof Magic) != 0)
        return Refused(TReplayError::NotAReplay);
    // Comes before any look at the rest, since a later format may lay out what follows the version
    // differently.
    if (static_cast<unsigned char>(bytes[sizeof Magic]) > ReplayFormatVersion)
        return Refused(TReplayError::Newer);
    // The shortest file that goes on has 13 + 4 = 17 bytes, which keeps the fixed reads of the
    // length and the CRC inside the data.
    if (bytes.size() < BodyAt + 4)
        return Refused(TReplayError::Truncated);
    quint32 length = 0;
    for (int i = 0; i < 4; ++i)
        length |= static_cast<quint32>(static_cast<unsigned char>(bytes[LengthAt + i])) << (8 * i);
    if (length > bytes.size())
        return Refused(TReplayError::Truncated);
    if (length < bytes.size())
        return Refused(TReplayError::TooLarge); // bytes after its end
    // The end of the part the CRC covers; the last four bytes hold the CRC itself.
    const qsizetype body = bytes.size() - 4;
    quint32 stored = 0;
    for (int i = 0; i < 4; ++i)
        stored |= static_cast<quint32>(static_cast<unsigned char>(bytes[body + i])) << (8 * i);

    // The reader's span stops before the CRC, so its bytes cannot be taken for inputs.
    TReader reader(bytes.constData() + BodyAt, body - BodyAt);
    const quint64 headerSize = reader.Number();
    if (reader.Failed() || headerSize > static_cast<quint64>(reader.Left()))
        return Refused(TReplayError::Truncated);
    const QByteArray header = reader.Bytes(headerSize);
    const quint64 count = reader.Number();
    if (reader.Failed())
        return Refused(TReplayError::Truncated);
    if (count > MaxReplayInputs)
        return Refused(TReplayError::TooLarge);
    // Checked before memory is reserved for the inputs: 400 bytes hold at most 800 of them, so a
    // count of 1000 is refused here.
    if (count > 2 * static_cast<quint64>(reader.Left()))
        return Refused(TReplayError::Truncated); // a byte holds two inputs at most
    // The check value last: a file cut short says so rather than that it is damaged.
    if (Crc32(bytes.constData(), static_cast<std::size_t>(body)) != stored)
        return Refused(TReplayError::Damaged);

    TReplay replay;
    if (!ReadHeader(header, replay))
        return Refused(TReplayError::BadStart);
    replay.Inputs.reserve(static_cast<std::size_t>(count));
    std::int64_t units = 0;
    constexpr std::int64_t MaxUnits = std::int64_t{1} << 40; // decades of play
    for (quint64 i = 0; i < count; ++i) {
        const unsigned char byte = reader.Byte();
        // Takes apart what EncodeReplay packed: 120 is code 24 with a difference of 3, a key gate
        // and a Drop 30 ms after the input before.
        const unsigned code = byte & 31;
        unsigned kind = code;
        quint64 delta = byte >> 5;
        if (delta == 7)
            delta += reader.Number();
        // A replay holds one game: a new game inside it is no input of it, and its code
        // stands for the later kinds.
        if (code == LaterKindCode) {
            const quint64 later = reader.Number();
            if (reader.Failed())
                return Refused(TReplayError::Truncated);
            // Zero would be the new game itself, which a replay must not contain, and the upper
            // bound keeps the sum below the number of known kinds.
            if (later == 0 || later >= GameInputKindCount - LaterKindCode)
                return Refused(TReplayError::BadInput);
            kind = LaterKindCode + static_cast<unsigned>(later);
        }
        if (reader.Failed())
            return Refused(TReplayError::Truncated);
        const bool gated = code != LaterKindCode && code >= FirstGatedKind;
        // A gated code stands for two inputs, so the count must have room for the second. The time
        // is compared with what is left up to MaxUnits, so the sum below stays within it.
        if (delta > static_cast<quint64>(MaxUnits - units) || (gated && i + 1 >= count))
            return Refused(TReplayError::BadInput);
        units += static_cast<std::int64_t>(delta);
        TReplayInput input;
        input.Time = units * TimeUnit;
        // Gives back the two inputs with the same time, the gate first as it was recorded. The
        // extra step of i counts the second one.
        if (gated) {
            input.Input.Kind = TGameInputKind::KeyOn;
            replay.Inputs.push_back(input);
            ++i;
            input.Input.Kind = GatedActions[code - FirstGatedKind];
            replay.Inputs.push_back(input);
            continue;
        }
        input.Input.Kind = static_cast<TGameInputKind>(kind);
        if (HasValue(input.Input.Kind)) {
            const quint64 value = reader.Number();
            if (reader.Failed())
                return Refused(TReplayError::Truncated);
            // The range is checked while the value is still 64 bits wide; after the cast to int a
            // large number could look valid.
            if (!ValueFits(input.Input.Kind, value))
                return Refused(TReplayError::BadInput);
            input.Input.Value = static_cast<int>(value);
        }
        replay.Inputs.push_back(input);
    }
    if (reader.Left() != 0)
        return Refused(TReplayError::TooLarge); // bytes after the last input
    TReplayRead read;
    read.Replay = std::move(replay);
    return read;
}

TReplayRead ReadReplayFile(const QString& path) {
    const QFileInfo info(path);
    // A folder or a missing path ends here, before an attempt to open it.
    if (!info.isFile())
        return Refused(TReplayError::Unreadable);
    if (info.size() > MaxReplayFileSize)
        return Refused(TReplayError::TooLarge);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(TReplayError::Unreadable);
    // Reads one byte past the limit at most: a file that has grown since its size was asked for is
    // still refused by DecodeReplay as too large, without being read whole.
    const QByteArray bytes = file.read(MaxReplayFileSize + 1);
    // A read that fails midway can return part of the bytes; without this check they would be
    // reported as a file cut short.
    if (file.error() != QFileDevice::NoError)
        return Refused(TReplayError::Unreadable);
    return DecodeReplay(bytes);
}

bool WriteReplayFile(const QString& path, const TReplay& replay) {
    // The replay is encoded in full before the file is touched, and the result of replacing the
    // contents is passed on to the caller.
    return ReplaceFileContents(path, EncodeReplay(replay));
}
