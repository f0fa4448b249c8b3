/*
 * Builds a picture from the settings by painting layers over one another on a single bitmap.
 * RefreshBM fixes the size first, paints one base, then runs the optional layers whose switches
 * are on. The layer functions share nothing but the settings and the bitmap. Several take their
 * defaults and limits from the bitmap's dimensions, so it must have its final size before they
 * run.
 */
#include "bggenerator/Pipeline.h"

#include "bggenerator/Borders.h"
#include "bggenerator/EditValue.h"
#include "bggenerator/Lighting.h"
#include "platform/Bitmap.h"
#include "render/BitmapEffects.h"

namespace {

QString Text(int v) {
    return QString::number(v);
}

std::uint8_t R(TColor c) {
    return static_cast<std::uint8_t>(GetRValue(c));
}
std::uint8_t G(TColor c) {
    return static_cast<std::uint8_t>(GetGValue(c));
}
std::uint8_t B(TColor c) {
    return static_cast<std::uint8_t>(GetBValue(c));
}

} // namespace

// The ellipse and strip values are the same formulas SetEllipse and SetStrip use as defaults, so
// the two places must agree. A client area of 800 x 600 gives an ellipse of 1600 x 1200 centred at
// 400, 300 and a strip 350 wide.
void SizesFromClient(BGSettings& s, int CW, int CH) {
    s.WidthE = Text(CW);
    s.HeightE = Text(CH);
    s.WidthEE = Text(2 * CW);
    s.HeightEE = Text(2 * CH);
    s.XEE = Text(CW / 2);
    s.YEE = Text(CH / 2);
    s.StripWidthE = Text((CW + CH) / 4);
    s.StripXE = Text(CW / 2);
    s.StripYE = Text(CH / 2);
}

// Only the edits of the chosen kind are read: a radial gradient leaves DirectionE untouched and
// the direction at its initial value, a linear one does the same with XE and YE.
Gradient3Params ReadGradient3(BGSettings& s) {
    Gradient3Params p;
    p.Radial = s.RadialTB;
    if (p.Radial) {
        p.X = ReadEdit(s.XE, 50, 0, 100);
        p.Y = ReadEdit(s.YE, 50, 0, 100);
    } else {
        p.Direction = ReadEdit(s.DirectionE, 0, 0, 7);
    }
    p.Double = s.DoubleTB;
    p.Colors3 = s.Colors3TB;
    p.C1 = s.Color1P2;
    p.C2 = s.Color2P2;
    p.C3 = s.Color3P2;
    return p;
}

void Gradient3(BGSettings& s, TBitmap& bitmap) {
    Gradient3(bitmap, ReadGradient3(s));
}

void Border1(BGSettings& s, TBitmap& bitmap) {
    const int width = Border1Width(EditValue(s.BorderE, 1, 1, 99), bitmap.Width(), bitmap.Height());
    // The limited width goes back into the edit, so the settings show what was painted.
    s.BorderE = Text(width);
    Border1(bitmap, width, s.ColorBP);
}

// The width limits alternate between 3840 and 2160, the largest picture width and height RefreshBM
// accepts. Smoothness stays within 0..50, so its cast to a byte loses nothing.
void SetBorder2(BGSettings& s, TBitmap& bitmap) {
    const int w1 = ReadEdit(s.Border2W1E, 10, 0, 3840);
    const int b1 = ReadEdit(s.Border2B1E, 64, -255, 255);
    const int w2 = ReadEdit(s.Border2W2E, 10, 0, 2160);
    const int b2 = ReadEdit(s.Border2B2E, 128, -255, 255);
    const int w3 = ReadEdit(s.Border2W3E, 10, 0, 3840);
    const int b3 = ReadEdit(s.Border2B3E, -64, -255, 255);
    const int w4 = ReadEdit(s.Border2W4E, 10, 0, 2160);
    const int b4 = ReadEdit(s.Border2B4E, -128, -255, 255);
    const int smooth = ReadEdit(s.SmoothnessE, 10, 0, 50);
    const int b5 = ReadEdit(s.Border2B5E, 0, -128, 128);
    const int b6 = ReadEdit(s.Border2B6E, 0, -128, 128);
    const int b7 = ReadEdit(s.Border2B7E, 0, -128, 128);
    Border2(bitmap, w1, b1, w2, b2, w3, b3, w4, b4, static_cast<std::uint8_t>(smooth), b5, b6, b7);
}

