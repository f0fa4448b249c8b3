#include "render/CellMarks.h"

#include "platform/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Whether the point (u, v) of the mark's square (-1..1 both ways, v downwards) is inked; `t`
// is the stroke width in the same units.
bool Inked(int mark, double u, double v, double t) {
    const double r = std::hypot(u, v);
    const double au = std::abs(u), av = std::abs(v);
    switch (mark) {
    case 0: // dot
        return r <= 0.6;
    case 1: // ring
        return std::abs(r - 0.8) <= t / 2 + 0.05;
    case 2: // bar
        return av <= 0.35 && au <= 1.0;
    case 3: // cross
        return au <= t / 2 + 0.05 || av <= t / 2 + 0.05;
    case 4: // diagonal cross
        return std::abs(au - av) <= t * 0.75;
    case 5: // square outline
        return std::max(au, av) >= 1.0 - t;
    case 6: // triangle, point up
        return v <= 0.85 && au <= (v + 1.0) / 2.0 * 1.0 && v >= -1.0;
    default: // diamond
        return au + av <= 1.0;
    }
}

} // namespace

std::vector<std::uint8_t> CellMarkMask(int mark, int size) {
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(std::max(size, 0) * std::max(size, 0)));
    if (size <= 0)
        return mask;
    // Half the cell, centred, and at least 5 pixels so the shapes stay apart.
    const int m = std::min(size, std::max(5, (size + 1) / 2));
    const int origin = (size - m) / 2;
    const double stroke = 2.0 * std::max(1.0, m / 5.0) / m;
    for (int y = 0; y < m; ++y)
        for (int x = 0; x < m; ++x) {
            const double u = (2.0 * x + 1.0) / m - 1.0;
            const double v = (2.0 * y + 1.0) / m - 1.0;
            if (Inked(CellMarkOf(mark), u, v, stroke))
                mask[static_cast<std::size_t>((origin + y) * size + origin + x)] = 1;
        }
    return mask;
}

TCellMarks::TCellMarks(const TPictureList& pictures, int lastColor, int size) : FSize(size) {
    if (size <= 0)
        return;
    std::array<std::vector<std::uint8_t>, CellMarkCount> masks;
    for (int mark = 0; mark < CellMarkCount; ++mark)
        masks[static_cast<std::size_t>(mark)] = CellMarkMask(mark, size);
    const int colors = std::clamp(lastColor, 0, static_cast<int>(pictures.size()));
    FMarked.resize(static_cast<std::size_t>(colors));
    FWhite.resize(static_cast<std::size_t>(colors));
    for (int i = 0; i < colors; ++i) {
        const TBitmap& p = pictures[static_cast<std::size_t>(i)];
        if (p.Empty())
            continue;
        TBitmap& m = FMarked[static_cast<std::size_t>(i)];
        if (p.Width() == size && p.Height() == size) {
            m = p;
        } else { // as the next box draws it: stretched, the key colour kept see-through
            m.Canvas().Brush.Color = p.TransparentColor;
            m.SetSize(size, size);
            m.Canvas().StretchDraw(QRect(0, 0, size, size), p);
            m.Transparent = p.Transparent;
            m.TransparentColor = p.TransparentColor;
        }
        const TColor c = m.Pixel(size / 2, size / 2);
        // Luminance by the sRGB weights; the picture's key colour counts as dark.
        const double luma = 0.2126 * GetRValue(c) + 0.7152 * GetGValue(c) + 0.0722 * GetBValue(c);
        const bool white = (m.Transparent && c == m.TransparentColor) || luma < 110.0;
        FWhite[static_cast<std::size_t>(i)] = white;
        const std::uint8_t ink = white ? 255 : 0;
        const std::vector<std::uint8_t>& mask = masks[static_cast<std::size_t>(CellMarkOf(i))];
        for (int y = 0; y < size; ++y) {
            std::uint8_t* row = m.ScanLine(y);
            for (int x = 0; x < size; ++x)
                if (mask[static_cast<std::size_t>(y * size + x)])
                    row[3 * x] = row[3 * x + 1] = row[3 * x + 2] = ink;
        }
    }
}

const TBitmap* TCellMarks::Marked(int index) const {
    if (index < 0 || index >= static_cast<int>(FMarked.size()) ||
        FMarked[static_cast<std::size_t>(index)].Empty())
        return nullptr;
    return &FMarked[static_cast<std::size_t>(index)];
}

bool TCellMarks::WhiteInk(int index) const {
    return index >= 0 && index < static_cast<int>(FWhite.size()) &&
           FWhite[static_cast<std::size_t>(index)];
}
