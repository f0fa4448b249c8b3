// The field composition copies the background only where no opaque landed cell hides it; the
// image must be the one of a whole copy followed by the same drawings, on random fields.
#include "ReferenceCompose.h"
#include "game/Game.h"
#include "game/QuietHost.h"
#include "render/Appearance.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

namespace {

TBitmap Noise(int w, int h, std::mt19937& rng) {
    TBitmap b(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 3 * w; ++x)
            b.ScanLine(y)[x] = static_cast<std::uint8_t>(rng());
    return b;
}

bool SameBytes(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<std::size_t>(a.Width()) * 3))
            return false;
    return true;
}

// Opaque cell pictures, keyed ones with some key pixels, and pictures that do not fit the
// cell (smaller or larger), all of random content.
TPictureList RandomPictures(int F, std::mt19937& rng) {
    TPictureList pictures;
    const int count = 3 + static_cast<int>(rng() % 8);
    for (int i = 0; i < count; ++i) {
        const int kind = static_cast<int>(rng() % 5);
        const int size = kind == 3 ? F - 1 : kind == 4 ? F + 2 : F;
        TBitmap p = Noise(std::max(size, 1), std::max(size, 1), rng);
        if (kind == 1 || kind == 2) {
            p.Transparent = true;
            for (int k = 0; k < size * size / 3; ++k)
                p.SetPixel(static_cast<int>(rng() % size), static_cast<int>(rng() % size),
                           p.TransparentColor);
            if (kind == 2) // marked transparent, no key pixel: still not taken as opaque
                p.TransparentColor = RGB(1, 2, 3);
        }
        pictures.push_back(std::move(p));
    }
    return pictures;
}

class ComposeMatchesReference : public ::testing::TestWithParam<int> {};

TEST_P(ComposeMatchesReference, RandomFields) {
    std::mt19937 rng(static_cast<unsigned>(GetParam()));
    for (int round = 0; round < 12; ++round) {
        const int sizes[] = {1, 2, 5, 8, 13, 32};
        const int F = sizes[rng() % 6];
        TQuietHost host;
        TGame game{host};
        const TPictureList pictures = RandomPictures(F, rng);
        const int n = static_cast<int>(pictures.size());
        const int fill = static_cast<int>(rng() % 101); // percent of landed cells
        for (int c = 0; c < FieldColumns; ++c)
            for (int r = 0; r < FieldRows; ++r)
                game.FieldA[c][r] = static_cast<int>(rng() % 100) < fill
                                        ? static_cast<int>(rng() % (n + 2)) - 1 + (rng() % 2)
                                        : EmptyCell;
        game.BeginGame = rng() % 4 != 0;
        game.Person = rng() % 2 != 0;
        game.Life = rng() % 2 ? 9 : 3;
        game.PersonX = static_cast<int>(rng() % 12) - 1;
        game.PersonY = static_cast<int>(rng() % 27) - 1;
        game.Bomb = static_cast<int>(rng() % 3) - 1;
        game.ColorFigure = static_cast<int>(rng() % (n + 1));
        game.LastElement = static_cast<int>(rng() % 6);
        for (int i = 0; i < game.LastElement; ++i) {
            game.XFigure[i] = static_cast<int>(rng() % 11);
            game.YFigure[i] = static_cast<int>(rng() % 26);
        }
        const int lastPerson = static_cast<int>(rng() % (n + 2));
        TAppearance look;
        look.FigureSize = F;
        // The background is usually the field's size, sometimes a little off.
        const int w = 10 * F + 2 + static_cast<int>(rng() % 5) - 2;
        const int h = 20 * F + 2 + static_cast<int>(rng() % 5) - 2;
        const TBitmap background = Noise(std::max(w, 1), std::max(h, 1), rng);
        TBitmap fast = Noise(10 * F + 2, 20 * F + 2, rng);
        TBitmap plain = fast;
        plain.ScanLine(0); // its own pixels

        ComposeField(fast, background, TGameView(game), pictures, lastPerson, look);
        ReferenceComposeField(plain, background, TGameView(game), pictures, lastPerson, F);
        ASSERT_TRUE(SameBytes(fast, plain))
            << "seed " << GetParam() << " round " << round << " F " << F << " fill " << fill;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ComposeMatchesReference, ::testing::Range(1, 9));

} // namespace
