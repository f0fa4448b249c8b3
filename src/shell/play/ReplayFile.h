#pragma once
// The replay file (.stakkato-replay): a small, versioned binary file that holds one game, how
// it began, every input and the result it claims (the guide describes the layout). Reading it
// is bounded in size, time and memory; a file that is not a replay, comes from a newer
// version, is damaged or asks for more than any game needs is refused with the reason.
#include "game/Replay.h"

#include <QByteArray>
#include <QString>
#include <optional>

// No game comes near this: an hour of the densest play is about 150 KB.
constexpr qint64 MaxReplayFileSize = 4 * 1024 * 1024;
constexpr int ReplayFormatVersion = 1;
inline const QString ReplayFileExtension = QStringLiteral("stakkato-replay");

// Why a replay was refused.
enum class TReplayError {
    None,
    Unreadable, // the file could not be opened or read
    NotAReplay, // no replay's first bytes
    Newer,      // made by a newer version of the format
    TooLarge,   // larger than any replay, or counts beyond any game
    Truncated,  // it ends before its last part
    Damaged,    // the check value does not match its bytes
    BadStart,   // the game's start is missing or out of range
    BadInput,   // an input the engine does not know, or a time going backwards
};

struct TReplayRead {
    std::optional<TReplay> Replay;
    TReplayError Error = TReplayError::None;
};

QByteArray EncodeReplay(const TReplay& replay);
TReplayRead DecodeReplay(const QByteArray& bytes);

// Reads at most MaxReplayFileSize bytes of a regular file (a pipe or a device is refused).
TReplayRead ReadReplayFile(const QString& path);
// Writes the file in one step (the old contents stay on failure).
bool WriteReplayFile(const QString& path, const TReplay& replay);
