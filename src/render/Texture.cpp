#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/PictureFile.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"

#include <cmath>

namespace {

const QSize MinTexture(16, 16);
const QSize MaxTexture(3840, 2160);

// The picture repeated over a white bitmap of the target's size.
void Tile(TBitmap& tile, const TBitmap& picture) {
    const int pw = picture.Width(), ph = picture.Height();
    for (int i = 0; i <= tile.Width() / pw; ++i)
        for (int j = 0; j <= tile.Height() / ph; ++j)
            tile.Canvas().Draw(i * pw, j * ph, picture);
}

// Greys the tile and compares every pixel with its lower-right neighbour (Relief 1) or its
// upper-left neighbour with the lower-right one (Relief 2): edges turn light or dark around
// a mid-grey of 128.
void Emboss(TBitmap& tile, int relief) {
    for (int y = 0; y < tile.Height(); ++y) {
        std::uint8_t* p = tile.ScanLine(y);
        for (int x = 0; x < tile.Width(); ++x, p += 3)
            p[0] = p[1] = p[2] = RGBToByteA(p[2], p[1], p[0]);
    }
    TBitmap copy(tile);
    if (relief > 1)
        tile.Canvas().Draw(1, 1, tile);
    copy.Canvas().Draw(-1, -1, copy);
    for (int y = 0; y < tile.Height(); ++y) {
        std::uint8_t* p = tile.ScanLine(y);
        const std::uint8_t* c = copy.ScanLine(y);
        for (int x = 0; x < 3 * tile.Width(); x += 3)
            for (int ch = 0; ch < 3; ++ch)
                p[x + ch] = IntToUInt8(p[x + ch] + 128 - c[x + 2]);
    }
}

} // namespace

void SetTexture(const QString& FileName, TBitmap& bitmap, int Transparency, int Relief) {
    if (Transparency < 0 || Transparency > 254 || bitmap.Empty())
        return;
    TBitmap picture;
    if (!LoadPictureFile(FileName, picture, MinTexture, MaxTexture))
        return;
    TBitmap tile(bitmap.Width(), bitmap.Height());
    Tile(tile, picture);
    if (Relief > 0)
        Emboss(tile, Relief);

    const float k = 16.0f / static_cast<float>(Transparency + 16);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* t = tile.ScanLine(y);
        std::uint8_t* p = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x, t += 3, p += 3) {
            const float grey = static_cast<float>(t[0] + t[1] + t[2]) / 3.0f;
            const int v = static_cast<int>(std::lround((128.0f - grey) * k));
            p[0] = IntToUInt8(p[0] - v);
            p[1] = IntToUInt8(p[1] - v);
            p[2] = IntToUInt8(p[2] - v);
        }
    }
}
