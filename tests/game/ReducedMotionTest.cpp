// Reduced motion: rows cleared and bombs blasted are not shown step by step, yet the game is the
// same: same field, score, events and the same pauses, so the timing of play does not change.
#include "support/FakeHost.h"

#include <array>
#include <vector>

namespace {

using TFieldCells = std::array<std::array<int, FieldRows>, FieldColumns>;

// Records the field as it was at every redraw request.
class TFrameHost : public TFakeHost {
public:
    std::vector<TFieldCells> Frames;
    void PaintField() override {
        TFakeHost::PaintField();
        TFieldCells f{};
        for (int c = 0; c < FieldColumns; ++c)
            for (int r = 0; r < FieldRows; ++r)
                f[c][r] = Observed->FieldA[c][r];
        Frames.push_back(f);
    }
};

struct TOutcome {
    TFieldCells Field{};
    int Score = 0, Lines = 0, Level = 0, Bomb = 0;
    std::vector<int> Delays;
    std::vector<TGameEventKind> Events;
    std::vector<TFieldCells> Frames;
    // The field shown when each pause began.
    std::vector<TFieldCells> ShownAtPause;
};

// A frame "flashes" when it shows a row emptied inside the stack: an empty row with landed
// cells above it, which only the step-by-step clearing draws.
bool ShowsEmptiedRow(const TFieldCells& f) {
    for (int r = EntryRows + 1; r < FieldRows; ++r) {
        bool empty = true;
        for (int c = 0; c < FieldColumns; ++c)
            empty = empty && f[c][r] == EmptyCell;
        if (!empty)
            continue;
        for (int above = EntryRows; above < r; ++above)
            for (int c = 0; c < FieldColumns; ++c)
                if (f[c][above] != EmptyCell)
                    return true;
    }
    return false;
}

// Three full rows (with a gap in column 0) under partial rows, a vertical bar dropped into the
// gap: three rows clear, and a level is gained on the way (TempLevel starts at 9).
TOutcome PlayRows(bool reduce) {
    TFrameHost host;
    TGame game(host);
    host.Observed = &game;
    game.Listen(host);
    game.SetReduceMotion(reduce);
    game.SetSeed(7);
    game.SetGameType(2, false, true, true);
    game.InitialLevel = 1;
    game.NewGame();
    game.TempLevel = 9;
    for (int r = 22; r < FieldRows; ++r)
        for (int c = 1; c < FieldColumns; ++c)
            game.FieldA[c][r] = r % 3;
    game.FieldA[4][21] = 1;
    game.FieldA[7][20] = 2;
    ChoiceFigure(9, game.XFigure, game.YFigure, game.LastElement); // a bar of three
    for (int i = 0; i < 4; ++i)
        game.ShiftFigure(-1);
    host.Clear();
    host.Frames.clear();
    game.FallingNow();

    TOutcome o;
    for (int c = 0; c < FieldColumns; ++c)
        for (int r = 0; r < FieldRows; ++r)
            o.Field[c][r] = game.FieldA[c][r];
    o.Score = game.Score;
    o.Lines = game.Lines;
    o.Level = game.Level;
    o.Bomb = game.Bomb;
    o.Delays = host.Delays();
    o.Events = host.EventKinds();
    o.Frames = host.Frames;
    std::size_t frame = 0;
    for (const TCallSnapshot& call : host.Calls) {
        if (call.Name == "PaintField")
            ++frame;
        else if (call.Name == "AnimationDelay" && frame > 0)
            o.ShownAtPause.push_back(host.Frames[frame - 1]);
    }
    game.StopListening(host);
    return o;
}

TEST(ReducedMotion, RowsClearToTheSameGameWithTheSamePausesAndNoFlashFrames) {
    const TOutcome moving = PlayRows(false);
    const TOutcome still = PlayRows(true);

    // The fixture does clear rows, with a pause after each and a level gained.
    ASSERT_EQ(moving.Lines, 3);
    ASSERT_EQ(moving.Delays, (std::vector<int>{180, 60, 180, 60, 180, 60}));
    ASSERT_EQ(moving.Level, 2);
    bool flashed = false;
    for (const TFieldCells& f : moving.Frames)
        flashed = flashed || ShowsEmptiedRow(f);
    ASSERT_TRUE(flashed) << "the step-by-step clearing must show the emptied row";

    // The same game and the same pauses, in the same order.
    EXPECT_EQ(still.Field, moving.Field);
    EXPECT_EQ(still.Score, moving.Score);
    EXPECT_EQ(still.Lines, moving.Lines);
    EXPECT_EQ(still.Level, moving.Level);
    EXPECT_EQ(still.Bomb, moving.Bomb);
    EXPECT_EQ(still.Delays, moving.Delays);
    EXPECT_EQ(still.Events, moving.Events);

    // No frame shows a step: every pause shows the result.
    for (const TFieldCells& f : still.Frames)
        EXPECT_FALSE(ShowsEmptiedRow(f));
    ASSERT_EQ(still.ShownAtPause.size(), still.Delays.size());
    for (const TFieldCells& f : still.ShownAtPause)
        EXPECT_EQ(f, still.Field);
}

TEST(ReducedMotion, IsOffUnlessAsked) {
    TFakeHost host;
    TGame game(host);
    EXPECT_FALSE(game.ReduceMotion());
    game.SetReduceMotion(true);
    EXPECT_TRUE(game.ReduceMotion());
}

} // namespace
