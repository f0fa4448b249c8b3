// The person and bomb faces. All three are drawn on one working bitmap in turn; the brush that
// one face leaves fills the rings of the next, and the rings paint over it.
#include "render/Faces.h"
#include "platform/Canvas.h"
#include "render/ByteMath.h"

#include <QRect>
#include <algorithm>
#include <array>

namespace {

// The shading sums leave the byte range, for example 0 - 64 = -64 for the outline of a face
// without blue, so each channel goes through IntToUInt8 before RGB packs it.
TColor Clamped(int r, int g, int b) {
    return RGB(IntToUInt8(r), IntToUInt8(g), IntToUInt8(b));
}

struct TFaceFeatures {
    QRect LeftPupil;  // (left, top, right, bottom) as given to Ellipse
    QRect RightPupil; // an empty pair means no pupils
    std::array<QPoint, 4> Mouth;
    int MouthPoints = 0; // 0: the mouth is the rectangle below
    QRect MouthBox;
};

enum TFace { fSmiling, fFrowning, fBomb };

// Features per size; sizes without an entry get plain discs.
bool FeaturesOf(int F, TFace face, TFaceFeatures& out) {
    using P = QPoint;
    // The two-point QRect constructor keeps both corners as given, so box(5, 6, 9, 10) returns 9
    // and 10 from right() and bottom(). The constructor from width and height would give a right()
    // one below left plus width.
    const auto box = [](int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); };
    switch (F) {
    case 16:
        if (face == fSmiling)
            out = {{}, {}, {P(4, 9), P(6, 11), P(8, 11), P(11, 8)}, 4, {}};
        else if (face == fFrowning)
            out = {{}, {}, {P(4, 10), P(6, 8), P(8, 8), P(11, 11)}, 4, {}};
        else
            out = {{}, {}, {P(4, 9), P(11, 9)}, 2, {}};
        return true;
    // From this size up the eyes are large enough for pupils. The smiling face has them lowest,
    // the frowning face highest and the bomb in between: tops 6, 4 and 5 here, all inside the eyes
    // that DrawSmilie draws from 3 to 11.
    case 24:
        if (face == fSmiling)
            out = {box(5, 6, 9, 10),
                   box(14, 6, 18, 10),
                   {P(7, 14), P(9, 16), P(14, 16), P(17, 13)},
                   4,
                   {}};
        else if (face == fFrowning)
            out = {box(5, 4, 9, 8),
                   box(14, 4, 18, 8),
                   {P(7, 16), P(9, 14), P(14, 14), P(17, 17)},
                   4,
                   {}};
        else
            out = {box(5, 5, 9, 9), box(14, 5, 18, 9), {P(7, 15), P(16, 15)}, 2, {}};
        return true;
    // At 32 and 40 the bomb's mouth is a box instead of a line: its MouthPoints of 0 sends
    // DrawFeatures to the white rectangle.
    case 32:
        if (face == fSmiling)
            out = {box(7, 8, 12, 13),
                   box(19, 8, 24, 13),
                   {P(9, 19), P(12, 22), P(18, 22), P(22, 18)},
                   4,
                   {}};
        else if (face == fFrowning)
            out = {box(7, 6, 12, 11),
                   box(19, 6, 24, 11),
                   {P(9, 23), P(12, 20), P(18, 20), P(22, 24)},
                   4,
                   {}};
        else
            out = {box(7, 7, 12, 12), box(19, 7, 24, 12), {}, 0, box(7, 20, 24, 23)};
        return true;
    case 40:
        if (face == fSmiling)
            out = {box(7, 9, 16, 18),
                   box(23, 9, 32, 18),
                   {P(11, 24), P(15, 28), P(23, 28), P(28, 23)},
                   4,
                   {}};
        else if (face == fFrowning)
            out = {box(7, 7, 16, 16),
                   box(23, 7, 32, 16),
                   {P(11, 28), P(15, 24), P(23, 24), P(28, 29)},
                   4,
                   {}};
        else
            out = {box(7, 8, 16, 17), box(23, 8, 32, 17), {}, 0, box(9, 25, 30, 29)};
        return true;
    default:
        return false;
    }
}

void Ellipse(TCanvas& c, const QRect& r) {
    c.Ellipse(r.left(), r.top(), r.right(), r.bottom());
}

