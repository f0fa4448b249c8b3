/*
 * Plays a falling-figure game by program: four turns by every column are tried for a figure on a
 * scratch engine, the fields they leave are scored, and the best becomes the plan. The player
 * carries the plan out on the real game, one action per call, and forgets it at the drop so that
 * the next figure gets its own. A recording sets up a seeded game and drives that player on a
 * manual clock.
 */
#include "support/TidyPlayer.h"

#include "game/QuietHost.h"

#include <algorithm>
#include <cstdlib>

namespace {

// How good a field is for a tidy player: rows cleared, a low and even stack, few holes (the
// weights of a well-known hand-tuned player).
int FieldValue(const TGame& g) {
    // A figure left in the entry rows ends the game.
    for (int c = 0; c < FieldColumns; ++c)
        for (int r = 0; r < EntryRows; ++r)
            if (g.FieldA[c][r] != EmptyCell)
                return -100'000;
    int value = g.Lines * 76;
    int heights[FieldColumns] = {};
    for (int c = 0; c < FieldColumns; ++c) {
        bool covered = false;
        for (int r = EntryRows; r < FieldRows; ++r) {
            // A column 3 high with two empty cells under its top block costs 51 * 3 + 36 * 2 =
            // 225, before unevenness with its neighbours.
            if (g.FieldA[c][r] != EmptyCell) {
                if (!covered)
                    heights[c] = FieldRows - r;
                covered = true;
            } else if (covered) {
                value -= 36;
            }
        }
        value -= 51 * heights[c];
        if (c > 0)
            value -= 18 * std::abs(heights[c] - heights[c - 1]);
    }
    return value;
}

} // namespace

TPlacement BestPlacement(const TGame& g) {
    TQuietHost host;
    TGame scratch(host); // one for all tries: each begins from the game's field and figure
    TPlacement best;
    // Lower than the -100'000 of a lost field, so a losing placement is still taken when nothing
    // better is reachable.
    int bestValue = -1'000'000;
    for (int turns = 0; turns < 4; ++turns)
        for (int left = 0; left < FieldColumns; ++left) {
            std::copy(&g.FieldA[0][0], &g.FieldA[0][0] + FieldColumns * FieldRows,
                      &scratch.FieldA[0][0]);
            std::copy(g.XFigure, g.XFigure + MaxElements, scratch.XFigure);
            std::copy(g.YFigure, g.YFigure + MaxElements, scratch.YFigure);
            scratch.LastElement = g.LastElement;
            scratch.Bomb = g.Bomb;
            scratch.Lines = 0;
            scratch.FigureFalled = false;
            scratch.Person = false;
            for (int t = 0; t < turns; ++t)
                scratch.RotationFigure();
            // Walls or blocks may stop the figure, so the shifts are bounded, and a column not
            // reached is skipped below.
            for (int step = 0; step < FieldColumns; ++step) {
                const int now =
                    *std::min_element(scratch.XFigure, scratch.XFigure + scratch.LastElement);
                if (now == left)
                    break;
                scratch.ShiftFigure(now < left ? +1 : -1);
            }
            if (*std::min_element(scratch.XFigure, scratch.XFigure + scratch.LastElement) != left)
                continue;
            scratch.FallingNow();
            const int value = FieldValue(scratch);
            // Among equal values the fewest turns win, then the leftmost column.
            if (value > bestValue) {
                bestValue = value;
                best = {turns, left};
            }
        }
    return best;
}

bool TTidyPlayer::Step(TGame& game) {
    if (!game.KeyOn() || game.LastElement < 1)
        return false;
    if (Turns < 0) {
        const TPlacement plan = BestPlacement(game);
        Turns = plan.Turns;
        Target = plan.Left;
    }
    const int left = *std::min_element(game.XFigure, game.XFigure + game.LastElement);
    // With two turns planned and the left edge then two columns off, two calls turn, two shift and
    // the fifth drops. A figure that cannot reach Target drops where it stands after FieldColumns
    // tries.
    if (Turns > 0) {
        --Turns;
        game.RotationFigure();
    } else if (left != Target && Moves++ < FieldColumns) {
        game.ShiftFigure(left < Target ? +1 : -1);
    } else {
        Turns = -1;
        Moves = 0;
        if (!game.FigureFalled)
            game.FallingNow();
    }
    return true;
}

TTidyRecording::TTidyRecording(std::uint32_t seed, int type, bool person, bool figures, bool bombs,
                               int level) {
    Game.SetSeed(seed);
    Game.SetGameType(type, person, figures, bombs);
    Game.InitialLevel = level;
    Game.NewGame();
}

void TTidyRecording::Play(int stepMs, int steps, std::int64_t untilMs) {
    // The limit is checked before the clock advances: from 0, steps of 40 with a limit of 100 play
    // at 40, 80 and 120.
    for (int step = 0; step < steps && Game.BeginGame && Clock.Now() < untilMs; ++step) {
        Clock.Advance(stepMs);
        Player.Step(Game);
    }
}
