#include "shell/themes/ThemePreview.h"

#include "game/Game.h"
#include "game/QuietHost.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "platform/SystemColors.h"
#include "platform/TimerClock.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/SkinnedWindow.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "theme/ThemeGame.h"
#include "theme/ThemeReader.h"
#include "theme/ThemeValues.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace {

// The moves of a few figures (shift, turn, drop), so that the cells of the theme show.
enum class TMove { Left, Right, Turn, Drop };
constexpr TMove Moves[] = {TMove::Left,  TMove::Left,  TMove::Left, TMove::Drop, TMove::Right,
                           TMove::Right, TMove::Right, TMove::Drop, TMove::Turn, TMove::Drop,
                           TMove::Left,  TMove::Left,  TMove::Turn, TMove::Drop, TMove::Right,
                           TMove::Right, TMove::Turn,  TMove::Drop};
constexpr std::uint32_t PreviewSeed = 7; // the same figures for every theme, every time

} // namespace

void PlayPreviewGame(TGame& game) {
    game.SetSeed(PreviewSeed);
    game.NewGame();
    for (TMove move : Moves) {
        switch (move) {
        case TMove::Left:
            game.ShiftFigure(-1);
            break;
        case TMove::Right:
            game.ShiftFigure(+1);
            break;
        case TMove::Turn:
            game.RotationFigure();
            break;
        case TMove::Drop:
            game.FallingNow();
            break;
        }
        if (!game.BeginGame)
            break;
    }
}

namespace {

// A window that is never shown: the main window's pieces, dressed by the theme through the
// same skinned window as the main window at start-up, minus what reaches beyond the window
// (the application's style, settings, sounds).
class TPreviewWindow : public QWidget {
public:
    TPreviewWindow()
        : Game(Host, &Clock), W(CreateMainWidgets(*this)),
          View(Game.View(), Look, *this, *W.ImageBG), Applier(W, *this),
          Stats(*this, *W.ImageBG, W.Values),
          Skin({*this, Game, Look, Theme, W, View, Applier, Stats}, TSkinSeen::AsPicture) {
        Applier.Notify = [](const QString&) {};
    }

    TThemeValues Read(const QString& fileName, const TMemIniFile& ini, TThemeReadContext& context) {
        Skin.ApplyTheme(ini, fileName);
        context = Skin.Context();
        return Theme;
    }

    QImage Render(const QString& fileName, const TMemIniFile& ini) {
        Skin.ApplyTheme(ini, fileName);
        PlayPreviewGame(Game);
        // The timers run on a clock nobody turns; the game stands as it is.
        View.PaintField();
        View.PaintNext();
        Skin.ShowStatistics();
        QImage image(Look.ClientWidthS, Look.ClientHeightS, QImage::Format_RGB32);
        image.fill(ToQColor(Theme.Window.Color));
        render(&image);
        return image;
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        Skin.Paint(painter, event->rect());
    }

private:
    TManualClock Clock;
    TQuietHost Host;
    TGame Game;
    TAppearance Look;
    TThemeValues Theme;
    TMainWidgets W;
    TPlayfieldView View;
    TThemeApplier Applier;
    TStatisticsView Stats;
    TSkinnedWindow Skin; // holds the theme's style colours while the window lives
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

TThemeValues ReadThemeAsWindow(const QString& themeFile, TThemeReadContext& context) {
    const TMemIniFile ini(themeFile, MaxThemeFileSize);
    const TRandomSource saved = SharedRandom();
    TThemeValues values;
    {
        TPreviewWindow window;
        values = window.Read(themeFile, ini, context);
    }
    SharedRandom() = saved;
    return values;
}