// Must follow DrawSmilie on the same canvas, because the pen and the pupils' brush are taken as
// that call leaves them.
void DrawFeatures(TCanvas& c, int F, TFace face) {
    TFaceFeatures f;
    if (!FeaturesOf(F, face, f))
        return;
    // Testing the left pupil is enough, since each entry above sets both or neither.
    if (!f.LeftPupil.isNull()) { // the brush left by DrawSmilie is black
        Ellipse(c, f.LeftPupil);
        Ellipse(c, f.RightPupil);
    }
    if (f.MouthPoints > 0) {
        c.MoveTo(f.Mouth[0].x(), f.Mouth[0].y());
        for (int i = 1; i < f.MouthPoints; ++i)
            c.LineTo(f.Mouth[i].x(), f.Mouth[i].y());
    } else {
        c.Brush.Color = clWhite;
        c.Rectangle(f.MouthBox.left(), f.MouthBox.top(), f.MouthBox.right(), f.MouthBox.bottom());
    }
}

} // namespace

void NewBitMap(TBitmap& bitmap, int figureSize) {
    bitmap.Canvas().Brush.Color = clFuchsia; // set before sizing, so the bitmap starts magenta
    bitmap.Canvas().Brush.Style = TBrushStyle::Solid;
    bitmap.SetSize(std::max(figureSize, 0), std::max(figureSize, 0));
    bitmap.TransparentColor = clFuchsia;
    bitmap.Transparent = true;
}

// Draws from the outside in, because each ellipse is also filled and would cover smaller ones
// drawn before it. The size check also keeps 160 / F from dividing by zero.
void DrawSmilie(TCanvas& c, int F, int r, int g, int b) {
    if (F < 1)
        return;
    c.Pen.Width = 2;
    c.Pen.Color = Clamped(r - 64, g - 64, b - 64);
    c.Ellipse(0, 0, F - 1, F - 1);
    // The colour brightens by a similar amount at each face size: at 16, six rings of step 10 add
    // 60; at 40, eighteen rings of step 4 add 72. Above 160 the step is 0 and the disc is flat;
    // below 6 the loop draws no ring.
    const int step = 160 / F;
    for (int i = 1; i < F / 2 - 1; ++i) {
        c.Pen.Color = Clamped(r, g, b);
        c.Ellipse(i, i, F - 1 - i, F - 1 - i);
        r += step;
        g += step;
        b += step;
    }
    c.Pen.Width = 1;
    // Here r, g and b hold the brightened sums of the loop, not the arguments: red 230 at size 16
    // has become 290, so this gives 162. Size 16 then replaces the colour with black.
    c.Pen.Color = Clamped(r - 128, g - 128, b - 128);
    c.Brush.Color = clWhite;
    // These sizes must match the cases in FeaturesOf, or a face would get eyes without a mouth or
    // a mouth without eyes.
    switch (F) {
    case 16:
        c.Pen.Color = clBlack;
        c.Ellipse(3, 4, 6, 7);
        c.Ellipse(9, 4, 12, 7);
        break;
    case 24:
        c.Ellipse(3, 3, 11, 11);
        c.Ellipse(12, 3, 20, 11);
        break;
    case 32:
        c.Ellipse(4, 4, 15, 15);
        c.Ellipse(16, 4, 27, 15);
        break;
    case 40:
        c.Ellipse(4, 5, 19, 20);
        c.Ellipse(20, 5, 35, 20);
        break;
    default:
        break;
    }
    c.Brush.Color = clBlack;
}

// The order of the faces matters: ComposeField takes the person from lastPerson - 3 or lastPerson
// - 2 and the bomb from lastPerson - 1. With F below 1 nothing is drawn, but three pictures are
// still appended.
void DrawFaces(TPictureList& pictures, int F) {
    TBitmap bitmap;
    NewBitMap(bitmap, F);
    TCanvas& c = bitmap.Canvas();
    const struct {
        TFace Face;
        int R, G, B;
    } faces[] = {{fSmiling, 230, 200, 0}, {fFrowning, 230, 200, 0}, {fBomb, 200, 0, 0}};
    for (const auto& face : faces) {
        DrawSmilie(c, F, face.R, face.G, face.B);
        DrawFeatures(c, F, face.Face);
        pictures.push_back(bitmap);
    }
}
