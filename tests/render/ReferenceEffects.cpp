/*
 * Plain pixel-by-pixel versions of the bitmap effects: brightness, gradients, hue and saturation,
 * a random pattern and a texture overlay. Most effects clip their rectangle through EffectArea,
 * return if nothing is left, and then rewrite the rows in place, with bytes in the order blue,
 * green, red. Weights and steps come from the unclipped rectangle, so clipping does not shift the
 * pattern. SetGenerator chains SetGradient4 and SetHSL, and SetTexture builds a tiled, optionally
 * embossed picture before blending it over the whole bitmap.
 */
#include "ReferenceEffects.h"

#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/PictureFile.h"
#include "platform/Random.h"
#include "platform/ReferenceBlit.h"
#include "render/ByteMath.h"
#include "render/EffectArea.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace Reference {

// Limits the value to 0..255 and rounds halves up, so 63.75 gives 64 and 127.5 gives 128.
std::uint8_t FloatToByte(float x) {
    if (x > 255.0f)
        return 255;
    // Written as a negated comparison so that NaN, which fails every ordered comparison, also ends
    // as 0 and does not reach lround.
    if (!(x >= 0.0f))
        return 0;
    return static_cast<std::uint8_t>(std::lround(x));
}

// Unweighted mean of the channels, rounded to nearest: (30, 60, 91) sums to 181 and gives 60.
std::uint8_t RGBToByteA(int r, int g, int b) {
    return IntToUInt8(static_cast<int>(std::lround((r + g + b) / 3.0)));
}

void SetBrightness(TBitmap& bitmap, int X, int Y, int W, int H, int dR, int dG, int dB) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    for (int y = a.Top; y < a.Bottom; ++y) {
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int x = a.Left; x < a.Right; ++x, p += 3) {
            p[0] = IntToUInt8(p[0] + dB);
            p[1] = IntToUInt8(p[1] + dG);
            p[2] = IntToUInt8(p[2] + dR);
        }
    }
}

namespace {

// Holds a running colour without limits. SetGradient may step past 255 and come back, so limiting
// happens only in PenColor, on the way to the pen.
struct FloatColor {
    float R, G, B;
};

TColor PenColor(const FloatColor& c) {
    return RGB(FloatToByte(c.R), FloatToByte(c.G), FloatToByte(c.B));
}

} // namespace

// Type 1 runs from the first colour towards the second, type 2 goes there and back, and type 3
// paints two plain bands. Any other type paints nothing.
void SetGradient(TBitmap& bitmap, int X, int Y, int W, int H, int Type, std::uint8_t R1,
                 std::uint8_t G1, std::uint8_t B1, std::uint8_t R2, std::uint8_t G2,
                 std::uint8_t B2) {
    if (H <= 0 || W <= 0 || Type < 1 || Type > 3)
        return;
    TCanvas& canvas = bitmap.Canvas();
    // The sum is made in long long because X + W may not fit an int; the result is then cut to the
    // bitmap's edge.
    const int xEnd =
        static_cast<int>(std::min<long long>(static_cast<long long>(X) + W, bitmap.Width()));
    const int mid = Y + H / 2;
    const int yEnd =
        static_cast<int>(std::min<long long>(static_cast<long long>(Y) + H, bitmap.Height()));

    if (Type == 3) {
        // The caller's brush may be clear, so the style is set before filling. Brush and pen are
        // not restored: they keep the second colour afterwards.
        canvas.Brush.Style = TBrushStyle::Solid;
        canvas.Brush.Color = canvas.Pen.Color = RGB(R1, G1, B1);
        canvas.FillRect(QRect(X, Y, xEnd - X, mid - Y));
        canvas.Brush.Color = canvas.Pen.Color = RGB(R2, G2, B2);
        canvas.FillRect(QRect(X, mid, xEnd - X, yEnd - mid));
        return;
    }

    // Type 2 has only half the height to reach the second colour, so its step is doubled.
    const float scale = Type == 2 ? 2.0f : 1.0f;
    const FloatColor step{scale * static_cast<float>(R2 - R1) / static_cast<float>(H),
                          scale * static_cast<float>(G2 - G1) / static_cast<float>(H),
                          scale * static_cast<float>(B2 - B1) / static_cast<float>(H)};
    FloatColor cur{static_cast<float>(R1), static_cast<float>(G1), static_cast<float>(B1)};
    // Starts at Y even if that is above the bitmap, since each row advances the colour and
    // skipping rows would shift the gradient.
    for (int row = Y; row < yEnd; ++row) {
        canvas.Pen.Color = PenColor(cur);
        canvas.MoveTo(X, row);
        canvas.LineTo(xEnd, row);
        // The middle row still adds a step, so the peak falls one row later. From 0 to 200 over 6
        // rows the sums are 0, 66.7, 133.3, 200, 266.7 and 200, and the fifth is shown as 255.
        if (Type == 1 || row <= mid) {
            cur.R += step.R;
            cur.G += step.G;
            cur.B += step.B;
        } else {
            cur.R -= step.R;
            cur.G -= step.G;
            cur.B -= step.B;
        }
    }
}

