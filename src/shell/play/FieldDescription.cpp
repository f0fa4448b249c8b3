/*
 * Puts the state of a game into one sentence. DescribeField picks the sentence by whether a game
 * runs and a figure has cells in the field, and fills it with the results of the two functions
 * above it. The shape is found by comparing the falling cells with each catalogue figure in its
 * four turns, both sides brought to the same normal form first.
 */
#include "shell/play/FieldDescription.h"

#include "shell/texts/ShellTexts.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace {

// The catalogue's figures by number, named as players know them (the five-square ones by the
// letters of their outlines, a prime for the mirrored one).
constexpr std::array<const char*, FigureCount> ShapeNames = {
    "O",  "T",  "I", "L",  "J", "Z", "S",  "single", "pair", "I3", "V3", "X", "I5", "L5", "J5",
    "Z5", "S5", "P", "P'", "U", "Y", "Y'", "V",      "F",    "F'", "T5", "N", "N'", "W"};

using TCells = std::vector<std::pair<int, int>>;

// Moves the cells so that the smallest x and y are 0 and sorts them, so that two sets of the same
// outline compare equal wherever they lie and in whatever order they were listed.
TCells Normalized(TCells cells) {
    int x0 = 1 << 20, y0 = 1 << 20;
    for (auto [x, y] : cells) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
    }
    for (auto& [x, y] : cells) {
        x -= x0;
        y -= y0;
    }
    std::sort(cells.begin(), cells.end());
    return cells;
}

// The same cells in each of the four turns, normalized.
std::array<TCells, 4> Turns(const TCells& cells) {
    std::array<TCells, 4> turns;
    TCells t = cells;
    for (TCells& turn : turns) {
        turn = Normalized(t);
        // A quarter turn takes (2, 0) to (0, 2), then (-2, 0), then (0, -2). The negative values
        // do no harm, as each turn is normalized into its own copy.
        for (auto& [x, y] : t)
            std::tie(x, y) = std::pair(-y, x);
    }
    return turns;
}

} // namespace

QString FigureShapeName(const int (&x)[MaxElements], const int (&y)[MaxElements], int count) {
    count = std::clamp(count, 0, MaxElements);
    TCells cells;
    for (int i = 0; i < count; ++i)
        cells.emplace_back(x[i], y[i]);
    if (cells.empty())
        return {};
    const TCells shape = Normalized(cells);
    for (int n = 0; n < FigureCount; ++n) {
        int fx[MaxElements], fy[MaxElements], fc = 0;
        ChoiceFigure(n, fx, fy, fc);
        if (fc != count)
            continue;
        TCells figure;
        for (int i = 0; i < fc; ++i)
            figure.emplace_back(fx[i], fy[i]);
        // Turns only, no mirroring: a figure and its mirror image keep separate names.
        for (const TCells& turn : Turns(figure))
            if (turn == shape)
                return QString::fromLatin1(ShapeNames[static_cast<std::size_t>(n)]);
    }
    return {};
}

int StackHeight(const TGameView& g) {
    // Searched from the top down, so the first occupied cell gives the height: one in row
    // FieldRows - 3 means 3 rows. The rows above EntryRows don't count.
    for (int row = EntryRows; row < FieldRows; ++row)
        for (int column = 0; column < FieldColumns; ++column)
            if (g.FieldA[column][row] != EmptyCell)
                return FieldRows - row;
    return 0;
}

QString DescribeField(const TGameView& g) {
    const int count = std::clamp(g.LastElement, 0, MaxElements);
    if (!g.BeginGame)
        return ShellText("Access", "NoGame").arg(StackHeight(g));
    int left = FieldColumns, right = -1;
    for (int i = 0; i < count; ++i) {
        left = std::min(left, g.XFigure[i]);
        right = std::max(right, g.XFigure[i]);
    }
    // right keeps its -1 without cells, and stays negative while they all lie left of column 0.
    if (count == 0 || right < 0)
        return ShellText("Access", "NoFigure").arg(StackHeight(g));
    const QString shape =
        g.Bomb > 0 ? ShellText("Access", "Bomb") : FigureShapeName(g.XFigure, g.YFigure, count);
    // Columns are counted from 0 in the engine and from 1 in the sentence: 3 to 5 is read as 4 to
    // 6.
    return ShellText("Access", "Falling")
        .arg(shape)
        .arg(count)
        .arg(left + 1)
        .arg(right + 1)
        .arg(StackHeight(g));
}
