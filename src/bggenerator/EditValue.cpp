#include "bggenerator/EditValue.h"

#include <algorithm>

int EditValue(const QString& text, int def, int lo, int hi) {
    bool ok = false;
    // Base 10 only: "0x10" or "1e3" are not integers here. Out-of-range numbers fail too.
    int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        value = def;
    // A range can only be upside down for a caller's mistake; the upper bound wins then.
    if (value < lo)
        value = lo;
    if (value > hi)
        value = hi;
    return value;
}

int ReadEdit(QString& text, int def, int lo, int hi) {
    const int value = EditValue(text, def, lo, hi);
    text = QString::number(value);
    return value;
}
