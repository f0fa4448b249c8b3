#include "platform/StyleManager.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <array>

namespace {

struct TStyleColors {
    const char* Name;
    QRgb Window, Text, Base, Button, Highlight;
};

// Window, text, edit background, button face, selection.
constexpr std::array<TStyleColors, 6> Styles{{
    {"Carbon", 0x2b2b2b, 0xe6e6e6, 0x1e1e1e, 0x3a3a3a, 0x2f7fd8},
    {"Windows", 0xf0f0f0, 0x000000, 0xffffff, 0xf0f0f0, 0x0078d7},
    {"Slate", 0x29313d, 0xdde4ee, 0x1d232c, 0x37414f, 0x4a90c8},
    {"Amethyst", 0x2e2838, 0xece4f5, 0x221d2a, 0x41374f, 0x9a6ad6},
    {"Emerald", 0x213029, 0xe0f0e6, 0x17211c, 0x2e4238, 0x2fae6b},
    {"Sandstone", 0xe9e2d6, 0x2a241c, 0xfbf8f2, 0xddd3c2, 0xc07a2c},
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
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::ToolTipBase, base);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Light, button.lighter(140));
    p.setColor(QPalette::Midlight, button.lighter(120));
    p.setColor(QPalette::Mid, button.darker(120));
    p.setColor(QPalette::Dark, button.darker(160));
    p.setColor(QPalette::Shadow, Qt::black);
    p.setColor(QPalette::PlaceholderText, text.darker(150));
    p.setColor(QPalette::Disabled, QPalette::Text, text.darker(170));
    p.setColor(QPalette::Disabled, QPalette::WindowText, text.darker(170));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, text.darker(170));
    return p;
}

} // namespace

QStringList TStyleManager::StyleNames() {
    QStringList names;
    for (const auto& s : Styles)
        names << QString::fromLatin1(s.Name);
    return names;
}

bool TStyleManager::TrySetStyle(const QString& name) {
    for (const auto& s : Styles) {
        const QString styleName = QString::fromLatin1(s.Name);
        if (styleName.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(PaletteOf(s));
        return true;
    }
    return false;
}

QString TStyleManager::ActiveStyle() {
    // Read from the palette in use rather than remembered, so that it cannot name a style
    // that is not (or no longer) applied.
    const QPalette in = QApplication::palette();
    for (const auto& s : Styles) {
        const QPalette p = PaletteOf(s);
        bool same = true;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base,
                                         QPalette::Button, QPalette::Highlight})
            same = same && in.color(QPalette::Active, role) == p.color(QPalette::Active, role);
        if (same)
            return QString::fromLatin1(s.Name);
    }
    return QString();
}
