#pragma once
// Encoded pictures from outside the program pass here before a decoder sees them. A few
// kilobytes can keep a decoder busy for minutes or make it allocate gigabytes in ways that
// the picture's size does not show: compressed text in PNGs, and JPEG scans repeated
// many times.
#include <QByteArray>

// The picture without the text chunks (tEXt, zTXt, iTXt) of a PNG, or of the PNGs inside an
// icon or cursor file: the decoder inflates compressed text before the picture, without a
// limit, and the program never shows it. Other bytes come back as they are.
QByteArray WithoutPngText(const QByteArray& bytes);

// What decoding a JPEG costs, in coefficient visits: each scan visits every 8 x 8 block of its
// components once per coefficient of its band (all 64 in a sequential scan), plus once for the
// block itself, and the cost of an arithmetic-coded frame is weighed by ArithmeticJpegWeight.
// The blocks come from the frame header, so the count does not depend on what the data holds:
// refinement scans of a few bytes cost as much as dense ones. 0 for bytes that are no JPEG.
qint64 JpegDecodingWork(const QByteArray& bytes);

// Arithmetic decoding of dense data takes up to twelve times as long per coefficient as
// Huffman decoding.
inline constexpr qint64 ArithmeticJpegWeight = 12;

// More work than this makes a JPEG unusable. Dense data costs up to about 7 ns a visit on a
// current desktop core, so a picture within the budget decodes in about 0.3 s. A progressive
// JPEG of the largest picture the program takes (3840 x 2160, quarter-size colour, the ten
// scans that encoders write and PictureSave too) costs 34 million visits. Full-size colour
// (60 million) is over the budget at that size and fits at 1920 x 1080; the 32 scans of a
// full successive approximation fit at 1280 x 720.
inline constexpr qint64 MaxJpegDecodingWork = 40'000'000;