// Limits follow the current picture: at 800 x 600 the width may be 16..1600 and the centre's x
// 0..800, so the same edit can be read differently after a resize.
void SetEllipse(BGSettings& s, TBitmap& bitmap) {
    const int W = bitmap.Width(), H = bitmap.Height();
    const int brightness = ReadEdit(s.BrightnessEE, 64, -255, 255);
    const int width = ReadEdit(s.WidthEE, 2 * W, 16, 2 * W);
    const int height = ReadEdit(s.HeightEE, 2 * H, 16, 2 * H);
    const int x = ReadEdit(s.XEE, W / 2, 0, W);
    const int y = ReadEdit(s.YEE, H / 2, 0, H);
    const int angle = ReadEdit(s.AngleEE, 45, -90, 90);
    Ellipse(bitmap, brightness, width, height, x, y, angle);
}

void SetStrip(BGSettings& s, TBitmap& bitmap) {
    const int W = bitmap.Width(), H = bitmap.Height();
    const int brightness = ReadEdit(s.StripBrightnessE, 64, -255, 255);
    // The default is a quarter of width plus height and the limit the whole sum: 350 and 1400 for
    // an 800 x 600 picture.
    const int width = ReadEdit(s.StripWidthE, (W + H) / 4, 16, W + H);
    const int x = ReadEdit(s.StripXE, W / 2, 0, W);
    const int y = ReadEdit(s.StripYE, H / 2, 0, H);
    const int angle = ReadEdit(s.StripAngleE, 45, -90, 90);
    Strip(bitmap, brightness, width, x, y, angle);
}

bool RefreshBM(BGSettings& s, std::unique_ptr<TBitmap>& bitmap, int CW, int CH) {
    const int W = ReadEdit(s.WidthE, CW, 16, 3840);
    const int H = ReadEdit(s.HeightE, CH, 16, 2160);
    const int T = ReadEdit(s.TransparencyE, 32, 0, 254);
    const int Rl = ReadEdit(s.ReliefE, 0, 0, 2);
    // Must be worked out before the old bitmap is moved away below. Without an old picture it is
    // false; one smaller side is enough, even if the other grew.
    const bool shrunk = bitmap && (W < bitmap->Width() || H < bitmap->Height());
    // A picture of the same size passes its memory on: a fresh block of that size costs a page
    // fault per page at its first touch. Only the pixels: the canvas starts anew. The base
    // layers paint every pixel, except the three-colour gradient, which draws on white.
    std::unique_ptr<TBitmap> old = std::move(bitmap);
    bitmap = std::make_unique<TBitmap>();
    TBitmap& bmp = *bitmap;
    if (old && old->Width() == W && old->Height() == H) {
        bmp.Image() = std::move(old->Image());
        if (s.GradientType == 1)
            bmp.Image().fill(Qt::white);
    } else {
        // The old picture is released before the new size is allocated, so two large pictures are
        // not held at once.
        old.reset();
        bmp.SetSize(W, H);
    }
    // The gradient type is tested first, so with type 1 the four-colour switch has no effect.
    if (s.GradientType == 1)
        Gradient3(s, bmp);
    else if (s.Colors4TB)
        SetGradient4(bmp, 0, 0, W, H, R(s.Color1P1), G(s.Color1P1), B(s.Color1P1), R(s.Color2P1),
                     G(s.Color2P1), B(s.Color2P1), R(s.Color3P1), G(s.Color3P1), B(s.Color3P1),
                     R(s.Color4P1), G(s.Color4P1), B(s.Color4P1));
    else
        SetGenerator(bmp, 0, 0, W, H);
    // An empty texture setting skips this layer, though its transparency and relief edits have
    // been read above either way.
    if (!s.TextureE.isEmpty())
        SetTexture(s.TextureE, bmp, T, Rl);
    if (s.Border1TB)
        Border1(s, bmp);
    if (s.Border2TB)
        SetBorder2(s, bmp);
    if (s.EllipseTB)
        SetEllipse(s, bmp);
    if (s.StripTB)
        SetStrip(s, bmp);
    return shrunk;
}
