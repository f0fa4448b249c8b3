#include "platform/Bitmap.h"
#include "platform/PictureFile.h"
#include "render/BitmapEffects.h"
#include "render/ByteMath.h"
#include "render/EffectRows.h"
#include "render/SaturatingRows.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// The texture is the picture tiled from the top-left corner over a white bitmap of the
// target's size (key-coloured pixels of a transparent picture stay white). Instead of making
// that tile, every pixel is read from the picture by wrap-around indexing. The relief compares
// each tile pixel's grey with that of a neighbour, which inside the bitmap is again a pixel of
// the picture by wrap-around; only the bitmap's edge rows and columns, where the neighbour
// would lie outside and the pixel is compared with itself, differ from that pattern.

namespace {

const QSize MinTexture(16, 16);
const QSize MaxTexture(3840, 2160);

class TTexture {
public:
    TTexture(const TBitmap& picture, int width, int height, int transparency, int relief)
        : FPW(picture.Width()), FPH(picture.Height()), FW(width), FH(height),
          FRelief(std::min(relief, 2)), FSum(static_cast<std::size_t>(FPW) * FPH),
          FGrey(FSum.size()) {
        const std::uint8_t kb = static_cast<std::uint8_t>(GetBValue(picture.TransparentColor));
        const std::uint8_t kg = static_cast<std::uint8_t>(GetGValue(picture.TransparentColor));
        const std::uint8_t kr = static_cast<std::uint8_t>(GetRValue(picture.TransparentColor));
        for (int y = 0; y < FPH; ++y) {
            const std::uint8_t* p = picture.ScanLine(y);
            for (int x = 0; x < FPW; ++x, p += 3) {
                const bool white = picture.Transparent && p[0] == kb && p[1] == kg && p[2] == kr;
                const int sum = white ? 3 * 255 : p[0] + p[1] + p[2];
                FSum[Index(x, y)] = static_cast<std::uint16_t>(sum);
                FGrey[Index(x, y)] = RGBToByteA(sum, 0, 0);
            }
        }
        // How much a tile pixel whose channels add up to `sum` takes off the target.
        const float k = 16.0f / static_cast<float>(transparency + 16);
        for (int sum = 0; sum <= 3 * 255; ++sum) {
            const float grey = static_cast<float>(sum) / 3.0f;
            const int v = static_cast<int>(std::lround((128.0f - grey) * k));
            SplitChange(-v, FPlus[sum], FMinus[sum]);
        }
        // The same by the difference of two greys, lit - shaded + 255: the embossed grey is
        // clamp(lit + 128 - shaded) in every channel, its channel sum three times that.
        for (int d = -255; d <= 255; ++d) {
            const int sum = 3 * IntToUInt8(d + 128);
            FPlusRelief[d + 255] = FPlus[sum];
            FMinusRelief[d + 255] = FMinus[sum];
        }
    }

