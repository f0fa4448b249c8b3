#pragma once
#include <QString>

// The text of a statistics value: plain decimal for formats 0 and 1, otherwise at least
// `format` digits with leading zeros (a minus sign stays in front of the zeros).
QString FormatValue(int format, int value);
