#pragma once
// Straight copies onto one bitmap for a whole composition of many small pictures: its rows are
// fetched once (one detach) instead of once per drawing. Each copy clips and keys exactly as
// the canvas' Draw and CopyRect do; a bitmap copied onto itself goes through the canvas.
#include "platform/Bitmap.h"

#include <cstdint>

class TFieldBlits {
public:
    explicit TFieldBlits(TBitmap& target);
    // As target.Canvas().Draw(x, y, picture).
    void Draw(int x, int y, const TBitmap& picture);
    // As target.Canvas().CopyRect(r, from, r) for r = (left, top) .. (right, bottom).
    void CopyPart(const TBitmap& from, int left, int top, int right, int bottom);

private:
    // Pixels (sx, sy) .. of `from`, w x h of them, to (dx, dy), clipped to both bitmaps.
    void Copy(int dx, int dy, const TBitmap& from, int sx, int sy, int w, int h, bool keyed);

    TBitmap& FTarget;
    std::uint8_t* FBits = nullptr;
    long long FStride = 0;
    int FWidth = 0, FHeight = 0;
};
