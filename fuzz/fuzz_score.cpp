// High-score records from the settings file: any 64-bit value decodes without harm, to the
// fallback or to a score whose record it is.
#include "FuzzCheck.h"
#include "shell/settings/ScoreRecord.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qint64 record = 0;
    int fallback = 0;
    if (size < sizeof record + sizeof fallback)
        return 0;
    std::memcpy(&record, data, sizeof record);
    std::memcpy(&fallback, data + sizeof record, sizeof fallback);

    // Every score survives its own record (the low half of the input serves as a score).
    const int score = static_cast<int>(record);
    FUZZ_CHECK(Int64ToScore(ScoreToInt64(score), ~score) == score);

    const int a = Int64ToScore(record, fallback);
    const int b = Int64ToScore(record, ~fallback);
    if (a == fallback && b == ~fallback)
        return 0; // refused
    // Accepted: the same score whatever the fallback, and its record is this very value.
    FUZZ_CHECK(a == b);
    FUZZ_CHECK(ScoreToInt64(a) == record);
    return 0;
}
