// The visual styles: enough of them, dark and light, and every one legible.
#include "platform/StyleManager.h"
#include "support/Contrast.h"

#include <QApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

TEST(Contrast, MatchesTheKnownValues) {
    EXPECT_NEAR(Contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(Contrast(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(Contrast(Qt::red, Qt::red), 1.0, 1e-9);
}

TEST(StyleManager, TwelveOrMoreStylesDarkAndLightCarbonAmongThem) {
    const QStringList names = TStyleManager::StyleNames();
    EXPECT_GE(names.size(), 12);
    EXPECT_TRUE(names.contains(QStringLiteral("Carbon")));
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);
    int dark = 0, light = 0;
    for (const QString& name : names) {
        ASSERT_TRUE(TStyleManager::TrySetStyle(name)) << name.toStdString();
        const double l = Luminance(QApplication::palette().color(QPalette::Window));
        (l < 0.2 ? dark : light)++;
    }
    EXPECT_GE(dark, 3);
    EXPECT_GE(light, 3);
    ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("Carbon")));
    EXPECT_LT(Luminance(QApplication::palette().color(QPalette::Window)), 0.2); // Carbon is dark
}

// Each text drawn on its face: button text on the button, menu and window text on the window
// (menus are drawn on it), edit and list text on their base, selected text on the selection.
TEST(StyleManager, EveryStyleIsLegible) {
    struct TPair {
        QPalette::ColorRole Text, Face;
        const char* What;
    };
    const TPair pairs[] = {{QPalette::ButtonText, QPalette::Button, "button"},
                           {QPalette::WindowText, QPalette::Window, "menu/window"},
                           {QPalette::Text, QPalette::Window, "menu text on window"},
                           {QPalette::Text, QPalette::Base, "base"},
                           {QPalette::HighlightedText, QPalette::Highlight, "highlight"},
                           {QPalette::ToolTipText, QPalette::ToolTipBase, "tooltip"}};
    for (const QString& name : TStyleManager::StyleNames()) {
        ASSERT_TRUE(TStyleManager::TrySetStyle(name));
        EXPECT_EQ(TStyleManager::ActiveStyle(), name);
        const QPalette p = QApplication::palette();
        for (const TPair& pair : pairs)
            EXPECT_GE(Contrast(p.color(pair.Text), p.color(pair.Face)), 4.5)
                << name.toStdString() << ": " << pair.What;
    }
}

TEST(StyleManager, NamesMatchWithoutCaseAndUnknownNamesChangeNothing) {
    ASSERT_TRUE(TStyleManager::TrySetStyle(QStringLiteral("pApEr")));
    EXPECT_EQ(TStyleManager::ActiveStyle(), QStringLiteral("Paper"));
    EXPECT_FALSE(TStyleManager::TrySetStyle(QStringLiteral("Nothing like it")));
    EXPECT_EQ(TStyleManager::ActiveStyle(), QStringLiteral("Paper"));
}

} // namespace