// Works in two passes: the first turns the area grey and finds its range, the second maps the
// darkest grey to the first colour and the brightest to the second.
void SetGradient2(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    int smallest = 255, largest = 0;
    for (int y = a.Top; y < a.Bottom; ++y) {
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int x = a.Left; x < a.Right; ++x, p += 3) {
            const std::uint8_t g = RGBToByteA(p[2], p[1], p[0]);
            p[0] = p[1] = p[2] = g;
            smallest = std::min<int>(smallest, g);
            largest = std::max<int>(largest, g);
        }
    }
    // A uniform area has no range to divide by, so it stays grey and takes neither colour.
    if (largest == smallest)
        return;

    const float range = static_cast<float>(largest - smallest);
    const float stepR = static_cast<float>(R2 - R1) / range;
    const float stepG = static_cast<float>(G2 - G1) / range;
    const float stepB = static_cast<float>(B2 - B1) / range;
    // Only entries from smallest to largest are filled. That is enough, because the second pass
    // looks up greys that the first pass counted into this range.
    std::uint8_t lut[256][3];
    for (int g = smallest; g <= largest; ++g) {
        // For greys from 20 to 220 and colours from black to (200, 100, 50), grey 80 has d = 60
        // and becomes (60, 30, 15).
        const float d = static_cast<float>(g - smallest);
        lut[g][0] = FloatToByte(static_cast<float>(B1) + d * stepB);
        lut[g][1] = FloatToByte(static_cast<float>(G1) + d * stepG);
        lut[g][2] = FloatToByte(static_cast<float>(R1) + d * stepR);
    }
    for (int y = a.Top; y < a.Bottom; ++y) {
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int x = a.Left; x < a.Right; ++x, p += 3) {
            const std::uint8_t* c = lut[p[0]];
            p[0] = c[0];
            p[1] = c[1];
            p[2] = c[2];
        }
    }
}

// Blends four corner colours, given in the order top left, top right, bottom left, bottom right.
void SetGradient4(TBitmap& bitmap, int X, int Y, int W, int H, std::uint8_t R1, std::uint8_t G1,
                  std::uint8_t B1, std::uint8_t R2, std::uint8_t G2, std::uint8_t B2,
                  std::uint8_t R3, std::uint8_t G3, std::uint8_t B3, std::uint8_t R4,
                  std::uint8_t G4, std::uint8_t B4) {
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    const float tl[3] = {float(B1), float(G1), float(R1)};
    const float tr[3] = {float(B2), float(G2), float(R2)};
    const float bl[3] = {float(B3), float(G3), float(R3)};
    const float br[3] = {float(B4), float(G4), float(R4)};
    const float w = static_cast<float>(W), h = static_cast<float>(H);
    const int columns = a.Right - a.Left;
    // The horizontal share of each corner is worked out once per column and channel, leaving only
    // the vertical weights for the row loop.
    std::vector<float> tlL(3 * columns), trR(3 * columns), blL(3 * columns), brR(3 * columns);
    for (int x = a.Left; x < a.Right; ++x) {
        const float left = static_cast<float>(W - (x - X)) / w;
        // Divides by W, not W - 1, so the last column does not quite reach the right-hand colour:
        // with W = 4 its weight is 3/4, and red 200 gives 150 in the top row.
        const float right = static_cast<float>(x - X) / w;
        for (int ch = 0; ch < 3; ++ch) {
            const int i = 3 * (x - a.Left) + ch;
            tlL[i] = tl[ch] * left;
            trR[i] = tr[ch] * right;
            blL[i] = bl[ch] * left;
            brR[i] = br[ch] * right;
        }
    }
    for (int y = a.Top; y < a.Bottom; ++y) {
        const float top = static_cast<float>(H - (y - Y)) / h;
        const float bottom = static_cast<float>(y - Y) / h;
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int i = 0; i < 3 * columns; ++i) {
            // Float sums depend on the order of the additions, so regrouping these terms can
            // change a result that lies near a rounding limit.
            float v = tlL[i] * top;
            v += trR[i] * top;
            v += blL[i] * bottom;
            v += brR[i] * bottom;
            p[i] = FloatToByte(v);
        }
    }
}

