// The replay file: a recorded game comes back whole and small, and every damaged or hostile
// file is refused with its reason, bounded in work and memory.
#include "shell/play/ReplayFile.h"
#include "game/QuietHost.h"
#include "game/ReplayPlayer.h"
#include "game/ReplayRecorder.h"
#include "platform/TimerClock.h"
#include "shell/settings/Crc32.h"
#include "support/PeakMemory.h"
#include "support/TempFiles.h"
#include "support/TidyPlayer.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// A finished game of the tidy player, with bombs.
TReplay FinishedGame() {
    TQuietHost host;
    TManualClock clock;
    TGame game(host, &clock);
    TReplayRecorder recorder(game, [&clock] { return clock.Now(); });
    recorder.Version = "1.2.3";
    recorder.PlayerName = [] { return std::string("Ada \xc3\xa9"); };
    TReplay finished;
    recorder.OnFinished = [&](const TReplay& r) { finished = r; };
    TTidyPlayer player;
    game.SetSeed(99);
    game.SetGameType(2, false, false, true);
    game.InitialLevel = 1;
    game.NewGame();
    // The tidy player clears rows for a while, then the stack fills up on its own.
    for (int step = 0; step < 1500 && game.BeginGame; ++step) {
        clock.Advance(20);
        player.Step(game);
    }
    while (game.BeginGame)
        clock.Advance(20);
    return finished;
}

bool SameReplay(const TReplay& a, const TReplay& b) {
    if (a.Inputs.size() != b.Inputs.size())
        return false;
    for (std::size_t i = 0; i < a.Inputs.size(); ++i)
        if (a.Inputs[i].Input.Kind != b.Inputs[i].Input.Kind ||
            a.Inputs[i].Input.Value != b.Inputs[i].Input.Value ||
            a.Inputs[i].Time / 10 != b.Inputs[i].Time / 10)
            return false;
    const TReplayStart &s = a.Start, &t = b.Start;
    return s.Seed == t.Seed && s.Draws == t.Draws && s.GameType == t.GameType &&
           s.Person == t.Person && s.Figures == t.Figures && s.Bombs == t.Bombs &&
           s.InitialLevel == t.InitialLevel && s.Colours == t.Colours &&
           s.Deactivated == t.Deactivated && s.OldET == t.OldET && a.Score == b.Score &&
           a.Lines == b.Lines && a.Level == b.Level && a.End == b.End && a.Version == b.Version &&
           a.Player == b.Player && a.StartedAt == b.StartedAt;
}

// The file's bytes with its length and a fresh check value after a change.
QByteArray Sealed(QByteArray body) {
    const auto length = static_cast<quint32>(body.size() + 4);
    for (int i = 0; i < 4; ++i)
        body[9 + i] = static_cast<char>((length >> (8 * i)) & 0xFF);
    const quint32 crc = Crc32(body.constData(), static_cast<std::size_t>(body.size()));
    for (int i = 0; i < 4; ++i)
        body.append(static_cast<char>((crc >> (8 * i)) & 0xFF));
    return body;
}

