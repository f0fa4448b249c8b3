#pragma once
// The generator's picture commands that need no window: the save name and format of a save
// dialog's filter, loading a picture file within the size limits, and the mirrored two-by-two
// tile ("Multiplication").
#include "platform/PictureSave.h"

#include <QSize>
#include <QString>
#include <memory>

class TBitmap;

// The save dialog's filters, in the order of their 1-based filter indexes.
QString SavePictureFilter();
// The open dialog's filters: all pictures first, then each format.
QString OpenPictureFilter();

// The format of filter index 1..5 (PNG, JPEG, JPEG, GIF, BMP); other indexes count as 1.
TPictureFormat SaveFormat(int filterIndex);
// The name a picture is saved under: the filter's extension is appended unless the name,
// compared in lower case, ends with it already ("sky.jpg" with filter 1 gives "sky.jpg.png").
QString SaveName(const QString& fileName, int filterIndex);

// Sizes accepted from a picture file, and from the clipboard by "Paste" and "Paste To".
inline const QSize FileMinSize(1, 1), FileMaxSize(3840, 2160);
inline const QSize PasteMinSize(16, 16), PasteMaxSize(3840, 2160);
inline const QSize PasteToMinSize(1, 1), PasteToMaxSize(4320, 4320);

// Loads a picture file into a new opaque 24-bit bitmap (transparent parts on white). The size
// is checked from the file's header before decoding: 1..3840 x 1..2160. On success the old
// bitmap is replaced; otherwise `bitmap` is left as it was and the result is false.
bool LoadBitmapW(std::unique_ptr<TBitmap>& bitmap, const QString& fileName);

// `source` drawn onto `target` with its top-left corner at (x, y), cut at the edges.
void DrawOnto(TBitmap& target, const TBitmap& source, int x, int y);

// Every pixel of `target` (ceil(W / 2) x ceil(H / 2)) becomes the rounded mean of the 2 x 2
// pixels of `source` it covers; the last row and column repeat at an odd size.
void BMDiv2(TBitmap& target, const TBitmap& source);
// Mirrors left to right (horizontal) or top to bottom.
void SetReflect(TBitmap& bitmap, bool horizontal);
// Four half-size copies mirrored against each other, so the picture tiles without seams.
void SetMultiplication(TBitmap& bitmap);
