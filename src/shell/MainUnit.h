#pragma once
// The main window: the one place that ties the game, its drawing, the theme and the shell
// together. The work is done by its pieces: the playfield view (pictures, composition,
// painting), the input mapper (keys, mouse, buttons, the resume gate) and the theme applier
// (theme data onto widgets). The window keeps the operations under the names the rules use;
// most are one call into the piece that owns the logic.
#include "game/Game.h"
#include "render/Appearance.h"
#include "shell/DesktopHost.h"
#include "shell/FileMenus.h"
#include "shell/Hotkeys.h"
#include "shell/InputMapper.h"
#include "shell/LayoutDrag.h"
#include "shell/MainWidgets.h"
#include "shell/PlayfieldView.h"
#include "shell/ShownWindow.h"
#include "shell/StatisticsView.h"
#include "shell/ThemeApplier.h"
#include "theme/ThemeKeys.h"
#include "theme/ThemeWindow.h"

#include <QWidget>
#include <memory>

class QListWidget;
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
    // Writes the current look of the window into a theme file (its other sections stay). A
    // file that cannot be read or written is left whole and the user is told; returns
    // whether it was written. The running window and the theme in use do not change.
    bool SaveIniFile(const QString& fileName);
    // The theme in use with what the window changed since it was read.
    TThemeValues CurrentTheme() const;
    const QString& ThemeFile() const { return LoadedFile; }
    void SaveBootFile() override;
    const TAppearance& Appearance() const { return Look; }
    const QString& LanguageFile() const { return LangFile; }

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
    void MIFigureGradientClick();
    // Opens the background generator with this window's size and the theme's texture.
    void BGGeneratorMIClick();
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
    QWidget* Control() const { return Drag.Control(); }
    TLayoutDrag& LayoutDrag() { return Drag; }
    QListWidget* FontList() const { return ListBox; }

    // The window on screen that shows this one (itself, or the scaling window it is shown in).
    QWidget& Shown() { return ShownWindow(*this); }
    // The theme's window colour, shown around the window when it is scaled to fill a screen.
    QColor WindowColor() const;
    // Full screen on or off (F11).
    void FullScreenClick();

    // The desktop services the window uses (replaced by tests).
    void SetDesktopHost(std::unique_ptr<TDesktopHost> host) { Desktop = std::move(host); }

    // --- The pieces --------------------------------------------------------------------
    TPlayfieldView& Playfield() { return View; }
    TThemeApplier& ThemeApplier() { return Applier; }
    TFileMenus& FileMenus() { return Menus; }
    TStatisticsView& Statistics() { return Stats; }
    const TThemeValues& ThemeValues() const { return Theme; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // TGameHost
    void AnimationDelay(int ms) override;
    bool IsMinimized() const override;

    void WireComponents();
    void WireTools();
    void RunHotkey(THotkey command);
    void MoveControl(int dx, int dy);
    void SizeControl(int dw, int dh);
    void StepFontSize(int step);
    void ShowFiles(const QStringList& files, bool open);
    void SaveThemeAs();
    void OpenTheme();
    void StyleClick(const QString& name);
    void WireFileMenus();
    void PrepareScreen();
    void FormDestroy();

    TAppearance Look;
    TThemeWindow WindowLook;
    TThemeValues Theme;             // the theme in use as read (captions follow the language)
    TThemeReadContext ThemeContext; // its folders and the labels' first sizes
    QString LoadedFile, LangFile, ExePath, IniPath, PicturesPath;
    TMainWidgets W;
    TPlayfieldView View;
    TInputMapper Input;
    TThemeApplier Applier;
    TStatisticsView Stats;
    TFileMenus Menus;
    TLayoutDrag Drag;
    std::unique_ptr<TDesktopHost> Desktop = std::make_unique<TDesktopHost>();
    QListWidget* ListBox = nullptr; // created on first use
    bool DropOK = false;            // the dragged files include a usable one
    bool Destroyed = false;
};