QByteArray Number(quint64 value) {
    QByteArray out;
    while (value >= 0x80) {
        out.append(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.append(static_cast<char>(value));
    return out;
}

// A file of our own making: the magic, the version, a header and the inputs' part as given.
QByteArray Made(const QByteArray& header, const QByteArray& inputs, char version = 1) {
    QByteArray out("STKRPLAY");
    out.append(version);
    out.append(4, '\0');
    out.append(Number(static_cast<quint64>(header.size())));
    out.append(header);
    out.append(inputs);
    return Sealed(out);
}

QByteArray Field(quint32 tag, quint64 value) {
    const QByteArray v = Number(value);
    return Number(tag) + Number(static_cast<quint64>(v.size())) + v;
}

// Every field a replay needs, with one of them replaced when `tag` is given.
QByteArray Header(quint32 tag = 0, quint64 value = 0) {
    const quint64 fields[][2] = {{1, 5},  {2, 0}, {3, 0}, {4, 7}, {5, 1},
                                 {6, 24}, {7, 0}, {8, 0}, {9, 1}, {10, 1}};
    QByteArray out;
    for (const auto& f : fields)
        out.append(Field(static_cast<quint32>(f[0]), f[0] == tag ? value : f[1]));
    return out;
}

TEST(ReplayFile, AGameComesBackWholeAndStillVerifies) {
    const TReplay game = FinishedGame();
    ASSERT_GT(game.Inputs.size(), 200u);
    const QByteArray bytes = EncodeReplay(game);
    const TReplayRead read = DecodeReplay(bytes);
    ASSERT_EQ(read.Error, TReplayError::None);
    ASSERT_TRUE(read.Replay.has_value());
    EXPECT_TRUE(SameReplay(*read.Replay, game));
    EXPECT_TRUE(PlayThrough(*read.Replay).Verified);

    // Through a file, too; and a later field this version does not know is skipped.
    TTempFolder folder;
    const QString path = folder.FilePath("game.stakkato-replay");
    ASSERT_TRUE(WriteReplayFile(path, game));
    const TReplayRead fromFile = ReadReplayFile(path);
    ASSERT_TRUE(fromFile.Replay.has_value());
    EXPECT_TRUE(SameReplay(*fromFile.Replay, game));
    const QByteArray later = Made(Header() + Field(40, 3), Number(0));
    EXPECT_EQ(DecodeReplay(later).Error, TReplayError::None);

    // The numbers that follow some inputs come back: the colours, and a cause given from outside.
    TReplay valued = game;
    valued.Inputs.push_back({{TGameInputKind::Colours, 300}, valued.Duration() + 5});
    valued.Inputs.push_back({{TGameInputKind::Stop, 2}, valued.Duration() + 5});
    const TReplayRead back = DecodeReplay(EncodeReplay(valued));
    ASSERT_TRUE(back.Replay.has_value());
    EXPECT_TRUE(SameReplay(*back.Replay, valued));
}

// Ten minutes of the densest play the rules allow (level 13: a falling tick every 60 ms, the
// person every 180 ms) with a move through the gate every 210 ms fit in 20 KB.
TEST(ReplayFile, TenMinutesOfDensePlayFitIn20KB) {
    TReplay dense;
    dense.Start.InitialLevel = 13;
    for (std::int64_t t = 0; t < 10 * 60 * 1000; t += 30) {
        if (t % 60 == 0)
            dense.Inputs.push_back({{TGameInputKind::FallingTick, 0}, t});
        if (t % 180 == 0)
            dense.Inputs.push_back({{TGameInputKind::PersonTick, 0}, t});
        if (t % 210 == 0) {
            dense.Inputs.push_back({{TGameInputKind::KeyOn, 0}, t});
            dense.Inputs.push_back({{TGameInputKind::ShiftLeft, 0}, t});
        }
    }
    const QByteArray bytes = EncodeReplay(dense);
    EXPECT_LT(bytes.size(), 20 * 1024) << dense.Inputs.size() << " inputs";
    ASSERT_TRUE(DecodeReplay(bytes).Replay.has_value());
    EXPECT_EQ(DecodeReplay(bytes).Replay->Inputs.size(), dense.Inputs.size());
}

struct THostileCase {
    const char* Name;
    QByteArray Bytes;
    TReplayError Error;
};

TEST(ReplayFile, HostileFilesAreRefusedWithTheirReason) {
    const QByteArray good = EncodeReplay(FinishedGame());
    QByteArray flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    const QByteArray endless = Number(MaxReplayInputs); // claims a million inputs, holds three
    const THostileCase cases[] = {
        {"empty", {}, TReplayError::NotAReplay},
        {"text", "[Replay]\nScore=100\n", TReplayError::NotAReplay},
        {"newer version", Made(Header(), Number(0), 2), TReplayError::Newer},
        {"damaged byte", flipped, TReplayError::Damaged},
        {"cut in the inputs", good.left(good.size() - 20), TReplayError::Truncated},
        {"cut in the magic", good.left(5), TReplayError::NotAReplay},
        {"huge input count", Made(Header(), Number(quint64{1} << 60)), TReplayError::TooLarge},
        {"count beyond the bytes", Made(Header(), endless + QByteArray(3, '\0')),
         TReplayError::Truncated},
        {"huge header size",
         Sealed(QByteArray("STKRPLAY\x01", 9) + QByteArray(4, '\0') + Number(quint64{1} << 40)),
         TReplayError::Truncated},
        {"endless number", Made(Header(), QByteArray(12, '\xff')), TReplayError::Truncated},
        {"out-of-range input", Made(Header(), Number(1) + "\x1f"), TReplayError::BadInput},
        {"a gate with no action", Made(Header(), Number(1) + "\x15"), TReplayError::BadInput},
        // The code of a new game stands for the later kinds; a new game itself is none.
        {"a new game inside", Made(Header(), Number(1) + "\x14" + Number(0)),
         TReplayError::BadInput},
        {"a later kind of no known name", Made(Header(), Number(1) + "\x14" + Number(3)),
         TReplayError::BadInput},
        {"a later kind cut short", Made(Header(), Number(1) + "\x14"), TReplayError::Truncated},
        {"a clock run of no ticks", Made(Header(), Number(1) + "\x14" + Number(1) + Number(0)),
         TReplayError::BadInput},
        {"a handling out of its ranges",
         Made(Header(), Number(1) + "\x14" + Number(2) + Number(301)), TReplayError::BadInput},
        {"colours of zero", Made(Header(), Number(1) + "\x13" + Number(0)), TReplayError::BadInput},
        {"a stop of no known cause", Made(Header(), Number(1) + "\x12" + Number(9)),
         TReplayError::BadInput},
        {"a stop without its cause", Made(Header(), Number(1) + "\x12"), TReplayError::Truncated},
        {"bytes after the end", Made(Header(), Number(1) + QByteArray(2, '\0')),
         TReplayError::TooLarge},
        {"level 99", Made(Header(5, 99), Number(0)), TReplayError::BadStart},
        {"game type 3", Made(Header(3, 3), Number(0)), TReplayError::BadStart},
        {"draws past the limit", Made(Header(2, MaxReplayDraws + 1), Number(0)),
         TReplayError::BadStart},
        {"no score", Made(Header().left(Header().size() - 6), Number(0)), TReplayError::BadStart},
        {"field twice", Made(Header() + Field(1, 5), Number(0)), TReplayError::BadStart},
        {"too large", QByteArray(MaxReplayFileSize + 1, 'S'), TReplayError::TooLarge},
    };
    for (const THostileCase& c : cases) {
        const TReplayRead read = DecodeReplay(c.Bytes);
        EXPECT_FALSE(read.Replay.has_value()) << c.Name;
        EXPECT_EQ(read.Error, c.Error) << c.Name;
    }
    // Cut anywhere, a good file is refused and never read past its end.
    for (qsizetype n = 0; n < good.size(); ++n)
        ASSERT_FALSE(DecodeReplay(good.left(n)).Replay.has_value()) << n;
}

// The largest replay a file may hold decodes within the memory it needs (16 bytes an input).
TEST(ReplayFile, TheLargestReplayStaysWithinItsMemory) {
    TReplay big;
    for (std::size_t i = 0; i < MaxReplayInputs; ++i)
        big.Inputs.push_back({{TGameInputKind::FallingTick, 0}, static_cast<std::int64_t>(i)});
    const QByteArray bytes = EncodeReplay(big);
    ASSERT_LE(bytes.size(), MaxReplayFileSize);
    big = TReplay{};
    qint64 inputs = 0;
    const qint64 growth = PeakGrowth([&] {
        const TReplayRead read = DecodeReplay(bytes);
        inputs = read.Replay ? static_cast<qint64>(read.Replay->Inputs.size()) : -1;
    });
    EXPECT_EQ(inputs, static_cast<qint64>(MaxReplayInputs));
    if (growth >= 0) {
        EXPECT_LT(growth, 64 * 1024 * 1024);
    }
}

// A pipe, a folder and a file too large are refused without reading them.
TEST(ReplayFile, OnlyRegularFilesOfAReplaysSizeAreRead) {
    TTempFolder folder;
    const QString pipe = folder.FilePath("pipe.stakkato-replay");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_EQ(ReadReplayFile(pipe).Error, TReplayError::Unreadable);
    EXPECT_EQ(ReadReplayFile(folder.Path()).Error, TReplayError::Unreadable);
    EXPECT_EQ(ReadReplayFile(folder.FilePath("missing")).Error, TReplayError::Unreadable);
    QFile huge(folder.FilePath("huge.stakkato-replay"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    ASSERT_TRUE(huge.resize(MaxReplayFileSize + 1)); // sparse: nothing to read
    huge.close();
    EXPECT_EQ(ReadReplayFile(huge.fileName()).Error, TReplayError::TooLarge);
}

} // namespace
