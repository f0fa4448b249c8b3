#pragma once
// Encoded pictures from outside the program pass here before a decoder sees them. A few
// kilobytes can keep a decoder busy for minutes or make it allocate gigabytes in ways that
// the picture's size does not show: compressed text in PNGs, and JPEG scans repeated
// thousands of times.
#include <QByteArray>

// The picture without the text chunks (tEXt, zTXt, iTXt) of a PNG, or of the PNGs inside an
// icon or cursor file: the decoder inflates compressed text before the picture, without a
// limit, and the program never shows it. Other bytes come back as they are.
QByteArray WithoutPngText(const QByteArray& bytes);

// The number of scans of a JPEG up to its end marker (0 for bytes that are no JPEG). Each scan
// costs the decoder a pass over the whole picture, and a progressive JPEG needs about ten.
int JpegScanCount(const QByteArray& bytes);

// More scans than this make a JPEG unusable. Encoders write up to a few dozen; at this count a
// picture of the largest size the program takes still decodes in well under half a second.
inline constexpr int MaxJpegScans = 100;
