#pragma once
// The playfield on bitmaps: the frames and grids of the field and the next-figure box, the
// statistics table, and the composition of the field and next-box images from their
// backgrounds, the game state and the cell pictures. Putting the images on the window is the
// window's job.
#include "game/GameView.h"
#include "platform/Bitmap.h"
#include "render/CellPictures.h"

struct TAppearance;
class TCanvas;
class TCellMarks;

// Makes `bitmap` a w x h box filled with the field colour, its pen in the grid colour.
void InitBM(TBitmap& bitmap, int width, int height, const TAppearance& appearance);

// Frame and grid of the field with its top-left corner at (x, y); the shadow copy lies one
// pixel right and down in the shadow colour.
void DrawFieldGrid(TCanvas& canvas, int x, int y, bool shadow, const TAppearance& appearance);
// Frame and grid of the next-figure box at (x, y).
void DrawNextGrid(TCanvas& canvas, int x, int y, bool shadow, const TAppearance& appearance);
// The statistics table and the caption strip above the next box, at their window places.
void DrawTable(TCanvas& canvas, bool shadow, const TAppearance& appearance);

// Without a window background picture the frames and grids live in the box backgrounds.
void PreparePlainBoxes(TBitmap& fieldBM1, TBitmap& nextBM1, const TAppearance& appearance);
// With a window background picture: shadows and frames go onto it, and transparent boxes take
// their background from it. The two steps one by one: captions are painted between them.
void DrawBackgroundFrames(TBitmap& backgroundBM, const TAppearance& appearance);
void CopyBoxBackgrounds(const TBitmap& backgroundBM, TBitmap& fieldBM1, TBitmap& nextBM1,
                        const TAppearance& appearance);
void PreparePictureBoxes(TBitmap& backgroundBM, TBitmap& fieldBM1, TBitmap& nextBM1,
                         const TAppearance& appearance);

// Top-left pixel of a field cell (column, row 5..24) in the field image.
inline int CellLeft(int column, int F) {
    return column * F + 1;
}
inline int CellTop(int row, int F) {
    return (row - 5) * F + 1;
}

// The field image: background, then the person, the falling figure and the landed blocks;
// with `landingShadow`, while a game runs, the landing shadow over them; with `marks`, the
// colour cells carry their marks.
void ComposeField(TBitmap& fieldBM2, const TBitmap& fieldBM1, const TGameView& game,
                  const TPictureList& pictures, int lastPerson, const TAppearance& appearance,
                  bool landingShadow = false, const TCellMarks* marks = nullptr);

// The next-box image: background, and while a game runs the next figure in its colour.
// With `marks` (made for the box's cell size) its cells carry their colour's mark.
void ComposeNext(TBitmap& nextBM2, const TBitmap& nextBM1, const TGameView& game,
                 const TPictureList& pictures, const TAppearance& appearance,
                 const TCellMarks* marks = nullptr);
