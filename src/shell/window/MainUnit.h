#pragma once
// The main window: the one place that ties the game, its drawing, the theme and the shell
// together. The work is done by its pieces: the playfield view (pictures, composition,
// painting), the input mapper (keys, mouse, buttons, the resume gate) and the theme applier
// (theme data onto widgets). The window keeps the operations under the names the rules use;
// most are one call into the piece that owns the logic.
#include "game/Game.h"
#include "render/Appearance.h"
#include "shell/desktop/DesktopHost.h"
#include "shell/input/GameHold.h"
#include "shell/input/InputMapper.h"
#include "shell/input/LayoutEditor.h"
#include "shell/keys/Hotkeys.h"
#include "shell/play/GameNotices.h"
#include "shell/play/GameSounds.h"
#include "shell/play/PlayResults.h"
#include "shell/play/ScoreTable.h"
#include "shell/play/ScoreWindow.h"
#include "shell/screen/ShownWindow.h"
#include "shell/settings/PlayerSettings.h"
#include "shell/skin/MainWidgets.h"
#include "shell/skin/PlayfieldView.h"
#include "shell/skin/SkinnedWindow.h"
#include "shell/skin/StatisticsView.h"
#include "shell/skin/ThemeApplier.h"
#include "shell/themes/FileMenus.h"
#include "shell/themes/ThemeChooser.h"
#include "theme/ThemeKeys.h"
#include "theme/ThemeWindow.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

class QListWidget;
class TGamepadInput;
class TMemIniFile;
class TSpeedButton;
struct TThemeValues;

class TMainForm : public QWidget, private TGameHost {
    Q_OBJECT
public:
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // Start-up: settings, command line (theme, language, seed), theme, first game.
    void FormCreate(const QStringList& arguments);

    // The game engine; the window's handlers and the tests call into it.
    TGame Game;

    // --- Theme and language ------------------------------------------------------------
    void LoadIniFile(const QString& fileName);
    void LoadLangFile(const QString& fileName);
    // Writes the captions and menu texts into a language file (other keys in it stay). A
    // file that cannot be read or written is left whole and the user is told; returns
    // whether it was written.
    bool SaveLangFile(const QString& fileName);
    // Starts a new instance with another theme (and the language in use) and closes this one.
    bool ReadIniFile(const QString& fileName);
    // Closes without asking about unsaved layout edits, as when the process is told to end.
    bool CloseUnasked();
    // The Themes window (popup menu, Ctrl+Shift+O): the Theme menu's themes with thumbnails.
    void ChooserMIClick();
    TThemeChooser* ThemeChooser() const { return FChooser; }
    // Writes the current look of the window into a theme file (its other sections stay). A
    // file that cannot be read or written is left whole and the user is told; returns
    // whether it was written. The running window and the theme in use do not change.
    bool SaveIniFile(const QString& fileName,
                     const std::function<void(TThemeValues&)>& change = {});
    // The theme in use with what the window changed since it was read.
    TThemeValues CurrentTheme() const;
    const QString& ThemeFile() const { return LoadedFile; }
    void SaveBootFile() override;
    const TAppearance& Appearance() const { return Look; }
    const QString& LanguageFile() const { return LangFile; }
    // The guide F1 opens: the language's own when it names one that exists, else ReadMe.txt.
    QString GuideFile() const;

    // --- Drawing -----------------------------------------------------------------------
    void PaintField() override;
    void PaintNext() override;
    void OutStatistics() override;
    void DrawFigure();

    // --- Player input (the rules' handler names) ---------------------------------------
    void FormKeyDown(int key, Qt::KeyboardModifiers modifiers);
    void FormKeyUp(int key, Qt::KeyboardModifiers modifiers);
    void FormKey(int key, Qt::KeyboardModifiers modifiers);
    void StartSBClick();
    void PauseSBClick();
    void FormMouseDown(Qt::MouseButton button, Qt::MouseButtons buttons, QPoint pos);
    void FormMouseMove(Qt::MouseButtons buttons, QPoint pos);
    void LevelMIClick(int level);
    // The landing shadow switched (popup menu, Shift+G) and remembered in the settings file.
    void LandingShadowMIClick();
    // The Keys dialog (popup menu, Ctrl+K); the keys it gives are used and remembered.
    void KeysMIClick();
    // The player's keys: the keyboard's game keys and the Start item's shortcuts.
    void SetGameKeys(const TKeyMap& keys);
    const TKeyMap& GameKeys() const { return Input.Keys(); }
    // The gamepads' input; null before start-up and when SDL could not start.
    TGamepadInput* Gamepads() const { return Pads.get(); }
    void MIFigureGradientClick();
    // Opens the background generator with this window's size and the theme's texture.
    void BGGeneratorMIClick();
    // The generator's "Use as background": a copy of the theme with that picture, offered.
    void UseGeneratedBackground(const QString& pictureFile);
    // Asks whether to switch to a theme just made (a question; tests answer at once).
    void SetSwitchOffer(std::function<bool(const QString& themeFile)> offer) {
        OfferSwitch = std::move(offer);
    }
    void FigureGradientSEChange();
    // The next (+1) or previous (-1) visual style, wrapping around.
    void SetStyle(int step);
    // The font-name list under the selected control (shown, or hidden when it was shown).
    void ShowListBox();
    void ListBoxClick(const QString& fontName);
    void ShowFontDialog();
    // The Tools menu: its file items enabled by what exists, and their commands.
    void ToolsMIClick();
    void AppClick(QAction* item);
    void RestartMIClick();
    void PathMIClick();
    void MinimizeSBClick();
    void CloseSBClick();
    void MenuSBClick();

