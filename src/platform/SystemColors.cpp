#include "platform/SystemColors.h"

#include <QApplication>
#include <QPalette>

namespace {
const QPalette* ScopedPalette = nullptr; // set by TSystemPaletteScope

QPalette::ColorRole RoleOf(int index) {
    switch (index) {
    case 1:  // desktop
    case 4:  // menu
    case 15: // button face
    case 3:  // inactive caption
    case 2:  // active caption
        return QPalette::Button;
    case 5: // window
        return QPalette::Base;
    case 7:  // menu text
    case 9:  // caption text
    case 18: // button text
        return QPalette::ButtonText;
    case 13: // highlight
        return QPalette::Highlight;
    case 14: // highlight text
        return QPalette::HighlightedText;
    case 16: // button shadow
        return QPalette::Dark;
    case 17: // grey text
        return QPalette::PlaceholderText;
    case 20: // button highlight
        return QPalette::Light;
    case 21: // 3D dark shadow
        return QPalette::Shadow;
    case 22: // 3D light
        return QPalette::Midlight;
    case 23: // tooltip text
        return QPalette::ToolTipText;
    case 24: // tooltip background
        return QPalette::ToolTipBase;
    default: // 8 window text and the rest
        return QPalette::WindowText;
    }
}
} // namespace

TColor ColorToRGB(TColor color) {
    if ((static_cast<std::uint32_t>(color) >> 24) != 0xFF)
        return color & 0xFFFFFF;
    const QPalette& palette = ScopedPalette ? *ScopedPalette : QApplication::palette();
    const QColor c = palette.color(RoleOf(color & 0xFF));
    return RGB(c.red(), c.green(), c.blue());
}

QColor ToQColor(TColor color) {
    const TColor rgb = ColorToRGB(color);
    return QColor(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb));
}

TSystemPaletteScope::TSystemPaletteScope(const QPalette& palette)
    : Palette(palette), Outer(ScopedPalette) {
    ScopedPalette = &Palette;
}

TSystemPaletteScope::~TSystemPaletteScope() {
    ScopedPalette = Outer;
}
