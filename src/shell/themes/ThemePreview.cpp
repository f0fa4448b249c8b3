#include "shell/themes/ThemePreview.h"

#include "game/Game.h"
#include "game/QuietHost.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "platform/StyleManager.h"
#include "platform/SystemColors.h"
#include "platform/TimerClock.h"
#include "platform/Widgets.h"
#include "render/FormatValue.h"
#include "shell/desktop/ShellUtils.h"
#include "shell/settings/StartFiles.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "shell/skin/ThemePictures.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeValues.h"

#include <QFileInfo>
#include <QPaintEvent>
#include <QPainter>
#include <optional>

namespace {

// The moves of a few figures (shift, turn, drop), so that the cells of the theme show.
enum class TMove { Left, Right, Turn, Drop };
constexpr TMove Moves[] = {TMove::Left,  TMove::Left,  TMove::Left, TMove::Drop, TMove::Right,
                           TMove::Right, TMove::Right, TMove::Drop, TMove::Turn, TMove::Drop,
                           TMove::Left,  TMove::Left,  TMove::Turn, TMove::Drop, TMove::Right,
                           TMove::Right, TMove::Turn,  TMove::Drop};
constexpr std::uint32_t PreviewSeed = 7; // the same figures for every theme, every time

// A window that is never shown: the main window's pieces, fed by the theme as the main window
// feeds them at start-up, minus what reaches beyond the window (style, settings, sounds).
class TPreviewWindow : public QWidget {
public:
    TPreviewWindow()
        : Game(Host, &Clock), W(CreateMainWidgets(*this)),
          View(Game.View(), Look, *this, *W.ImageBG), Applier(W, *this),
          Stats(*this, *W.ImageBG, W.Values) {
        Applier.Notify = [](const QString&) {};
    }

    QImage Render(const QString& fileName, const TMemIniFile& ini) {
        const QString exePath = GetPathStr(DataPath());
        const QString iniPath = GetPathStr(QFileInfo(fileName).absolutePath());
        TThemeReadContext context{iniPath, exePath, {}};
        for (int i = 0; i < CaptionCount; ++i)
            context.CaptionSizes[i] = W.Captions[i]->size();
        Theme = ThemeDefaultsFor(Game);
        ReadTheme(ini, Theme, context);
        ApplyGameSettings(Theme, Game);
        Look = Theme.Look;

        // The style's colours for this window and its system colours only.
        const std::optional<QPalette> palette = TStyleManager::StylePalette(Theme.Window.StyleName);
        std::optional<TSystemPaletteScope> scope;
        if (palette) {
            setPalette(*palette);
            scope.emplace(*palette);
        }
        Applier.ApplyWindow(Theme.Window, Look);
        Applier.ApplyControls(Theme);
        Applier.ApplyTexts(Theme);
        View.ComposeBackground(Theme, context);
        Applier.HidePaintedCaptions(Theme);

        MakeThemePictures(Theme, Look, {Theme.PicturesPath, iniPath, exePath},
                          {Game, View, Stats, Applier});
        View.PrepareScreen(Theme.Window.Color);

        Play();
        QImage image(Look.ClientWidthS, Look.ClientHeightS, QImage::Format_RGB32);
        image.fill(ToQColor(Theme.Window.Color));
        render(&image);
        return image;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        View.Paint(painter, event->rect());
        Stats.Paint(painter, event->rect());
    }

private:
    void Play() {
        Game.SetSeed(PreviewSeed);
        Game.NewGame();
        for (TMove move : Moves) {
            switch (move) {
            case TMove::Left:
                Game.ShiftFigure(-1);
                break;
            case TMove::Right:
                Game.ShiftFigure(+1);
                break;
            case TMove::Turn:
                Game.RotationFigure();
                break;
            case TMove::Drop:
                Game.FallingNow();
                break;
            }
            if (!Game.BeginGame)
                break;
        }
        // The timers run on a clock nobody turns; the game stands as it is.
        View.PaintField();
        View.PaintNext();
        const int numbers[ValueCount] = {Game.Score, Game.Lines, Game.Level, Game.Life,
                                         Game.HighScore};
        for (int i = 0; i < ValueCount; ++i)
            Stats.Show(i, FormatValue(Theme.Values[i].Format, numbers[i]),
                       View.BackgroundPicture());
    }

    TManualClock Clock;
    TQuietHost Host;
    TGame Game;
    TAppearance Look;
    TThemeValues Theme;
    TMainWidgets W;
    TPlayfieldView View;
    TThemeApplier Applier;
    TStatisticsView Stats;
};

} // namespace

bool ReadableTheme(const QString& themeFile) {
    const TMemIniFile ini(themeFile, MaxThemeFileSize);
    return !ini.ReadFailed() && ini.SectionExists(QString::fromLatin1(AppName));
}

QImage RenderThemeWindow(const QString& themeFile) {
    const TMemIniFile ini(themeFile, MaxThemeFileSize);
    if (ini.ReadFailed() || !ini.SectionExists(QString::fromLatin1(AppName)))
        return {};
    // Random backgrounds draw from the shared source: the running window's draws stay as
    // they would have been.
    const TRandomSource saved = SharedRandom();
    QImage image;
    {
        TPreviewWindow window;
        image = window.Render(themeFile, ini);
    }
    SharedRandom() = saved;
    return image;
}