    // --- Layout editing ----------------------------------------------------------------
    // Lets the mouse select and move a widget (Ctrl + left drag); `control` is the widget
    // it stands for, when another.
    void EnableLayoutDrag(QWidget* source, QWidget* control = nullptr);
    QWidget* Control() const { return Editor.Control(); }
    TLayoutDrag& LayoutDrag() { return Editor.Drag(); }
    QListWidget* FontList() const { return Editor.FontList(); }

    // --- Notices, score table and sound -------------------------------------------------
    // The hint of the very first start, over the field until the first key.
    void ShowFirstStartHint();
    // The score table window (Ctrl+H and the popup menu), on the page of the game type in
    // play with the last entry of this run highlighted.
    void ScoresMIClick();
    // Sound on or off (M and the popup menu); remembered in the settings file.
    void SoundMIClick();
    bool SoundOn() const { return Sounds.IsOn(); }
    // How the window was left last time (maximised, full screen), as read at the start.
    const TWindowState& StoredWindowState() const { return StartPlayer.Window; }
    TScoreWindow* ScoreWindow() const { return FScoreWindow; }
    const TGameNotices& Notices() const { return FNotices; }
    void UseNoticeClock(TManualClock* clock) { FNotices.UseClock(clock); }
    // Asks the player's name for the score table and hands the answer (or the suggestion, when
    // the player declines) to `done`. The window asks with a dialog; tests answer at once.
    using TNameAsker = TPlayResults::TNameAsker;
    void SetNameAsker(TNameAsker asker) { Results->SetNameAsker(std::move(asker)); }
    // The clock the name question's key gate runs on (tests drive their own).
    void SetNameDialogClock(std::function<qint64()> clock) { NameClock = std::move(clock); }
    void SetSoundPlayer(std::unique_ptr<TSoundPlayer> player);
    QAction* ScoresAction() const { return ScoresMI; }
    QAction* SoundAction() const { return SoundMI; }
    // The window on screen that shows this one (itself, or the scaling window it is shown in).
    QWidget& Shown() { return ShownWindow(*this); }
    // What owns the dialogs and windows this one opens: the window on screen. One owned by a
    // widget drawn in the scaling window's scene would not scroll its lists right (Qt sends
    // the scroll to the scene's item instead of the dialog).
    QWidget* DialogOwner() { return &Shown(); }
    // The theme's window colour, shown around the window when it is scaled to fill a screen.
    QColor WindowColor() const;
    // Full screen on or off (F11).
    void FullScreenClick();

    // The desktop services the window uses (replaced by tests).
    void SetDesktopHost(std::unique_ptr<TDesktopHost> host) { Desktop = std::move(host); }

    // --- The pieces --------------------------------------------------------------------
    TPlayfieldView& Playfield() { return View; }
    TInputMapper& InputMapper() { return Input; }
    TThemeApplier& ThemeApplier() { return Applier; }
    TFileMenus& FileMenus() { return Menus; }
    TStatisticsView& Statistics() { return Stats; }
    const TThemeValues& ThemeValues() const { return Theme; }
    const TMainWidgets& Widgets() const { return W; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void customEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // TGameHost
    void AnimationDelay(int ms) override;
    bool IsMinimized() const override;
    void WireNotices();
    void ApplyNoticeTheme();
    // Qt's translations and the guide named by a language file.
    void UseLanguage(const TMemIniFile& ini, const QString& fileName);
    // Shows the texts of the text table in the window's menus in the language in use.
    void ApplyWindowTexts();
    // The notice and the Pause button as the game stands now.
    void UpdateNotice();
    void LoadSounds();

    void WireComponents();
    void WireTools();
    void RunHotkey(THotkey command);
    void ShowFiles(const QStringList& files, bool open);
    bool SaveThemeAs();
    // Whether unsaved layout edits may be left behind (asks the player when there are some).
    bool MayLeaveLayout();
    void OpenTheme();
    void StyleClick(const QString& name);
    void WireFileMenus();
    void FormDestroy();

    TAppearance Look;
    TThemeWindow WindowLook;
    TThemeValues Theme; // the theme in use as read (captions follow the language)
    QString LoadedFile, LangFile, ExePath, IniPath, PicturesPath;
    QString LangReadMe; // the language's guide ("[Language] ReadMe"), empty when it names none
    TMainWidgets W;
    TPlayfieldView View;
    TInputMapper Input;
    TThemeApplier Applier;
    TStatisticsView Stats;
    TSkinnedWindow Skin; // puts the theme on the pieces above, paints them, shows the values
    TFileMenus Menus;
    TLayoutEditor Editor;
    std::unique_ptr<TDesktopHost> Desktop = std::make_unique<TDesktopHost>();
    std::unique_ptr<TGamepadInput> Pads; // plays through Input: declared after it
    bool DropOK = false;                 // the dragged files include a usable one
    TGameSounds Sounds{Game};            // listens first: a report is heard before its notice shows
    TGameNotices FNotices;
    TPlayerSettings StartPlayer;           // read once, when the window is made
    std::unique_ptr<TPlayResults> Results; // made with the player's name, once it is read
    std::unique_ptr<TGameHold> Hold;
    std::function<qint64()> NameClock; // empty: the steady clock
    std::function<bool(const QString& themeFile)> OfferSwitch;
    QPointer<TScoreWindow> FScoreWindow;
    QPointer<TThemeChooser> FChooser;
    QAction *ScoresMI = nullptr, *SoundMI = nullptr;
    bool FPauseShown = false; // the Pause button is held down for a paused game
    bool Destroyed = false;
    bool Ending = false; // closing without questions: the process ends or another took over
};
