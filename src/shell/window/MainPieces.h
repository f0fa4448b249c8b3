#pragma once
// The pieces of the main window, built in the order they need each other: the engine, the
// look, the widgets, the playfield view (pictures, composition, painting), the input mapper
// (keys, mouse, buttons, the resume gate) with the window's mouse, the theme applier (theme data
// onto widgets), the layout editor, the file menus and their dialogs, the sounds, the notices, the
// play results with the score and sound items, and the hold. The window builds them and wires them
// together; tests reach a piece through the window's Pieces().
#include "game/Game.h"
#include "render/Appearance.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/desktop/LanguageGuide.h"
#include "shell/history/HistoryItems.h"
#include "shell/history/HistoryRecorder.h"
#include "shell/history/HistoryStore.h"
#include "shell/input/GameHold.h"
#include "shell/input/InputMapper.h"
#include "shell/input/LayoutEditor.h"
#include "shell/input/WindowMouse.h"
#include "shell/play/GameNotices.h"
#include "shell/play/GameSounds.h"
#include "shell/play/ModeMenu.h"
#include "shell/play/NoticeDisplay.h"
#include "shell/play/PlayAccess.h"
#include "shell/play/PlayItems.h"
#include "shell/play/PlayResults.h"
#include "shell/play/ReplayBar.h"
#include "shell/play/ReplayItems.h"
#include "shell/play/ReplayKeeper.h"
#include "shell/play/ReplayWatch.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/skin/AccessMenu.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/SkinnedWindow.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "shell/themes/FileDrop.h"
#include "shell/themes/FileItems.h"
#include "shell/themes/FileMenus.h"
#include "shell/themes/ThemeChooser.h"
#include "shell/themes/ThemeSharing.h"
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
    TWindowMouse Mouse; // the window's mouse events, handed to Input
    TThemeApplier Applier;
    TStatisticsView Stats;
    TSkinnedWindow Skin; // puts the theme on the pieces above, paints them, shows the values
    TFileMenus Menus;
    TLayoutEditor Editor;
    TFileDropTarget Drop;
    // The desktop services the window uses (replaced by tests).
    std::unique_ptr<TDesktopHost> Desktop = std::make_unique<TDesktopHost>();
    TFileItems Files; // asks through Desktop: declared after it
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
    std::unique_ptr<TPlayItems> Items; // the score table and the sound switch
    std::unique_ptr<TGameHold> Hold;
    std::unique_ptr<TModeMenu> Modes;           // the Mode submenu
    THistoryStore History;                      // opened when first used
    std::unique_ptr<THistoryRecorder> Recorder; // every finished game into History
    std::unique_ptr<THistoryItems> HistoryMenu; // the statistics window and the CSV export
    // Records each game and keeps the finished ones (made before the first game).
    std::unique_ptr<TReplayKeeper> Replays;
    // Plays a replay in the window's engine, with its bar over the field.
    std::unique_ptr<TReplayWatch> Watch;
    QPointer<TReplayBar> ReplayBar;
    std::unique_ptr<TReplayItems> ReplayMenu; // its menu items, opening and saving
    // The clock the name question's key gate runs on (tests drive their own); empty: the
    // steady clock.
    std::function<qint64()> NameClock;
    // Asks whether to switch to a theme just made (a question; tests answer at once); empty:
    // the window asks the player.
    std::function<bool(const QString& themeFile)> OfferSwitch;
    QPointer<TThemeChooser> Chooser;
    TThemeSharing Sharing; // theme packages: sharing the theme in use, installing one
    // The notices, the play and mode items, the sounds, the clock and the history follow the
    // theme and the language in use.
    void ApplyPlayTheme();
    // The sound system and the gamepads of `window`, started once its first frame is on screen.
    void StartSoundAndPads(QWidget& window);
    // The theme as the window shows it, with the folders its files are found in.
    TThemeSource ShownTheme() const;
    std::unique_ptr<TAccessMenu> Access; // cell marks, safe colours, reduced motion, text size
    std::unique_ptr<TPlayAccess> Spoken; // the field and the announcements for a screen reader
    TNoticeDisplay NoticeShow; // the notice as the game stands, on the field and to be read
};
