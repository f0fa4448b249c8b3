// A background picture from a file: refused outside the size limits, then tiled or scaled to
// cover the window.
#include "platform/Canvas.h"
#include "platform/PictureFile.h"
#include "render/Appearance.h"
#include "render/Background.h"
#include "render/FieldDrawing.h"

#include <cmath>

QRect CoverRect(int w, int h, int clientWidth, int clientHeight) {
    if (w <= 0 || h <= 0)
        return {};
    if (w == clientWidth && h == clientHeight)
        return QRect(0, 0, w, h);
    // Single precision, as the ratio 711 / 500 = 1.422 must give exactly 1422 x 711.
    const float s = std::max(static_cast<float>(clientWidth) / static_cast<float>(w),
                             static_cast<float>(clientHeight) / static_cast<float>(h));
    const int dw = static_cast<int>(std::ceil(static_cast<float>(w) * s));
    const int dh = static_cast<int>(std::ceil(static_cast<float>(h) * s));
    return QRect((clientWidth - dw) / 2, (clientHeight - dh) / 2, dw, dh);
}

std::vector<QPoint> TilePositions(int w, int h, int clientWidth, int clientHeight) {
    std::vector<QPoint> places;
    if (w <= 0 || h <= 0 || clientWidth < 0 || clientHeight < 0)
        return places;
    for (int i = 0; i <= clientWidth / w; ++i)
        for (int j = 0; j <= clientHeight / h; ++j)
            places.emplace_back(i * w, j * h);
    return places;
}

bool LoadBGFile(const QString& fileName, bool tile, const TAppearance& look,
                std::unique_ptr<TBitmap>& backgroundBM) {
    TBitmap picture;
    if (!LoadPictureFile(fileName, picture, MinBackgroundPicture, MaxBackgroundPicture))
        return false;
    const int cw = look.ClientWidthS, ch = look.ClientHeightS;
    auto bitmap = std::make_unique<TBitmap>();
    InitBM(*bitmap, cw, ch, look);
    TCanvas& c = bitmap->Canvas();
    if (tile) {
        for (const QPoint& p : TilePositions(picture.Width(), picture.Height(), cw, ch))
            c.Draw(p.x(), p.y(), picture);
    } else if (picture.Width() == cw && picture.Height() == ch) {
        c.Draw(0, 0, picture);
    } else {
        // The canvas scales only the part that lands on the bitmap, so a picture scaled far
        // beyond the window costs no more than the window.
        c.StretchDraw(CoverRect(picture.Width(), picture.Height(), cw, ch), picture);
    }
    backgroundBM = std::move(bitmap);
    return true;
}
