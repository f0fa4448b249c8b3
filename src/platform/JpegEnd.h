#pragma once
// Whether a JPEG stream reaches its end marker. A JPEG decoder that runs out of data only
// warns and paints the missing part grey, so a cut-off file would pass for a whole picture.
#include <QByteArrayView>

// Walks the stream's segments from the start marker, through the entropy-coded data of each
// scan (stuffed bytes and restart markers belong to the data), to the end marker. True when
// the end marker is reached; bytes after it do not matter. An end marker inside a segment
// (the end of an embedded thumbnail) does not count.
bool JpegReachesItsEnd(QByteArrayView data);
