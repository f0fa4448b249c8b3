#pragma once
// The built-in person and bomb pictures: shaded discs with eyes, pupils and a mouth on a
// transparent magenta background.
#include "platform/Bitmap.h"
#include "render/CellPictures.h"

// Makes `bitmap` an F x F picture filled with the transparent magenta key colour.
void NewBitMap(TBitmap& bitmap, int figureSize);

// The shaded disc of a face in colour (r, g, b), with eyes at sizes 16, 24, 32 and 40. Leaves
// the pen for pupils and mouth and a black brush.
void DrawSmilie(TCanvas& canvas, int figureSize, int r, int g, int b);

// Appends the smiling, the frowning and the bomb face to `pictures`.
void DrawFaces(TPictureList& pictures, int figureSize);
