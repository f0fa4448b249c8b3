#pragma once
// A bitmap's pixels in the screen's format (32 bits, 0xffRRGGBB), kept beside the 24-bit
// bitmap that the drawing rules work on, so that painting it is a copy and never a conversion:
// Qt would convert a 24-bit picture on every paint, a large one on its thread pool. Only what
// changed is converted, by this thread, and the 24-bit pixels come out the same.
#include <QImage>
#include <QRegion>

class TBitmap;

class TShownPicture {
public:
    // The picture in the screen's format with `area` of it up to date: the part of `area` that
    // changed since it was last brought up to date is converted first. Null for an empty
    // picture.
    const QImage& Sync(const TBitmap& picture, const QRect& area);
    // All of it up to date, for example right after the picture was composed, so that the
    // paints after it only copy.
    const QImage& Sync(const TBitmap& picture);

private:
    QImage Shown;
    qint64 Key = 0;
    QRegion Stale; // what may differ from the picture whose contents Key names
};

// Converts `area` of the 24-bit `from` into `to` (of the same size, Format_RGB32).
void ConvertToScreenFormat(const QImage& from, QImage& to, const QRect& area);
