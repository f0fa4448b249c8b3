#pragma once
// The popup menu's play items: the score table (Ctrl+H), shown on the page of the game type in
// play with this run's last entry highlighted, and the sound switched on or off (M), which is
// remembered in the settings file and reported by a brief notice.
#include "shell/play/ScoreWindow.h"

#include <QPointer>
#include <functional>

class QAction;
class QMenu;
class QWidget;
class TGame;
class TGameNotices;
class TGameSounds;
class TPlayResults;
struct TThemeValues;

class TPlayItems {
public:
    // The items go into `menu` before `before` and take their shortcuts from `window`; the
    // texts and sounds are those of `theme` in use, its files found from `themeFolder`.
    TPlayItems(QWidget& window, QMenu& menu, QAction* before, const TGame& game,
               const TPlayResults& results, TGameSounds& sounds, TGameNotices& notices,
               const TThemeValues& theme, const QString& themeFolder);

    // A language or a theme gave new notice texts and sounds.
    void ApplyTheme();
    // The score table on the page of the game type in play, unless this run's last entry is
    // on another.
    void ShowScores();
    // The notice shows the new state for a moment (through the notices' OnChange).
    void SwitchSound();
    // Called before the table is shown, to offer what goes with its entries (their replays).
    std::function<void(TScoreWindow& scores)> BeforeShow;
    // The score table window while it is open.
    TScoreWindow* Scores() const { return ScoreWindow.data(); }

private:
    void LoadSounds();

    QWidget& Window;
    const TGame& Game;
    const TPlayResults& Results;
    TGameSounds& Sounds;
    TGameNotices& Notices;
    const TThemeValues& Theme;
    const QString& ThemeFolder;
    QAction *ScoresMI = nullptr, *SoundMI = nullptr;
    QPointer<TScoreWindow> ScoreWindow;
};
