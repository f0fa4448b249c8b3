#pragma once
// Loading picture files (BMP, JPEG, PNG, GIF, ICO) into 24-bit bitmaps.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

class TBitmap;

// Decodes an encoded picture of `format` ("png", "jpeg", "gif", "bmp", "ico") into `out`;
// bytes of another format are refused. The size is read from the header, and a picture
// narrower or lower than `minSize`, or wider or higher than `maxSize`, is refused before it is
// decoded. PNG text is never inflated, no text of the picture is kept, and a JPEG whose scans
// cost more than MaxJpegDecodingWork is refused. Returns false, leaving `out` unchanged, for an
// unreadable or refused picture.
bool DecodePicture(const QByteArray& encoded, const QByteArray& format, QSize minSize,
                   QSize maxSize, QImage& out);

// Loads the picture at `path` into `out`, decoded as DecodePicture does in the format that its
// extension names; files of other extensions are refused. Pictures with an alpha channel
// become colour-keyed: pixels less than half opaque turn magenta and the bitmap is marked
// transparent (only when there are such pixels). Returns false, leaving `out` unchanged, for
// a missing, unreadable, unknown or out-of-limit picture, and for one whose data ends early
// (a cut-off PNG or JPEG).
bool LoadPictureFile(const QString& path, TBitmap& out, QSize minSize, QSize maxSize);

// True for the file extensions LoadPictureFile reads (without the dot, any case).
bool IsPictureExtension(const QString& suffix);