namespace {

// Follows one channel round the hue circle: rising from p to q in the first sixth, q up to one
// half, falling back to p by two thirds, then p. One correction by a turn is enough, as t is a hue
// in 0..1 moved by at most a third.
float HueToChannel(float p, float q, float t) {
    if (t < 0.0f)
        t += 1.0f;
    if (t > 1.0f)
        t -= 1.0f;
    if (t < 1.0f / 6.0f)
        return p + (q - p) * 6.0f * t;
    if (t < 0.5f)
        return q;
    if (t < 2.0f / 3.0f)
        return p + (q - p) * (2.0f / 3.0f - t) * 6.0f;
    return p;
}

// nearbyint rounds ties to even in the default rounding mode, unlike FloatToByte: 2.5 gives 2 here
// and 3 there.
std::uint8_t ChannelByte(float v) {
    return IntToUInt8(static_cast<int>(std::nearbyint(v * 255.0f)));
}

// Positive values grow with the square, so 20 gives 1.8; negative ones fall in a straight line, so
// -37 gives 0.63 and -100 gives 0, which is grey.
float SaturationFactor(int saturation) {
    if (saturation > 0)
        return 1.0f + static_cast<float>(sqri(saturation)) / 500.0f;
    if (saturation < 0)
        return 1.0f + static_cast<float>(saturation) / 100.0f;
    return 1.0f;
}

void RGBtoHSL(TColor color, float& H, float& S, float& L) {
    const float r = static_cast<float>(GetRValue(color)) / 255.0f;
    const float g = static_cast<float>(GetGValue(color)) / 255.0f;
    const float b = static_cast<float>(GetBValue(color)) / 255.0f;
    const float mx = std::max({r, g, b}), mn = std::min({r, g, b});
    L = (mx + mn) / 2.0f;
    // Greys leave here because d would be zero below. This also covers black and white, where the
    // saturation's divisor would be zero.
    if (mx == mn) {
        H = S = 0.0f;
        return;
    }
    const float d = mx - mn;
    S = L <= 0.5f ? d / (mx + mn) : d / (2.0f - mx - mn);
    if (r == mx)
        H = (g - b) / d;
    else if (g == mx)
        H = 2.0f + (b - r) / d;
    else
        H = 4.0f + (r - g) / d;
    // The hue so far counts sixths of a turn. It is negative only when red is the maximum and blue
    // exceeds green.
    H /= 6.0f;
    if (H < 0.0f)
        H += 1.0f;
}

TColor HSLtoRGB(float H, float S, float L) {
    if (S == 0.0f) {
        const std::uint8_t v = ChannelByte(L);
        return RGB(v, v, v);
    }
    // p and q lie equally far below and above L and are the lowest and highest channel values.
    // Lightness 250/510 with saturation 0.36 gives q = 170/255 and p = 80/255.
    const float q = L < 0.5f ? L * (1.0f + S) : L + S - L * S;
    const float p = 2.0f * L - q;
    return RGB(ChannelByte(HueToChannel(p, q, H + 1.0f / 3.0f)), ChannelByte(HueToChannel(p, q, H)),
               ChannelByte(HueToChannel(p, q, H - 1.0f / 3.0f)));
}

} // namespace

