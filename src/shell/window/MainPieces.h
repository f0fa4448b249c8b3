#pragma once
// The pieces of the main window, built in the order they need each other: the engine, the
// look, the widgets, the playfield view (pictures, composition, painting), the input mapper
// (keys, mouse, buttons, the resume gate), the theme applier (theme data onto widgets), the
// layout editor, the sounds, the notices, the play results and the hold. The window builds
// them and wires them together; tests reach a piece through the window's Pieces().
#include "game/Game.h"
#include "render/Appearance.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/desktop/LanguageGuide.h"
#include "shell/input/GameHold.h"
#include "shell/input/InputMapper.h"
#include "shell/input/LayoutEditor.h"
#include "shell/play/GameNotices.h"
#include "shell/play/GameSounds.h"
#include "shell/play/PlayResults.h"
#include "shell/play/ReplayBar.h"
#include "shell/play/ReplayKeeper.h"
#include "shell/play/ReplayWatch.h"
#include "shell/play/ScoreWindow.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/SkinnedWindow.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "shell/themes/FileDrop.h"
#include "shell/themes/FileMenus.h"
#include "shell/themes/ThemeChooser.h"
#include "theme/ThemeKeys.h"
#include "theme/ThemeWindow.h"

#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QWidget;
class TGamepadInput;

struct TMainPieces {
    // `window` is the main window the widgets are made in; `host` answers the engine at once.
    TMainPieces(QWidget& window, TGameHost& host);
    ~TMainPieces();
    TMainPieces(const TMainPieces&) = delete;
    TMainPieces& operator=(const TMainPieces&) = delete;

    // The game engine; the window's handlers and the tests call into it.
    TGame Game;
    TAppearance Look;
    TThemeValues Theme; // the theme in use as read (captions follow the language)
    // The theme file and the language file in use, and the folders the theme reads from.
    QString LoadedFile, LangFile, ExePath, IniPath, PicturesPath;
    TLanguageGuide Guide; // the guide F1 opens, as the language in use names it
    TMainWidgets W;
    TPlayfieldView View;
    TInputMapper Input;
    TThemeApplier Applier;
    TStatisticsView Stats;
    TSkinnedWindow Skin; // puts the theme on the pieces above, paints them, shows the values
    TFileMenus Menus;
    TLayoutEditor Editor;
    TFileDropTarget Drop;
    // The desktop services the window uses (replaced by tests).
    std::unique_ptr<TDesktopHost> Desktop = std::make_unique<TDesktopHost>();
    // The gamepads' input; null before start-up and when SDL could not start.
    std::unique_ptr<TGamepadInput> Pads; // plays through Input: declared after it
    TGameSounds Sounds{Game};            // listens first: a report is heard before its notice shows
    TGameNotices Notices;
    // Read once, when the window is made; its Window is how the window was left last time
    // (maximised, full screen).
    TPlayerSettings StartPlayer;
    // Made with the player's name, once it is read. It asks the player's name for the score
    // table with a dialog; tests give it an asker that answers at once.
    std::unique_ptr<TPlayResults> Results;
    std::unique_ptr<TGameHold> Hold;
    // Records each game and keeps the finished ones (made before the first game).
    std::unique_ptr<TReplayKeeper> Replays;
    // Plays a replay in the window's engine, with its bar over the field.
    std::unique_ptr<TReplayWatch> Watch;
    QPointer<TReplayBar> ReplayBar;
    QAction *WatchReplayMI = nullptr, *SaveReplayMI = nullptr, *ChallengeMI = nullptr;
    // The clock the name question's key gate runs on (tests drive their own); empty: the
    // steady clock.
    std::function<qint64()> NameClock;
    // Asks whether to switch to a theme just made (a question; tests answer at once); empty:
    // the window asks the player.
    std::function<bool(const QString& themeFile)> OfferSwitch;
    QPointer<TScoreWindow> ScoreWindow;
    QPointer<TThemeChooser> Chooser;
    QAction *ScoresMI = nullptr, *SoundMI = nullptr;
};
