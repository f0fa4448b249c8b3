#pragma once
// Loading picture files (BMP, JPEG, PNG, GIF, ICO) into 24-bit bitmaps.
#include <QSize>
#include <QString>

class TBitmap;

// Loads the picture at `path` into `out`. The format follows the file extension. The size is
// read from the file's header and a picture narrower or lower than `minSize`, or wider or
// higher than `maxSize`, is refused before it is decoded. Pictures with an alpha channel
// become colour-keyed: pixels less than half opaque turn magenta and the bitmap is marked
// transparent (only when there are such pixels). Returns false, leaving `out` unchanged, for
// a missing, unreadable, unknown or out-of-limit picture, and for one whose data ends early
// (a cut-off PNG or JPEG).
bool LoadPictureFile(const QString& path, TBitmap& out, QSize minSize, QSize maxSize);

// True for the file extensions LoadPictureFile reads (without the dot, any case).
bool IsPictureExtension(const QString& suffix);
