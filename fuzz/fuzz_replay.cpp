// Replay files: any bytes are refused with a reason or read into a replay whose every count
// and input is in range; what is read is written back to the same replay, and plays through
// a fresh engine to its end.
#include "FuzzCheck.h"
#include "game/ReplayPlayer.h"
#include "shell/play/ReplayFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const TReplayRead read = DecodeReplay(bytes);
    FUZZ_CHECK(read.Replay.has_value() == (read.Error == TReplayError::None));
    if (!read.Replay)
        return 0;
    const TReplay& replay = *read.Replay;
    FUZZ_CHECK(replay.Inputs.size() <= MaxReplayInputs);
    FUZZ_CHECK(replay.Start.Draws <= MaxReplayDraws);
    FUZZ_CHECK(replay.Start.InitialLevel >= 1 && replay.Start.InitialLevel <= 13);
    for (const TReplayInput& input : replay.Inputs)
        FUZZ_CHECK(static_cast<int>(input.Input.Kind) < GameInputKindCount - 1);
    const TReplayRead again = DecodeReplay(EncodeReplay(replay));
    FUZZ_CHECK(again.Replay.has_value());
    FUZZ_CHECK(again.Replay->Inputs.size() == replay.Inputs.size());
    FUZZ_CHECK(again.Replay->Score == replay.Score &&
               again.Replay->Start.Seed == replay.Start.Seed);
    const TReplayOutcome outcome = PlayThrough(replay);
    FUZZ_CHECK(outcome.EndedAt <= replay.Inputs.size());
    return 0;
}
