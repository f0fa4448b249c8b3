#pragma once
// Drawing on a bitmap with the rules of the classic Windows canvas that the game's pictures
// are designed for:
// - LineTo draws from the pen position to the point, leaving the end point out, and moves
//   the pen there;
// - Rectangle(l, t, r, b) and Ellipse(l, t, r, b) cover l..r-1 and t..b-1: the outline with
//   the pen, the inside with the brush unless the brush is clear;
// - TextOut puts the top-left corner of the text cell at (x, y), fills the cell with the
//   brush unless it is clear, and moves the pen to the end of the text;
// - Draw leaves out the key colour of a transparent picture.
#include "platform/Color.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class TBitmap;

enum class TBrushStyle { Solid, Clear };

struct TPen {
    TColor Color = clBlack;
    int Width = 1;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::Solid;
};

struct TFont {
    QFont Font;
    TColor Color = clBlack;
};

class TCanvas {
public:
    explicit TCanvas(TBitmap& bitmap);

    TPen Pen;
    TBrush Brush;
    TFont Font;

    QPoint PenPos() const { return FPenPos; }
    void MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(const QRect& rect); // with the brush, no outline
    void Ellipse(int left, int top, int right, int bottom);

    void TextOut(int x, int y, const QString& text);
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

    // Draws `picture` with its top-left corner at (x, y), leaving out its key colour when it
    // is transparent.
    void Draw(int x, int y, const TBitmap& picture);
    // Draws `picture` scaled into `dest` (its left, top, width and height) by nearest pixel,
    // leaving out its key colour when it is transparent. An empty `dest` draws nothing.
    void StretchDraw(const QRect& dest, const TBitmap& picture);
    // Copies `source` rectangle of `from` into `dest` of this canvas, scaling by nearest pixel
    // if sizes differ; no key colour. Parts of `source` outside `from` are left out.
    void CopyRect(const QRect& dest, const TBitmap& from, const QRect& source);

private:
    // Copies `source` of `from` into `dest` (nearest pixel when sizes differ), leaving out
    // the key colour of `from` when `keyed`.
    void Blit(const QRect& dest, const TBitmap& from, const QRect& source, bool keyed);

    TBitmap& FBitmap;
    QPoint FPenPos;
};
