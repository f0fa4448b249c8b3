// Replay files: any bytes are refused with a reason or read into a replay whose every count
// and input is in range; what is read is written back to the same replay, and plays through
// a fresh engine to its end. Each input is read twice: as it is, and with its length and check
// value made right.
#include "FuzzCheck.h"
#include "game/ReplayPlayer.h"
#include "shell/play/ReplayFile.h"
#include "shell/settings/Crc32.h"

namespace {

// The bytes with their length and check value made right, so that what lies behind the check
// is reached too.
QByteArray Sealed(QByteArray bytes) {
    constexpr qsizetype LengthAt = 9, Tail = 4;
    if (bytes.size() < LengthAt + 4 + Tail)
        return bytes;
    const auto length = static_cast<quint32>(bytes.size());
    for (int i = 0; i < 4; ++i)
        bytes[LengthAt + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    const qsizetype body = bytes.size() - Tail;
    const quint32 crc = Crc32(bytes.constData(), static_cast<std::size_t>(body));
    for (int i = 0; i < 4; ++i)
        bytes[body + i] = static_cast<char>((crc >> (8 * i)) & 0xFF);
    return bytes;
}

void Check(const QByteArray& bytes) {
    const TReplayRead read = DecodeReplay(bytes);
    FUZZ_CHECK(read.Replay.has_value() == (read.Error == TReplayError::None));
    if (!read.Replay)
        return;
    const TReplay& replay = *read.Replay;
    FUZZ_CHECK(replay.Inputs.size() <= MaxReplayInputs);
    FUZZ_CHECK(replay.Start.Draws <= MaxReplayDraws);
    FUZZ_CHECK(replay.Start.InitialLevel >= 1 && replay.Start.InitialLevel <= 13);
    for (const TReplayInput& input : replay.Inputs)
        FUZZ_CHECK(static_cast<int>(input.Input.Kind) < GameInputKindCount &&
                   input.Input.Kind != TGameInputKind::NewGame);
    const TReplayRead again = DecodeReplay(EncodeReplay(replay));
    FUZZ_CHECK(again.Replay.has_value());
    FUZZ_CHECK(again.Replay->Inputs.size() == replay.Inputs.size());
    FUZZ_CHECK(again.Replay->Score == replay.Score &&
               again.Replay->Start.Seed == replay.Start.Seed);
    const TReplayOutcome outcome = PlayThrough(replay);
    FUZZ_CHECK(outcome.EndedAt <= replay.Inputs.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Check(bytes);
    Check(Sealed(bytes));
    return 0;
}