    // Lays the texture over the rows first .. last - 1.
    void Apply(const PixelRows& rows, int first, int last) const {
        // One period of the picture's effect along a row, three bytes per pixel.
        std::vector<std::uint8_t> plus(3 * static_cast<std::size_t>(FPW));
        std::vector<std::uint8_t> minus(plus.size());
        for (int y = first; y < last; ++y) {
            std::uint8_t* p = rows[y];
            // Columns whose neighbours lie inside the bitmap follow the picture's period.
            const int inFrom = FRelief > 1 && y > 0 ? 1 : 0;
            const int inTo = FRelief > 0 && y < FH - 1 ? FW - 1 : FW;
            Period(y, plus.data(), minus.data());
            const std::size_t period = plus.size();
            std::size_t phase = 3 * static_cast<std::size_t>(inFrom % FPW);
            for (std::size_t i = 3 * static_cast<std::size_t>(inFrom);
                 i < 3 * static_cast<std::size_t>(std::max(inFrom, inTo));) {
                const std::size_t n =
                    std::min(period - phase, 3 * static_cast<std::size_t>(inTo) - i);
                ShiftBytesSaturated(p + i, plus.data() + phase, minus.data() + phase, n);
                i += n;
                phase = 0;
            }
            // The edge columns, pixel by pixel.
            for (int x = 0; x < FW; ++x) {
                if (x >= inFrom && x < inTo) {
                    x = std::max(x, inTo - 1);
                    continue;
                }
                const int sum = SumAt(x, y, x > 0 && y > 0, x < FW - 1 && y < FH - 1);
                for (int ch = 0; ch < 3; ++ch)
                    p[3 * x + ch] = ShiftByteSaturated(p[3 * x + ch], FPlus[sum], FMinus[sum]);
            }
        }
    }

private:
    // The change of every picture column for the bitmap's row y, taking the neighbours of
    // the columns that lie inside the bitmap.
    void Period(int y, std::uint8_t* plus, std::uint8_t* minus) const {
        const int ty = y % FPH;
        auto put = [plus, minus](int tx, int sum, const std::uint8_t* plusOf,
                                 const std::uint8_t* minusOf) {
            for (int ch = 0; ch < 3; ++ch) {
                plus[3 * tx + ch] = plusOf[sum];
                minus[3 * tx + ch] = minusOf[sum];
            }
        };
        if (FRelief <= 0) {
            const std::uint16_t* sums = &FSum[Index(0, ty)];
            for (int tx = 0; tx < FPW; ++tx)
                put(tx, sums[tx], FPlus, FMinus);
            return;
        }
        const bool before = FRelief > 1 && y > 0, after = y < FH - 1;
        const std::uint8_t* own = &FGrey[Index(0, ty)];
        const std::uint8_t* lit = before ? &FGrey[Index(0, ty == 0 ? FPH - 1 : ty - 1)] : own;
        const std::uint8_t* shaded = after ? &FGrey[Index(0, ty + 1 == FPH ? 0 : ty + 1)] : own;
        for (int tx = 0; tx < FPW; ++tx) {
            const int l = before ? lit[tx == 0 ? FPW - 1 : tx - 1] : own[tx];
            const int s = after ? shaded[tx + 1 == FPW ? 0 : tx + 1] : own[tx];
            put(tx, l - s + 255, FPlusRelief, FMinusRelief);
        }
    }

    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(FPW) +
               static_cast<std::size_t>(x);
    }
    int Grey(int x, int y) const { return FGrey[Index(x % FPW, y % FPH)]; }

    // The channel sum of the tile pixel at (x, y) after the relief, for x, y >= 0. `before`:
    // the upper-left neighbour lies on the bitmap; `after`: the lower-right one does.
    int SumAt(int x, int y, bool before, bool after) const {
        if (FRelief <= 0)
            return FSum[Index(x % FPW, y % FPH)];
        const int own = Grey(x, y + FPH);
        const int lit = FRelief > 1 && before ? Grey(x - 1, y + FPH - 1) : own;
        const int shaded = after ? Grey(x + 1, y + 1) : own;
        return 3 * IntToUInt8(lit + 128 - shaded);
    }

    int FPW, FPH, FW, FH, FRelief;
    std::vector<std::uint16_t> FSum;
    std::vector<std::uint8_t> FGrey;
    std::uint8_t FPlus[3 * 255 + 1], FMinus[3 * 255 + 1];
    std::uint8_t FPlusRelief[511], FMinusRelief[511];
};

} // namespace

void SetTexture(const QString& FileName, TBitmap& bitmap, int Transparency, int Relief) {
    if (Transparency < 0 || Transparency > 254 || bitmap.Empty())
        return;
    TBitmap picture;
    if (!LoadPictureFile(FileName, picture, MinTexture, MaxTexture))
        return;
    const TTexture texture(picture, bitmap.Width(), bitmap.Height(), Transparency, Relief);
    const PixelRows rows(bitmap);
    ForRowBands(0, bitmap.Height(), bitmap.Width(),
                [&](int first, int last) { texture.Apply(rows, first, last); });
}
