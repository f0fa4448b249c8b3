#pragma once
// Writing pictures: PNG at the highest compression, JPEG at quality 100 with progressive scan,
// GIF with a palette of up to 256 colours made for the picture (dithered), BMP at 24 bits.
// Every format is written through ReplaceFileContents (FileReplace.h): a failed write leaves
// no partial file and an existing file as it was, and a target that is no regular file (a
// device or a pipe, also behind a symbolic link) is refused.
#include <QString>

class QImage;
class TBitmap;

enum class TPictureFormat { Png, Jpeg, Gif, Bmp };

// Writes `bitmap` to `path`. On failure returns false and, when `error` is given, a message
// for the user.
bool SavePicture(const TBitmap& bitmap, const QString& path, TPictureFormat format,
                 QString* error = nullptr);

// The GIF bytes of an image (colour reduction and LZW), empty when encoding failed.
QByteArray EncodeGif(const QImage& image);