void SetHSL(TBitmap& bitmap, int X, int Y, int W, int H, int Hue, int Saturation) {
    // Returning early keeps the pixels exact, with no trip through float HSL and back.
    if (Hue == 0 && Saturation == 0)
        return;
    const EffectArea a = EffectArea::Of(bitmap, X, Y, W, H);
    if (a.Empty())
        return;
    const float shift = static_cast<float>(Hue) / 360.0f;
    const float factor = SaturationFactor(Saturation);
    for (int y = a.Top; y < a.Bottom; ++y) {
        std::uint8_t* p = bitmap.ScanLine(y) + 3 * a.Left;
        for (int x = a.Left; x < a.Right; ++x, p += 3) {
            float h, s, l;
            RGBtoHSL(RGB(p[2], p[1], p[0]), h, s, l);
            h -= shift;
            // Subtracting the floor brings any angle back into one turn, negative ones too: red at
            // hue 0 shifted by 120 degrees gives -1/3, then 2/3, which is blue.
            h -= std::floor(h);
            s = EnsureRangef(s * factor, 0.0f, 1.0f);
            const TColor c = HSLtoRGB(h, s, l);
            p[0] = static_cast<std::uint8_t>(GetBValue(c));
            p[1] = static_cast<std::uint8_t>(GetGValue(c));
            p[2] = static_cast<std::uint8_t>(GetRValue(c));
        }
    }
}

void SetGenerator(TBitmap& bitmap, int X, int Y, int W, int H) {
    std::array<std::uint8_t, 12> b{};
    do {
        // Draws all twelve corner bytes again until at least one is 0 and one is 255, which
        // ensures strong contrast. The order of the Random calls decides which picture a given
        // number sequence yields.
        for (std::uint8_t& v : b)
            v = static_cast<std::uint8_t>(Random(256));
    } while (std::find(b.begin(), b.end(), 0) == b.end() ||
             std::find(b.begin(), b.end(), 255) == b.end());
    SetGradient4(bitmap, X, Y, W, H, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9],
                 b[10], b[11]);
    const int hue = Random(360);
    const int saturation = Random(20);
    SetHSL(bitmap, X, Y, W, H, hue, saturation);
}

namespace {

const QSize MinTexture(16, 16);
const QSize MaxTexture(3840, 2160);

void Tile(TBitmap& tile, const TBitmap& picture) {
    const int pw = picture.Width(), ph = picture.Height();
    // The inclusive limit adds a copy for the remainder: a width of 100 with a picture 30 wide
    // needs copies at 0, 30, 60 and 90.
    for (int i = 0; i <= tile.Width() / pw; ++i)
        for (int j = 0; j <= tile.Height() / ph; ++j)
            Draw(tile, i * pw, j * ph, picture);
}

void Emboss(TBitmap& tile, int relief) {
    for (int y = 0; y < tile.Height(); ++y) {
        std::uint8_t* p = tile.ScanLine(y);
        for (int x = 0; x < tile.Width(); ++x, p += 3)
            p[0] = p[1] = p[2] = RGBToByteA(p[2], p[1], p[0]);
    }
    // Taken after the greying but before the tile is moved, since both shifts must start from the
    // same grey picture.
    TBitmap copy(tile);
    // Moving the tile down and right while the copy goes up and left compares points two diagonal
    // steps apart instead of one, for a stronger relief.
    if (relief > 1)
        Draw(tile, 1, 1, tile);
    Draw(copy, -1, -1, copy);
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

    // Transparency 0 gives the full effect, 16 gives half and 240 a sixteenth. The range check
    // above keeps the divisor at 16 or more.
    const float k = 16.0f / static_cast<float>(Transparency + 16);
    for (int y = 0; y < bitmap.Height(); ++y) {
        const std::uint8_t* t = tile.ScanLine(y);
        std::uint8_t* p = bitmap.ScanLine(y);
        for (int x = 0; x < bitmap.Width(); ++x, t += 3, p += 3) {
            const float grey = static_cast<float>(t[0] + t[1] + t[2]) / 3.0f;
            // The same amount is taken from all three channels: grey 100 at Transparency 16 gives
            // 28 * 0.5 = 14 and darkens, while greys above 128 give a negative v and brighten.
            const int v = static_cast<int>(std::lround((128.0f - grey) * k));
            p[0] = IntToUInt8(p[0] - v);
            p[1] = IntToUInt8(p[1] - v);
            p[2] = IntToUInt8(p[2] - v);
        }
    }
}

} // namespace Reference
