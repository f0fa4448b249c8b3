#include "shell/skin/NoticeFloor.h"

#include "theme/ThemeValues.h"

#include <algorithm>
#include <cmath>

int NoticeFloorPixels(const TThemeValues& theme, double scale) {
    // The smallest caption the window shows; theme sizes are points at 96 dpi (4/3 pixel).
    int caption = 0;
    for (const TTextEx& text : theme.Texts)
        if (text.Look.Visible && text.Look.Font.Size > 0) {
            const int pixels = (text.Look.Font.Size * 4 + 2) / 3;
            caption = caption == 0 ? pixels : std::min(caption, pixels);
        }
    const double safeScale = scale > 0.01 ? scale : 1.0;
    const int screen = static_cast<int>(std::ceil(NoticeScreenFloor / safeScale - 1e-9));
    return std::max(caption, screen);
}
