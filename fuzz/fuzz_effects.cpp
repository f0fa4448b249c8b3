// The fast bitmap effects and canvas blits against their plain versions kept with the tests
// (tests/render/ReferenceEffects, tests/platform/ReferenceBlit.h). The first byte picks the
// operation, the next ones the sizes and parameters, the rest are pixels. Every byte of the
// results must match.
#include "FuzzCheck.h"
#include "FuzzSupport.h"
#include "platform/Bitmap.h"
#include "platform/Canvas.h"
#include "platform/Random.h"
#include "platform/ReferenceBlit.h"
#include "render/BitmapEffects.h"
#include "render/ReferenceEffects.h"

#include <QImage>
#include <cstring>

namespace {

// Reads the input from the front; past its end every value is 0.
class Input {
public:
    Input(const uint8_t* data, size_t size) : FData(data), FSize(size) {}
    int Byte() { return FPos < FSize ? FData[FPos++] : 0; }
    int Signed(int range) { return (Byte() << 8 | Byte()) % (2 * range + 1) - range; }
    // Fills a bitmap from the remaining bytes, repeating them.
    void Pixels(TBitmap& bmp) {
        const size_t start = FPos;
        for (int y = 0; y < bmp.Height(); ++y) {
            std::uint8_t* p = bmp.ScanLine(y);
            for (int i = 0; i < 3 * bmp.Width(); ++i)
                p[i] = FSize > start ? FData[start + (FPos++ - start) % (FSize - start)] : 0;
        }
    }

private:
    const uint8_t* FData;
    size_t FSize;
    size_t FPos = 0;
};

bool Same(const TBitmap& a, const TBitmap& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height())
        return false;
    for (int y = 0; y < a.Height(); ++y)
        if (std::memcmp(a.ScanLine(y), b.ScanLine(y), static_cast<size_t>(3 * a.Width())) != 0)
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    EnsureFuzzApp();
    Input in(data, size);
    const int op = in.Byte() % 9;
    const int w = 1 + in.Byte() % 80, h = 1 + in.Byte() % 40;
    const int X = in.Signed(8), Y = in.Signed(8), W = in.Signed(90), H = in.Signed(50);
    int c[12];
    for (int& v : c)
        v = in.Byte();
    const int p1 = in.Signed(400), p2 = in.Signed(400), p3 = in.Signed(400);
    TBitmap a(w, h);
    in.Pixels(a);
    TBitmap b = a;
    b.ScanLine(0); // its own pixels

    switch (op) {
    case 0:
        SetBrightness(a, X, Y, W, H, p1, p2, p3);
        Reference::SetBrightness(b, X, Y, W, H, p1, p2, p3);
        break;
    case 1:
        SetGradient(a, X, Y, W, H, p1 % 5, c[0], c[1], c[2], c[3], c[4], c[5]);
        Reference::SetGradient(b, X, Y, W, H, p1 % 5, c[0], c[1], c[2], c[3], c[4], c[5]);
        break;
    case 2:
        SetGradient2(a, X, Y, W, H, c[0], c[1], c[2], c[3], c[4], c[5]);
        Reference::SetGradient2(b, X, Y, W, H, c[0], c[1], c[2], c[3], c[4], c[5]);
        break;
    case 3:
        SetGradient4(a, X, Y, W, H, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                     c[10], c[11]);
        Reference::SetGradient4(b, X, Y, W, H, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8],
                                c[9], c[10], c[11]);
        break;
    case 4:
        SetHSL(a, X, Y, W, H, p1 * 3, p2 % 150);
        Reference::SetHSL(b, X, Y, W, H, p1 * 3, p2 % 150);
        break;
    case 5:
        RandSeed(static_cast<std::uint32_t>(p1));
        SetGenerator(a, X, Y, W, H);
        a.SetPixel(0, 0, Random(1 << 24));
        RandSeed(static_cast<std::uint32_t>(p1));
        Reference::SetGenerator(b, X, Y, W, H);
        b.SetPixel(0, 0, Random(1 << 24));
        break;
    case 6: {
        // The texture: a picture made of the first bytes, with transparent pixels where the
        // alpha byte is low.
        const int pw = 16 + c[0] % 20, ph = 16 + c[1] % 20;
        QImage picture(pw, ph, QImage::Format_ARGB32);
        for (int y = 0; y < ph; ++y)
            for (int x = 0; x < pw; ++x) {
                const int i = 4 * (y * pw + x);
                auto at = [&](int k) { return size > 0 ? data[(i + k) % size] : 0; };
                picture.setPixel(x, y, qRgba(at(0), at(1), at(2), at(3) < 32 ? 0 : 255));
            }
        const QString file = FuzzPath(QStringLiteral("texture.png"));
        FUZZ_CHECK(picture.save(file));
        SetTexture(file, a, p1 % 300, p2 % 4);
        Reference::SetTexture(file, b, p1 % 300, p2 % 4);
        break;
    }
    case 7:
    case 8: {
        // A picture drawn plain, keyed or scaled, or the bitmap drawn onto itself.
        TBitmap picture(1 + c[0] % 40, 1 + c[1] % 30);
        in.Pixels(picture);
        picture.Transparent = c[2] % 2 == 0;
        picture.TransparentColor = RGB(c[3], c[4], c[5]);
        if (op == 7) {
            a.Canvas().Draw(X, Y, picture);
            Reference::Draw(b, X, Y, picture);
            a.Canvas().Draw(X / 2, Y / 2, a);
            Reference::Draw(b, X / 2, Y / 2, b);
        } else {
            const QRect dest(X, Y, W, H);
            a.Canvas().StretchDraw(dest, picture);
            Reference::StretchDraw(b, dest, picture);
            const QRect source(c[6] % 50 - 5, c[7] % 40 - 5, c[8] % 60, c[9] % 50);
            a.Canvas().CopyRect(dest.translated(1, 2), picture, source);
            Reference::CopyRect(b, dest.translated(1, 2), picture, source);
        }
        break;
    }
    }
    FUZZ_CHECK(Same(a, b));
    return 0;
}
