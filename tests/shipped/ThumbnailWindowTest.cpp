// A thumbnail is the window: every shipped theme's preview, drawn offscreen, has the pixels of
// the real main window started with the theme and the same seed and given the same moves.
#include "shipped/ShippedData.h"

#include "platform/Random.h"
#include "platform/StyleManager.h"
#include "shell/themes/ThemePreview.h"
#include "support/WindowFixture.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

class ThumbnailWindow : public MainWindowFixture {};

// How many pixels two pictures of the same size differ in.
int DifferingPixels(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

} // namespace

// Why: the Themes window promises a look at each theme as it will be. The preview and the main
// window put the theme on their pieces, paint and show the values through one skinned window;
// any step one of them took apart from the other (another order, a step left out, a style
// that reaches only one of them) would show here as pixels, in some theme. The main window is
// given the preview's game (its seed and moves) and its random colour fields are drawn from
// the same seed, so that the two differ in nothing but how they were drawn; the thumbnail is
// this picture scaled down.
TEST_F(ThumbnailWindow, EveryShippedThemesPreviewIsItsWindowWithTheSameGame) {
    const QStringList themes = ShippedThemeFiles();
    ASSERT_GE(themes.size(), 10);
    for (const QString& theme : themes) {
        SCOPED_TRACE(theme.toStdString());
        Start({QStringLiteral("--seed=7"), theme});
        PlayPreviewGame(Form->Game);
        ASSERT_GT(Form->Game.Score, 0); // figures landed: the cells of the theme show
        const QImage window = Form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        Form.reset();

        // The window made its theme's style the application's; the preview must bring the
        // style's colours itself.
        const QString other =
            TStyleManager::ActiveStyle().compare(QLatin1String("Paper"), Qt::CaseInsensitive) == 0
                ? QStringLiteral("Carbon")
                : QStringLiteral("Paper");
        ASSERT_TRUE(TStyleManager::TrySetStyle(other));
        RandSeed(7); // the random colour fields and pictures as the window drew them
        const QImage preview = RenderThemeWindow(theme).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(preview.size(), window.size());
        EXPECT_EQ(DifferingPixels(preview, window), 0);
    }
}
