#pragma once
// The part of an effect's rectangle that lies on the bitmap.
#include "platform/Bitmap.h"

#include <algorithm>

struct EffectArea {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // right and bottom exclusive

    bool Empty() const { return Left >= Right || Top >= Bottom; }

    // Negative X or Y are clipped too, so a careless caller cannot write before the rows.
    static EffectArea Of(const TBitmap& bitmap, int X, int Y, int W, int H) {
        EffectArea a;
        a.Left = std::max(X, 0);
        a.Top = std::max(Y, 0);
        a.Right =
            static_cast<int>(std::min<long long>(static_cast<long long>(X) + W, bitmap.Width()));
        a.Bottom =
            static_cast<int>(std::min<long long>(static_cast<long long>(Y) + H, bitmap.Height()));
        return a;
    }
};
