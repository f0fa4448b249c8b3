/*
 * Builds the solid region of a window by scanning a bitmap row by row for runs of pixels that
 * differ from the key colour. SolidShape starts from that region and unites it with the given
 * rectangles.
 */
#include "render/SeeThrough.h"

#include "platform/SystemColors.h"

QRegion SeeThroughShape(const TBitmap& screen, TColor key) {
    const TColor rgb = ColorToRGB(key);
    const std::uint8_t kb = static_cast<std::uint8_t>(GetBValue(rgb));
    const std::uint8_t kg = static_cast<std::uint8_t>(GetGValue(rgb));
    const std::uint8_t kr = static_cast<std::uint8_t>(GetRValue(rgb));
    QRegion shape;
    for (int y = 0; y < screen.Height(); ++y) {
        const std::uint8_t* p = screen.ScanLine(y);
        int x = 0;
        while (x < screen.Width()) {
            const auto isKey = [&](int at) {
                // Three bytes per pixel, in the order blue, green, red.
                const std::uint8_t* q = p + 3 * at;
                return q[0] == kb && q[1] == kg && q[2] == kr;
            };
            while (x < screen.Width() && isKey(x))
                ++x;
            const int start = x;
            while (x < screen.Width() && !isKey(x))
                ++x;
            // A row that ends in key pixels leaves an empty run, which is skipped. In a row six
            // wide with key pixels at 0, 1 and 4, the runs are 2 to 3 and 5 alone.
            if (x > start)
                shape += QRect(start, y, x - start, 1);
        }
    }
    return shape;
}

QRegion SolidShape(const TBitmap& screen, TColor key, const QList<QRect>& solid) {
    QRegion shape = SeeThroughShape(screen, key);
    for (const QRect& r : solid)
        shape += r;
    return shape;
}
