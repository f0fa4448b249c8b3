/*
 * Holds a table of colour sets and expands an entry into a full QPalette on demand. TrySetStyle,
 * StylePalette and ActiveStyle all build palettes through PaletteOf, so the colours ActiveStyle
 * compares are made the same way as those TrySetStyle applied. The table is constant, and the
 * application's own palette is the one state that changes.
 */
#include "platform/StyleManager.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <array>

namespace {

// Colours are 0xRRGGBB; QColor ignores the missing alpha and makes them opaque. The rows below are
// filled by position, so a reordered field silently swaps colours.
struct TStyleColors {
    const char* Name;
    QRgb Window, Text, Base, Button, Highlight, HighlightedText;
};

// Window (and menu), text, edit background, button face, selection and its text. Every text
// colour stands at least 4.5 : 1 against the face it is drawn on; the tests check that.
constexpr std::array<TStyleColors, 16> Styles{{
    // dark
    {"Carbon", 0x2b2b2b, 0xe6e6e6, 0x1e1e1e, 0x3a3a3a, 0x2f6fc0, 0xffffff},
    {"Slate", 0x29313d, 0xdde4ee, 0x1d232c, 0x37414f, 0x3a78b0, 0xffffff},
    {"Amethyst", 0x2e2838, 0xece4f5, 0x221d2a, 0x41374f, 0x7a4cc0, 0xffffff},
    {"Emerald", 0x213029, 0xe0f0e6, 0x17211c, 0x2e4238, 0x1f7a4a, 0xffffff},
    {"Midnight", 0x141a2a, 0xd8e0f4, 0x0d1220, 0x222b42, 0x3c5cc8, 0xffffff},
    {"Crimson", 0x2a1c1e, 0xf2dfe1, 0x1f1415, 0x44292d, 0xb02a3a, 0xffffff},
    {"Amber", 0x2a2418, 0xf4e8cc, 0x1e1a10, 0x40362a, 0xe0a020, 0x1a1406},
    {"Graphite", 0x3c3f41, 0xf0f0f0, 0x2b2b2b, 0x4c5052, 0x4b6eaf, 0xffffff},
    {"Ocean", 0x0f2a33, 0xd6f0f5, 0x0a1f26, 0x1a3d48, 0x1c8aa8, 0x02141a},
    {"High Contrast", 0x000000, 0xffffff, 0x000000, 0x1a1a1a, 0xffff00, 0x000000},
    // light
    {"Windows", 0xf0f0f0, 0x000000, 0xffffff, 0xe1e1e1, 0x0067c0, 0xffffff},
    {"Sandstone", 0xe9e2d6, 0x2a241c, 0xfbf8f2, 0xddd3c2, 0x9a5a14, 0xffffff},
    {"Arctic", 0xeef3f8, 0x10202e, 0xffffff, 0xdbe5ef, 0x1f6fb2, 0xffffff},
    {"Meadow", 0xedf4e8, 0x1b2a16, 0xffffff, 0xd7e6cd, 0x2d7a2d, 0xffffff},
    {"Rose", 0xf8ecef, 0x3a1a22, 0xffffff, 0xecd4da, 0xb03a5a, 0xffffff},
    {"Paper", 0xfafafa, 0x202020, 0xffffff, 0xe8e8e8, 0x404040, 0xffffff},
}};

QPalette PaletteOf(const TStyleColors& s) {
    QPalette p;
    const QColor window(s.Window), text(s.Text), base(s.Base), button(s.Button);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, button);
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(s.Highlight));
    p.setColor(QPalette::HighlightedText, QColor(s.HighlightedText));
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    // The factors scale the HSV value: Carbon's button grey 0x3a (58) becomes about 81 at 140 and
    // 36 at 160. Windows' 0xe1 (225) would pass 255 at 140 and ends up white.
    p.setColor(QPalette::Light, button.lighter(140));
    p.setColor(QPalette::Midlight, button.lighter(120));
    p.setColor(QPalette::Mid, button.darker(120));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::PlaceholderText, text.darker(150));
    // Setting a role without a group fills all groups, so these disabled colours must come after
    // the general ones or they would be overwritten.
    p.setColor(QPalette::Disabled, QPalette::Text, text.darker(170));
    p.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(170));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(170));
    return p;
}

// Ignores case but not spaces: "high contrast" is found, "HighContrast" is not. The pointer leads
// into the static table, so it stays valid and must not be freed.
const TStyleColors* FindStyle(const QString& name) {
    for (const auto& s : Styles)
        if (QString::fromLatin1(s.Name).compare(name, Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace

QStringList TStyleManager::StyleNames() {
    QStringList names;
    for (const auto& s : Styles)
        names << QString::fromLatin1(s.Name);
    return names;
}

bool TStyleManager::TrySetStyle(const QString& name) {
    const TStyleColors* s = FindStyle(name);
    if (!s)
        return false;
    // Reached only for a known name, so an unknown one leaves the application as it was.
    // QApplication takes ownership of the new style object.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(PaletteOf(*s));
    return true;
}

std::optional<QPalette> TStyleManager::StylePalette(const QString& name) {
    const TStyleColors* s = FindStyle(name);
    if (!s)
        return std::nullopt;
    return PaletteOf(*s);
}

QString TStyleManager::ActiveStyle() {
    // Read from the palette in use rather than remembered, so that it cannot name a style
    // that is not (or no longer) applied.
    const QPalette in = QApplication::palette();
    for (const auto& s : Styles) {
        const QPalette p = PaletteOf(s);
        bool same = true;
        // These six roles carry the table's colours unchanged; the shades follow from them and
        // need no comparison. If two rows had the same six colours, the earlier one would be
        // named.
        for (QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Button,
              QPalette::Highlight, QPalette::HighlightedText})
            same = same && in.color(QPalette::Active, role) == p.color(QPalette::Active, role);
        if (same)
            return QString::fromLatin1(s.Name);
    }
    return QString();
}
