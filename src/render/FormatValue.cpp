/*
 * Pads the absolute value and adds the sign afterwards, so format 3 turns -7 into -007.
 */
#include "render/FormatValue.h"

#include <cstdlib>

QString FormatValue(int format, int value) {
    if (format < 2)
        return QString::number(value);
    // Widened first, because the absolute value of the lowest int does not fit an int.
    const QString digits =
        QString::number(std::llabs(static_cast<long long>(value))).rightJustified(format, u'0');
    return value < 0 ? QStringLiteral("-") + digits : digits;
}
