#pragma once
// Pictures on the system clipboard. The clipboard may hold anything, or nothing, and may
// change between two calls; a picture is read only after its size was checked where the
// clipboard offers it in an encoded form.
#include <QSize>

class TBitmap;

// True when the clipboard offers a picture.
bool ClipboardHasPicture();
// Reads the clipboard's picture into `out` when its size lies within the limits.
bool ClipboardPicture(TBitmap& out, QSize minSize, QSize maxSize);
// Puts a copy of the bitmap on the clipboard.
void CopyToClipboard(const TBitmap& bitmap);
