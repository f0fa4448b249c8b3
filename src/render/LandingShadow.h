#pragma once
// The landing shadow: the falling figure's cells drawn see-through where it would come to rest,
// part of the field composition.
#include "game/GameView.h"
#include "platform/Bitmap.h"

struct TAppearance;

// Blends `picture` over the cells of the landing place in the composed field image, faded or as
// an outline as the appearance says; cells the falling figure itself covers are left alone, and
// the picture's see-through colour stays see-through.
void DrawLandingShadow(TBitmap& fieldBM2, const TGameView& game, const TBitmap& picture,
                       const TAppearance& appearance);

// The width of the outline of a cell of side F.
inline int ShadowOutlineWidth(int F) {
    return F >= 20 ? F / 10 : 1;
}
